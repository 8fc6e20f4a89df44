#include "app/app_runtime.h"

#include "app/file_search_service.h"
#include "app/screen_map.h"
#include "frame/text_font.h"
#include "screens/photo_thumbnails.h"

#include <QQuickWindow>

namespace vandrel {

AppRuntime::AppRuntime(PlatformServices& platform)
    : m_platform(platform), m_localization(*platform.preferences),
      m_context(platform, m_localization), m_bridge(m_context),
      m_search(std::make_unique<NativeFileSearchService>(platform.os))
{
    m_context.search = m_search.get();
    useBundledTextFont();
}

AppRuntime::~AppRuntime()
{
    // Views go before the states they bind to.
    m_engine.reset();
}

void AppRuntime::startLocalization()
{
    m_localization.startFromStore(m_platform.deviceLocaleName);
}

void AppRuntime::pushHomePage()
{
    navigate(m_context, intent::OpenHome{});
}

QQuickWindow* AppRuntime::loadWindow()
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_localization.setEngine(m_engine.get());
    // The module's qmldir lives at qrc:/Vandrel/; without this import path only its C++ types
    // resolve from files in subfolders, and its QML types (ScreenShell...) are "not a type".
    m_engine->addImportPath(QStringLiteral(":/"));
    m_engine->addImageProvider(QString::fromLatin1(PhotoThumbnails::providerId),
                               new PhotoThumbnails);
    m_engine->load(QUrl(QStringLiteral("qrc:/Vandrel/Main.qml")));
    const auto roots = m_engine->rootObjects();
    auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    if (window && m_platform.systemBars)
        m_context.frameInsets.follow(*window, *m_platform.systemBars);
    return window;
}

} // namespace vandrel
