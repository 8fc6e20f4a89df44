#include "translations/codegen_loader.h"

#include "translations/supported_languages.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <mutex>

namespace vandrel {
namespace {

// Loaded catalogues by position in supportedLanguages; filled on first use and kept for the run.
struct LoadedCatalogues {
    std::mutex mutex;
    std::array<std::shared_ptr<const QTranslator>, supportedLanguages.size()> translators;
};

LoadedCatalogues& loadedCatalogues()
{
    static LoadedCatalogues catalogues;
    return catalogues;
}

std::shared_ptr<const QTranslator> loadEmbedded(QLatin1StringView language)
{
    auto translator = std::make_shared<QTranslator>();
    const QString resource = QStringLiteral(":/i18n/vandrel_%1.qm").arg(language);
    if (!translator->load(resource)) {
        // Only a broken build gets here: the .qm files are compiled into the library.
        throw CatalogueError("Built-in catalogue missing: " + resource.toStdString());
    }
    return translator;
}

} // namespace

std::shared_ptr<const QTranslator> CodegenLoader::load(const QString& locale) const
{
    const auto* found = std::find(supportedLanguages.begin(), supportedLanguages.end(), locale);
    if (found == supportedLanguages.end()) {
        throw CatalogueError("No catalogue for language \"" + locale.toStdString() + "\"");
    }
    const auto index = static_cast<std::size_t>(found - supportedLanguages.begin());

    auto& catalogues = loadedCatalogues();
    const std::lock_guard lock(catalogues.mutex);
    auto& translator = catalogues.translators[index];
    if (!translator) {
        translator = loadEmbedded(*found);
    }
    return translator;
}

} // namespace vandrel
