#pragma once

#include "app/app_bridge.h"
#include "app/app_context.h"
#include "app/localization.h"
#include "screens/photo_thumbnails.h"

#include <QQmlApplicationEngine>
#include <QThreadPool>

#include <functional>
#include <memory>

class QQuickWindow;

namespace vandrel {

class FileSearchService;

// The app's composition root: start-up (the language restored, the first page), the window, and
// the shutdown that ends every thread the app started. The executable and the start-up benchmark
// reach it through runApp(), tests through their test app with fake services.
class AppRuntime {
public:
    enum class FirstPage { Home, None };

    // Searches with `search`, or with the platform's own folders when none is given.
    explicit AppRuntime(PlatformServices& platform,
                        std::unique_ptr<FileSearchService> search = nullptr);
    ~AppRuntime();
    AppRuntime(const AppRuntime&) = delete;
    AppRuntime& operator=(const AppRuntime&) = delete;

    // Reads the stored language (rewriting a legacy "po"), chooses the start language, loads it,
    // and puts the first page on the stack.
    void start(FirstPage first = FirstPage::Home);
    // Loads the main window, not yet shown; null when the QML failed to load.
    QQuickWindow* loadWindow();
    // Ends, in this order, the views (with them Qt Quick's loader, image and render threads and
    // the thumbnail decoders), the pages (a list page cancels its search as it goes) and the work
    // still queued or running on Qt's global pool. Afterwards no thread of the app's runs; the
    // runtime keeps only its localisation. Called by the destructor; safe to call again.
    void shutDown();

    AppContext& context() { return m_context; }
    Localization& localization() { return m_localization; }
    QQmlApplicationEngine& engine() { return *m_engine; }

private:
    PlatformServices& m_platform;
    Localization m_localization;
    std::unique_ptr<FileSearchService> m_search;
    AppContext m_context;
    AppBridge m_bridge;
    ThumbnailDecoders m_thumbnailDecoders;
    // What the first frame needs besides the engine (fonts, pictures), run while the engine loads
    // the window. On one thread: the engine's loader thread, which the first frame waits for
    // most, keeps a core of a two-core device to itself.
    QThreadPool m_firstFrameWork;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};

// The executable's life on the native platform, in the running QGuiApplication: names the
// application (which names its settings), starts up, shows the window fitted to the screen, runs
// the event loop until the window closes and shuts down. `windowLoaded` sees the window before the
// loop starts. The result is main's exit code.
int runApp(const QString& name, const std::function<void(QQuickWindow&)>& windowLoaded = {});

} // namespace vandrel
