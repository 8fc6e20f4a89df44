#include "test_app.h"

#include "app/file_search_service.h"
#include "app/window_fit.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VandrelPlugin)

namespace vandrel::testing {

// The app's search service: hands each call to the service a test chose, the native one until then.
class TestApp::SearchSwitch : public FileSearchService {
public:
    explicit SearchSwitch(OsKind os) : m_native(os) {}

    void use(const FileSearchService& search) { m_current = &search; }

    std::vector<std::filesystem::path> roots(Category category) const override
    {
        return m_current->roots(category);
    }
    std::chrono::system_clock::time_point now() const override { return m_current->now(); }
    QFuture<SearchResult> start(Category category,
                                std::shared_ptr<std::atomic<bool>> cancel) const override
    {
        return m_current->start(category, std::move(cancel));
    }

private:
    NativeFileSearchService m_native;
    const FileSearchService* m_current = &m_native;
};

TestApp::TestApp(TestAppOptions options)
{
    deviceInfo.sdk = options.sdk;
    if (options.storedLanguage) {
        preferences.values.insert(QStringLiteral("locale"), *options.storedLanguage);
    }
    platform.os = options.os;
    platform.deviceInfo = &deviceInfo;
    platform.permissions = &permissions;
    platform.urls = &urls;
    platform.files = &files;
    platform.preferences = &preferences;
    platform.deviceLocaleName = options.deviceLocale;
    platform.systemBack = &systemBack;
    platform.fileAttributes = options.fileAttributes;
    if (options.systemBars) {
        systemBars.margins = *options.systemBars;
        platform.systemBars = &systemBars;
    }
    auto search = std::make_unique<SearchSwitch>(options.os);
    m_search = search.get();
    m_runtime = std::make_unique<AppRuntime>(platform, std::move(search));
    Prompts& prompts = context().prompts;
    QObject::connect(&prompts, &Prompts::dialogRequested, &prompts,
                     [this](int id) { m_openDialogs.append(id); });
    QObject::connect(&prompts, &Prompts::dialogClosed, &prompts,
                     [this](int id) { m_openDialogs.removeOne(id); });
    m_runtime->start(options.pushHomePage ? AppRuntime::FirstPage::Home
                                          : AppRuntime::FirstPage::None);
}

TestApp::~TestApp() = default;

void TestApp::useSearch(const FileSearchService& search)
{
    m_search->use(search);
}

QQuickWindow* TestApp::showWindow(QSize size)
{
    return show([size](QQuickWindow& window) { window.resize(size); });
}

QQuickWindow* TestApp::showFittedWindow()
{
    return show([](QQuickWindow& window) { fitFirstWindow(window); });
}

QQuickWindow* TestApp::show(const std::function<void(QQuickWindow&)>& place)
{
    m_window = m_runtime->loadWindow();
    if (!m_window) {
        return nullptr;
    }
    place(*m_window);
    m_window->show();
    const bool shown = QTest::qWaitForWindowExposed(m_window) && waitForFrame(m_window);
    return shown ? m_window : nullptr;
}

namespace {

bool itemSettled(QQuickItem* item)
{
    constexpr int imageLoading = 2; // Image.Loading
    if (item->inherits("QQuickStackView") && item->property("busy").toBool()) {
        return false;
    }
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == imageLoading) {
        return false;
    }
    if (item->inherits("QQuickPopupItem") && item->opacity() < 1.0) {
        return false;
    }
    // An animation draws nothing until its file is read.
    constexpr int animationReady = 2; // LottieAnimation.Ready
    if (item->inherits("LottieAnimation") && item->property("status").toInt() != animationReady) {
        return false;
    }
    const QList<QQuickItem*> children = item->childItems();
    return std::ranges::all_of(children, itemSettled);
}

} // namespace

bool windowSettled(QQuickWindow* window)
{
    return window && itemSettled(window->contentItem());
}

namespace {

// The application window nests its content below its own content item: find the stack by type.
QQuickItem* findStack(QQuickItem* root)
{
    if (!root) {
        return nullptr;
    }
    if (root->inherits("QQuickStackView")) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findStack(child)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

QQuickItem* TestApp::stackView() const
{
    return m_window ? findStack(m_window->contentItem()) : nullptr;
}

QQuickItem* TestApp::topView() const
{
    QQuickItem* stack = stackView();
    return stack ? stack->property("currentItem").value<QQuickItem*>() : nullptr;
}

bool TestApp::settledOn(const PageState* page) const
{
    QQuickItem* stack = stackView();
    QQuickItem* view = topView();
    return stack && view && !stack->property("busy").toBool() &&
           view->property("page").value<PageState*>() == page;
}

namespace {

QList<QObject*> popupsOf(QQuickWindow* window)
{
    QList<QObject*> popups;
    if (!window) {
        return popups;
    }
    // Dialogs hang below the prompt layer in the object tree and below the overlay on screen.
    QList<QObject*> objects = window->findChildren<QObject*>();
    objects += window->contentItem()->findChildren<QObject*>();
    for (QObject* object : objects) {
        if (object->inherits("QQuickPopup") && object->property("visible").toBool() &&
            !popups.contains(object)) {
            popups.append(object);
        }
    }
    return popups;
}

} // namespace

bool TestApp::dialogShown() const
{
    const QList<QObject*> popups = popupsOf(m_window);
    return std::any_of(popups.begin(), popups.end(),
                       [](QObject* popup) { return popup->property("opened").toBool(); });
}

bool TestApp::noDialogShown() const
{
    return m_window && popupsOf(m_window).isEmpty();
}

int TestApp::lastDialog() const
{
    return m_openDialogs.isEmpty() ? -1 : m_openDialogs.last();
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qSleep(1);
    }
    return true;
}

bool neverHappens(const std::function<bool()>& condition)
{
    return !waitFor(condition, kEventTimeoutMs);
}

bool waitForFrame(QQuickWindow* window)
{
    if (!window) {
        return false;
    }
    bool drawn = false;
    const QMetaObject::Connection watch =
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&drawn] { drawn = true; });
    window->update();
    const bool ok = waitFor([&drawn] { return drawn; });
    QObject::disconnect(watch);
    return ok;
}

QString saveGalleryShot(QQuickWindow* window, const QString& screen, const QString& language)
{
    if (!window) {
        return {};
    }
    QDir dir(QStringLiteral(VANDREL_GALLERY_DIR));
    dir.mkpath(QStringLiteral("."));
    const QString path =
        dir.filePath(screen + QLatin1Char('_') + language + QStringLiteral(".png"));
    // Paints that are queued (a canvas asks for its first one that way) run before the grab.
    QCoreApplication::sendPostedEvents();
    const QImage image = window->grabWindow();
    return !image.isNull() && image.save(path) ? path : QString();
}

QQuickItem* findItem(QQuickItem* root, const QString& objectName)
{
    if (!root) {
        return nullptr;
    }
    if (root->objectName() == objectName) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, objectName)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace vandrel::testing
