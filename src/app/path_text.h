#pragma once

#include <QString>

#include <filesystem>

namespace vandrel {

// Native path <-> text: display only; the native form keeps names that are not valid text.
std::filesystem::path nativePath(const QString& text);
QString displayText(const std::filesystem::path& path);

} // namespace vandrel
