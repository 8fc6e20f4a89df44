#pragma once

#include <QString>
#include <QTranslator>

#include <memory>
#include <stdexcept>

namespace vandrel {

// Raised when no built-in catalogue exists for the language asked for.
class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Serves the built-in catalogues, which are compiled into the program (the name says so: nothing
// is read from disk). Each language's translator is loaded once and then shared: every caller
// gets the same object, which never changes afterwards.
class CodegenLoader {
public:
    // `locale` is the language's text form: the bare code ("pt"), or the code with script
    // and country appended after "_" ("pt_BR"). Only the bare supported codes have a catalogue;
    // there is no fallback from "pt_BR" to "pt". Throws CatalogueError for anything else.
    std::shared_ptr<const QTranslator> load(const QString& locale) const;
};

} // namespace vandrel
