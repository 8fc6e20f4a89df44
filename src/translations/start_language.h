#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace vandrel {

// Earlier versions stored "po" for Portuguese. Returns the value to write back under the stored
// language key when the stored value is such a legacy code, or nullopt when nothing is to be
// written.
std::optional<QString> migrateStoredLanguage(const std::optional<QString>& stored);

// The language a run starts in. A stored choice wins if it is one of the supported languages
// (after the legacy rewrite); anything else read from the store is ignored, since loading it
// would only fail. Otherwise the first supported language whose code equals the device's
// language code, given as a canonical locale name such as "pt_BR" or "ar_EG"; otherwise the
// fallback language.
QString startLanguage(const std::optional<QString>& stored, QStringView deviceLocaleName);

} // namespace vandrel
