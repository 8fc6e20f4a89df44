#pragma once

#include "app/app_bridge.h"
#include "app/app_context.h"
#include "app/localization.h"

#include <QQmlApplicationEngine>

#include <memory>

class QQuickWindow;

namespace vandrel {

class FileSearchService;

// Start-up and the application object: restores the language, makes the context with its first
// page, and loads the window. The executable uses it with the native platform, tests with fakes.
class AppRuntime {
public:
    explicit AppRuntime(PlatformServices& platform);
    ~AppRuntime();

    // Reads the stored language (rewriting a legacy "po"), chooses the start language and loads it.
    void startLocalization();
    // Puts the first page (a home page) on the stack.
    void pushHomePage();
    // Loads the main window; null when the QML failed to load.
    QQuickWindow* loadWindow();

    AppContext& context() { return m_context; }
    Localization& localization() { return m_localization; }
    QQmlApplicationEngine& engine() { return *m_engine; }

private:
    PlatformServices& m_platform;
    Localization m_localization;
    AppContext m_context;
    AppBridge m_bridge;
    std::unique_ptr<FileSearchService> m_search;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};

} // namespace vandrel
