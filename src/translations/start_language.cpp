#include "translations/start_language.h"

#include "translations/supported_languages.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vandrel {
namespace {

// Deprecated language codes that platforms still report, mapped to their current form.
constexpr std::array<std::pair<QLatin1StringView, QLatin1StringView>, 6> deprecatedCodes{{
    {QLatin1StringView("in"), QLatin1StringView("id")},
    {QLatin1StringView("iw"), QLatin1StringView("he")},
    {QLatin1StringView("ji"), QLatin1StringView("yi")},
    {QLatin1StringView("jw"), QLatin1StringView("jv")},
    {QLatin1StringView("mo"), QLatin1StringView("ro")},
    {QLatin1StringView("tl"), QLatin1StringView("fil")},
}};

QString currentLanguageCode(const QString& code)
{
    const QString lower = code.toLower();
    for (const auto& [deprecated, current] : deprecatedCodes) {
        if (lower == deprecated) {
            return current;
        }
    }
    return lower;
}

// The language part of "ll", "ll_CC", "ll_Scrp_CC"; "-" is accepted as well as "_".
QStringView languagePart(QStringView localeName)
{
    const auto end = std::find_if(localeName.begin(), localeName.end(),
                                  [](QChar c) { return c == u'_' || c == u'-'; });
    return localeName.first(end - localeName.begin());
}

} // namespace

StartChoice startLanguage(const std::optional<QString>& stored, QStringView deviceLocaleName)
{
    std::optional<QString> rewrite;
    if (stored == QStringLiteral("po")) {
        rewrite = QStringLiteral("pt");
    }
    const std::optional<QString>& current = rewrite ? rewrite : stored;
    if (current && isSupportedLanguage(*current)) {
        return {*current, rewrite};
    }
    const QString device = currentLanguageCode(languagePart(deviceLocaleName).toString());
    for (const QLatin1StringView language : supportedLanguages) {
        if (currentLanguageCode(QString(language)) == device) {
            return {language, rewrite};
        }
    }
    return {fallbackLanguage, rewrite};
}

} // namespace vandrel
