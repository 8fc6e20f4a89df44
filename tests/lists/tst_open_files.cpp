#include "list_fixture.h"
#include "test_app.h"

#include "app/system_open.h"
#include "screens/list_screen.h"
#include "screens/photo_preview.h"
#include "state_access.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include <memory>

using namespace vandrel;
using namespace vandrel::testing;

Q_DECLARE_METATYPE(vandrel::ListMember)

namespace {

// `count` made-up files in one folder; the fake opener never reads them.
SearchResult madeUpFiles(const std::string& stem, int count)
{
    SearchResult result;
    for (int i = 0; i < count; ++i) {
        result.files.push_back({std::filesystem::path("/found/" + stem + std::to_string(i)), {}});
    }
    return result;
}

// The member's list on a window, holding `result`; null when it did not show.
ListScreenState* showListOf(TestApp& app, PendingSearchService& search, ListMember member,
                            SearchResult result)
{
    app.useSearch(search);
    if (!app.showWindow()) {
        return nullptr;
    }
    app.navigator().push(makeListScreen(app.context(), member));
    auto* screen = app.navigator().topAs<ListScreenState>();
    search.finish(std::move(result));
    const bool shown = waitFor(
        [&] { return findItem(viewOf(app.window(), screen), QStringLiteral("tile2")) != nullptr; });
    return shown ? screen : nullptr;
}

QPoint centreOf(QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Holds the mouse down on `item` past the long-press time, then lets go.
void longPress(QQuickWindow* window, QQuickItem* item)
{
    const QPoint at = centreOf(item);
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::qWait(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 300);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
}

} // namespace

// The second gesture of a tile: it opens exactly that tile's file, in the system's app or, for a
// photo, on a page of its own, and never ticks it; a tap still ticks.
class OpenFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QAccessible::setActive(true); }

    // Without a window: each kind but photos goes to the system's app, by its native path.
    void openFileAsksTheSystemForThatFile_data()
    {
        QTest::addColumn<ListMember>("member");
        for (ListMember member : {ListMember::UnusedVideosScreen, ListMember::UnusedAudiosScreen,
                                  ListMember::UnusedFilesScreen, ListMember::InstalledAppsScreen,
                                  ListMember::InstalledAppsScreenBig, ListMember::BigFilesScreen,
                                  ListMember::BigFVideosScreen}) {
            QTest::addRow("%d", int(member)) << member;
        }
    }

    void openFileAsksTheSystemForThatFile()
    {
        QFETCH(ListMember, member);
        PendingSearchService search;
        TestApp app;
        app.useSearch(search);
        app.navigator().push(makeListScreen(app.context(), member));
        auto* screen = app.navigator().topAs<ListScreenState>();
        search.finish(madeUpFiles("file", 5));
        QVERIFY(waitFor([&] { return !screen->isLoading(); }));
        const int depth = app.navigator().depth();

        screen->openFile(3);
        QVERIFY(waitFor([&] { return app.files.opened.size() == 1; }));
        QVERIFY(app.files.opened.front() == testing::StateAccess::files(*screen).at(3).path);
        QCOMPARE(screen->selectedCount(), 0);
        QCOMPARE(app.navigator().depth(), depth);

        // Positions that hold no file ask for nothing.
        screen->openFile(-1);
        screen->openFile(5);
        QVERIFY(neverHappens([&] { return app.files.opened.size() > 1; }));
    }

    // When no app takes the file, a short toast says so; the list stays as it was.
    void noAppForTheFileIsToldByAToast()
    {
        PendingSearchService search;
        TestApp app;
        app.files.opens = false;
        app.useSearch(search);
        app.navigator().push(makeListScreen(app.context(), ListMember::UnusedFilesScreen));
        auto* screen = app.navigator().topAs<ListScreenState>();
        search.finish(madeUpFiles("scan", 2));
        QVERIFY(waitFor([&] { return !screen->isLoading(); }));
        QSignalSpy toasts(&app.prompts(), &Prompts::toastRequested);

        screen->openFile(1);
        QVERIFY(waitFor([&] { return toasts.size() == 1; }));
        QCOMPARE(toasts.first().first().toString(), noAppText);
        QCOMPARE(toasts.first().first().toString(),
                 QStringLiteral("No app found to open this file."));
        QCOMPARE(screen->selectedCount(), 0);
    }

    // Through the real tile: a tap ticks, and each second gesture (a long press with the mouse
    // or a finger, a right click, the Menu key, Shift+F10, Return, a screen reader's "open")
    // asks for exactly that tile's file and ticks nothing.
    void gesturesOnTheTile()
    {
        PendingSearchService search;
        TestApp app;
        ListScreenState* screen =
            showListOf(app, search, ListMember::UnusedVideosScreen, madeUpFiles("clip", 12));
        QVERIFY(screen);
        QQuickWindow* window = app.window();
        QQuickItem* view = viewOf(window, screen);
        const auto tile = [&](int index) {
            return findItem(view, QStringLiteral("tile%1").arg(index));
        };
        const auto lastOpened = [&] {
            return app.files.opened.empty() ? std::filesystem::path() : app.files.opened.back();
        };
        const auto opens = [&](int index, std::size_t count) {
            return waitFor([&] {
                return app.files.opened.size() == count &&
                       lastOpened() ==
                           testing::StateAccess::files(*screen).at(std::size_t(index)).path;
            });
        };

        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(tile(1)));
        QVERIFY(waitFor([&] { return screen->isSelected(1); }));
        QCOMPARE(screen->selectedCount(), 1);

        longPress(window, tile(2));
        QVERIFY(opens(2, 1));
        QVERIFY(!screen->isSelected(2));

        // A long press on a ticked tile leaves its tick alone as well.
        longPress(window, tile(1));
        QVERIFY(opens(1, 2));
        QVERIFY(screen->isSelected(1));

        // Qt leaves the test's touch device to its maker.
        const std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
        QTest::touchEvent(window, finger.get()).press(0, centreOf(tile(4)));
        QTest::qWait(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 300);
        QTest::touchEvent(window, finger.get()).release(0, centreOf(tile(4)));
        QVERIFY(opens(4, 3));
        QVERIFY(!screen->isSelected(4));

        QTest::mouseClick(window, Qt::RightButton, {}, centreOf(tile(5)));
        QVERIFY(opens(5, 4));
        QVERIFY(!screen->isSelected(5));

        // Keys reach the focused tile: the grid's current one.
        QQuickItem* grid = findItem(view, "tileGrid");
        grid->setProperty("currentIndex", 6);
        grid->forceActiveFocus();
        QVERIFY(waitFor([&] { return window->activeFocusItem() == tile(6)->parentItem(); }));
        QTest::keyClick(window, Qt::Key_Menu);
        QVERIFY(opens(6, 5));
        QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(opens(6, 6));
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(opens(6, 7));
        QVERIFY(!screen->isSelected(6));
        QTest::keyClick(window, Qt::Key_F10); // without Shift: nothing
        QTest::keyClick(window, Qt::Key_Space);
        QVERIFY(waitFor([&] { return screen->isSelected(6); }));
        QCOMPARE(app.files.opened.size(), std::size_t(7));

        // A screen reader: the tile's own action ticks, its "open" action opens.
        QAccessibleInterface* opener =
            QAccessible::queryAccessibleInterface(findItem(tile(7), "tileOpen"));
        QVERIFY(opener && opener->actionInterface());
        QCOMPARE(opener->role(), QAccessible::Button);
        QCOMPARE(opener->text(QAccessible::Name), "Open " + screen->caption(7));
        opener->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(opens(7, 8));
        QVERIFY(!screen->isSelected(7));
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(tile(7)->parentItem());
        QVERIFY(cell && cell->actionInterface());
        cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(waitFor([&] { return screen->isSelected(7); }));
        QCOMPARE(app.files.opened.size(), std::size_t(8));
        QCOMPARE(screen->selectedCount(), 3);
    }

    // A photo opens on a page of its own over the list; the one back action returns to the list
    // with its position and ticks as they were.
    void photoPageAndBackKeepTheList()
    {
        FixtureTree tree;
        for (int i = 0; i < 40; ++i) {
            tree.write(QStringLiteral("Pictures/p%1.jpg").arg(i, 2, 10, QLatin1Char('0')),
                       jpegBytes({64, 48}, Qt::darkGreen));
        }
        FixedFileSearchService photos({tree.native() / "Pictures"},
                                      std::chrono::system_clock::now());
        TestApp app;
        app.useSearch(photos);
        QQuickWindow* window = app.showWindow({360, 640});
        QVERIFY(window);
        app.navigator().push(makeListScreen(app.context(), ListMember::UnusedPhotosScreen));
        auto* list = app.navigator().topAs<ListScreenState>();
        QVERIFY(waitFor([&] { return !list->isLoading(); }));
        QQuickItem* grid = findItem(viewOf(window, list), "tileGrid");
        QVERIFY(waitFor([&] { return grid && findItem(grid, "tile2"); }));
        list->toggleSelection(0);
        list->toggleSelection(30);
        grid->setProperty("contentY", 600.0);
        QVERIFY(waitFor([&] { return findItem(grid, "tile21") != nullptr; }));
        const qreal position = grid->property("contentY").toReal();
        QVERIFY(position > 0);

        const auto photoPage = [&] { return app.navigator().topAs<PhotoPreviewState>(); };
        const auto backToList = [&] {
            return app.navigator().top() == list && app.settledOn(list);
        };
        const auto checkListUnchanged = [&] {
            QCOMPARE(grid->property("contentY").toReal(), position);
            QCOMPARE(list->selectedCount(), 2);
            QVERIFY(list->isSelected(0) && list->isSelected(30));
            QVERIFY(app.files.opened.empty());
        };

        longPress(window, findItem(grid, "tile21"));
        QVERIFY(waitFor([&] { return photoPage() && app.settledOn(photoPage()); }));
        QVERIFY(photoPage()->file().path == testing::StateAccess::files(*list).at(21).path);
        QCOMPARE(photoPage()->fileName(), list->caption(21));
        QVERIFY(!list->isSelected(21));
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(waitFor(backToList));
        checkListUnchanged();

        // Android's Back key, and the page's own arrow.
        list->openFile(21);
        QVERIFY(waitFor([&] { return photoPage() && app.settledOn(photoPage()); }));
        QTest::keyClick(window, Qt::Key_Back);
        QVERIFY(waitFor(backToList));
        checkListUnchanged();

        list->openFile(30);
        QVERIFY(waitFor([&] { return photoPage() && app.settledOn(photoPage()); }));
        QQuickItem* arrow = findItem(app.topView(), "previewBackButton");
        QVERIFY(arrow);
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(arrow));
        QVERIFY(waitFor(backToList));
        checkListUnchanged();

        // The page's other button hands the photo to the system's viewer.
        list->openFile(30);
        QVERIFY(waitFor([&] { return photoPage() && app.settledOn(photoPage()); }));
        QQuickItem* viewer = findItem(app.topView(), "openInViewerButton");
        QVERIFY(viewer);
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(viewer));
        QVERIFY(waitFor([&] { return app.files.opened.size() == 1; }));
        QVERIFY(app.files.opened.front() == testing::StateAccess::files(*list).at(30).path);
    }
};

QTEST_MAIN(OpenFilesTest)
#include "tst_open_files.moc"
