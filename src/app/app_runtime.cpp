#include "app/app_runtime.h"

#include "app/file_search_service.h"
#include "app/logging.h"
#include "app/running_work.h"
#include "app/screen_map.h"
#include "app/window_fit.h"
#include "frame/asset_pictures.h"
#include "platform/native_platform.h"
#include "screens/photo_preview.h"
#include "screens/photo_thumbnails.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdio>
#include <cstdlib>

namespace vandrel {

AppRuntime::AppRuntime(PlatformServices& platform, std::unique_ptr<FileSearchService> search)
    : m_platform(platform), m_localization(*platform.preferences),
      m_search(search ? std::move(search) : std::make_unique<NativeFileSearchService>(platform.os)),
      m_context(platform, m_localization, *m_search), m_bridge(m_context),
      m_thumbnailDecoders(platform.fileAttributes)
{
    m_firstFrameWork.setMaxThreadCount(1);
}

AppRuntime::~AppRuntime()
{
    shutDown();
}

void AppRuntime::start(FirstPage first)
{
    m_localization.startFromStore(m_platform.deviceLocaleName);
    // Where Back arrives as a call rather than as the Back key, it runs the same action.
    if (m_platform.systemBack) {
        m_platform.systemBack->deliverTo([this] { m_context.back(); });
    }
    if (first == FirstPage::Home) {
        navigate(m_context, intent::OpenHome{});
    }
}

QQuickWindow* AppRuntime::loadWindow()
{
    // Work the first frame needs that is not the engine's runs while the engine loads the
    // window, which keeps the UI thread waiting most of that time.
    m_context.iconFonts.startLoading(m_firstFrameWork);
    auto* pictures = new AssetPictures;
    if (const PageState* first = m_context.navigator.top()) {
        pictures->prepare(first->firstFramePictures(), m_firstFrameWork);
    }
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_localization.setEngine(m_engine.get());
    // The module's qmldir lives at qrc:/Vandrel/; without this import path only its C++ types
    // resolve from files in subfolders, and its QML types (ScreenShell...) are "not a type".
    m_engine->addImportPath(QStringLiteral(":/"));
    m_engine->addImageProvider(QString::fromLatin1(AssetPictures::providerId), pictures);
    m_engine->addImageProvider(QString::fromLatin1(PhotoThumbnails::providerId),
                               new PhotoThumbnails(m_thumbnailDecoders));
    m_engine->addImageProvider(QString::fromLatin1(PhotoPreviewImages::providerId),
                               new PhotoPreviewImages);
    m_engine->load(QUrl(QStringLiteral("qrc:/Vandrel/Main.qml")));
    const auto roots = m_engine->rootObjects();
    auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    if (window && m_platform.systemBars) {
        m_context.frameInsets.follow(*window, *m_platform.systemBars);
    }
    return window;
}

void AppRuntime::shutDown()
{
    if (m_platform.systemBack) {
        m_platform.systemBack->deliverTo({});
    }
    // Views go before the states they bind to.
    if (m_engine) {
        // Qt Quick deletes a thumbnail answer only once it has finished, on its image thread,
        // which ends with the engine.
        if (!m_thumbnailDecoders.finish(std::chrono::seconds(5))) {
            qCWarning(lcApp, "%d photo thumbnails still pending at shutdown",
                      m_thumbnailDecoders.pendingResponses());
        }
        m_localization.setEngine(nullptr);
        m_engine.reset();
    }
    m_thumbnailDecoders.finish(std::chrono::milliseconds(0));
    // Pages that left the stack are deleted later: those still waiting go now, so their searches
    // are cancelled too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_context.navigator.clear();
    // A search ends soon once cancelled; a deletion the user confirmed runs to its end. Waiting
    // here rather than in the application object's destructor keeps the order the same in the
    // executable and in a test, and nothing of ours is left for the process's exit to kill
    // (on Windows that can leave a lock held for the clean-up after main).
    QThreadPool::globalInstance()->waitForDone();
}

int runApp(const QString& name, const std::function<void(QQuickWindow&)>& windowLoaded)
{
    QGuiApplication::setOrganizationName(name);
    QGuiApplication::setApplicationName(name);
    NativePlatform platform;
    AppRuntime runtime(platform.services());
    runtime.start();
    QQuickWindow* window = runtime.loadWindow();
    if (!window) {
        return 1;
    }
#ifndef Q_OS_ANDROID // Android gives the window the whole screen itself
    fitFirstWindow(*window);
#endif
    window->show();
    if (windowLoaded) {
        windowLoaded(*window);
    }
    const int code = QGuiApplication::exec();
    // From here no wait may last: a read stuck on a share that stopped answering is cancelled,
    // and if the clean-up still has not ended once the bounds have passed (a deletion the user
    // confirmed gets as long as it moves), the process ends without it.
    runningWork().beginExit();
    watchExit(runningWork(), ExitBounds{}, [code] {
        qCWarning(lcApp,
                  "the exit did not end within its bound (%zu jobs still running); "
                  "ending the process",
                  runningWork().running());
        std::fflush(nullptr);
        std::_Exit(code);
    });
    runtime.shutDown();
    return code;
}

} // namespace vandrel
