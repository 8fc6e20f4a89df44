#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace vandrel {

struct StartChoice {
    QString language; // the language the run starts in
    // What to write back under the stored language key before going on: earlier versions stored
    // "po" for Portuguese, which becomes "pt". Nothing to write otherwise.
    std::optional<QString> rewrite;
};

// The language a run starts in. A stored choice wins if it is one of the supported languages
// (after the legacy rewrite); anything else read from the store is ignored, since loading it
// would only fail. Otherwise the first supported language whose code equals the device's
// language code, given as a canonical locale name such as "pt_BR" or "ar_EG"; otherwise the
// fallback language.
StartChoice startLanguage(const std::optional<QString>& stored, QStringView deviceLocaleName);

} // namespace vandrel
