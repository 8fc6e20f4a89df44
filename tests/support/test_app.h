#pragma once

#include "app/app_runtime.h"
#include "fake_platform.h"

#include <QSize>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

class QQuickWindow;
class QQuickItem;

namespace vandrel::testing {

struct TestAppOptions {
    OsKind os = OsKind::Other;
    QString deviceLocale = QStringLiteral("en_US");
    std::optional<QString> storedLanguage;
    int sdk = 0;
    bool pushHomePage = true;
    // Simulated system bars and cutout over the window; none unless given.
    std::optional<QMarginsF> systemBars;
    // What the app reads of a found file's attributes (cloud placeholders); the system's unless
    // given.
    AttributeReader fileAttributes = &systemAttributes;
};

// A whole app on fake platform services: start-up has run, a home page is on the stack (unless
// told otherwise), and no window exists until showWindow().
class TestApp {
public:
    explicit TestApp(TestAppOptions options = {});
    ~TestApp();

    FakeDeviceInfo deviceInfo;
    FakePermissionService permissions;
    FakeUrlLauncher urls;
    FakeFileOpener files;
    MemoryPreferenceStore preferences;
    FakeSystemBars systemBars;
    FakeSystemBack systemBack;
    PlatformServices platform;

    AppRuntime& runtime() { return *m_runtime; }
    AppContext& context() { return m_runtime->context(); }
    Navigator& navigator() { return context().navigator; }
    Prompts& prompts() { return context().prompts; }
    Localization& localization() { return m_runtime->localization(); }

    // Lists opened from now on search with `search` (which outlives them) instead of the
    // platform's own folders.
    void useSearch(const FileSearchService& search);

    // Loads the main window offscreen at `size` and waits for its first frame; null on failure.
    QQuickWindow* showWindow(QSize size = {420, 860});
    // Loads the main window, places it on its screen as the app does, and waits for its first
    // frame; null on failure.
    QQuickWindow* showFittedWindow();
    QQuickWindow* window() const { return m_window; }
    // The window's StackView, and the view item of the top page (its current item).
    QQuickItem* stackView() const;
    QQuickItem* topView() const;

    // Whether the StackView shows `page` on top and has finished moving to it.
    bool settledOn(const PageState* page) const;
    // Whether a dialog is on screen with its opening transition done.
    bool dialogShown() const;
    // Whether no dialog is on screen any more (closing transitions done).
    bool noDialogShown() const;

    // The dialogs requested and not yet answered or dismissed, oldest first, as the prompts'
    // signals tell them (a window or none).
    const QList<int>& openDialogs() const { return m_openDialogs; }
    // Id of the newest open dialog, or -1.
    int lastDialog() const;

private:
    QQuickWindow* show(const std::function<void(QQuickWindow&)>& place);

    class SearchSwitch;
    SearchSwitch* m_search = nullptr; // owned by the runtime
    // Declared before the runtime, which may still close dialogs while it goes.
    QList<int> m_openDialogs;
    std::unique_ptr<AppRuntime> m_runtime;
    QQuickWindow* m_window = nullptr;
};

// Processes events until `condition` holds or `timeoutMs` passes; true when it held.
constexpr int kEventTimeoutMs = 5000;
bool waitFor(const std::function<bool()>& condition, int timeoutMs = kEventTimeoutMs);

// Processes events for as long as waitFor() would wait for `condition` to come true; true when it
// never did. A check that something does not happen must wait as long as it would take to happen.
bool neverHappens(const std::function<bool()>& condition);

// True once the window is still: no page transition runs, no picture is loading and every open
// dialog has finished appearing. Gallery shots wait for it.
bool windowSettled(QQuickWindow* window);

// Asks the window for a new frame and waits until it is drawn: items laid out, canvases painted.
bool waitForFrame(QQuickWindow* window);

// Saves a PNG of the window as <gallery>/<screen>_<language>.png and returns its path (empty on
// failure).
QString saveGalleryShot(QQuickWindow* window, const QString& screen, const QString& language);

// Finds a child item by objectName (depth-first), or null.
QQuickItem* findItem(QQuickItem* root, const QString& objectName);

} // namespace vandrel::testing
