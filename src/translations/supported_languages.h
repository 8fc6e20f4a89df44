#pragma once

#include <QLatin1StringView>
#include <QStringView>

#include <algorithm>
#include <array>

namespace vandrel {

// The languages the app ships, in the order the picker and the start-language rule use.
// Bare language codes only: a catalogue is looked up by the exact code.
inline constexpr std::array<QLatin1StringView, 6> supportedLanguages{
    QLatin1StringView("en"), QLatin1StringView("tr"), QLatin1StringView("fr"),
    QLatin1StringView("pt"), QLatin1StringView("ro"), QLatin1StringView("ar")};

inline constexpr QLatin1StringView fallbackLanguage("en");

// Exact, case-sensitive match: "EN" or "pt_BR" are not supported languages.
inline bool isSupportedLanguage(QStringView code)
{
    return std::any_of(supportedLanguages.begin(), supportedLanguages.end(),
                       [code](QLatin1StringView language) { return code == language; });
}

} // namespace vandrel
