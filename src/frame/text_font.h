#pragma once

namespace vandrel {

// The family name inside the bundled text face's files.
inline constexpr char textFontFamily[] = "DejaVu Sans";

// Loads the bundled text face from the resources (once) and makes it the application's default
// font, so every platform draws the same letters: Windows may lack a face with Arabic, and what it
// falls back to is a serif. False when the files could not be loaded; the default stays then.
bool useBundledTextFont();

} // namespace vandrel
