#include "a11y_support.h"
#include "test_app.h"

#include "fixed_search_service.h"

#include "app/path_text.h"
#include "screens/bigfiles_page.h"
#include "screens/home_page.h"
#include "screens/list_screen.h"
#include "screens/scan_page.h"
#include "screens/thanks_page.h"
#include "screens/third_screen.h"
#include "screens/third_screen_clear.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace vandrel;
using namespace vandrel::testing;

namespace {

// The class of the top page, without its namespace.
QString topClass(TestApp& app)
{
    return QString::fromLatin1(app.navigator().top()->metaObject()->className())
        .section(QLatin1String("::"), -1);
}

// How a test names the focused item: its objectName, else what a screen reader calls it.
QString describe(QQuickItem* item)
{
    if (!item) {
        return QStringLiteral("<nothing>");
    }
    return item->objectName().isEmpty() ? accessibleName(item) : item->objectName();
}

bool inside(QQuickItem* item, QQuickItem* ancestor)
{
    for (; item; item = item->parentItem()) {
        if (item == ancestor) {
            return true;
        }
    }
    return false;
}

using Outcome = std::optional<std::optional<QVariant>>; // inner nullopt: dismissed

// Awaits a dialog and keeps its outcome; shared, as the wait may outlive a failed test.
QCoro::Task<> askInto(Prompts* prompts, DialogRequest request, std::shared_ptr<Outcome> outcome)
{
    *outcome = co_await prompts->ask(std::move(request));
}

TestAppOptions emptyStack(OsKind os = OsKind::Other)
{
    TestAppOptions options;
    options.pushHomePage = false;
    options.os = os;
    return options;
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QAccessible::setActive(true); }

    // Tab visits the controls of a screen in order and comes round again; disabled ones are
    // skipped (the list's CLEAR with nothing ticked).
    void tabWalksTheControls_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("home") << "home"
                              << QStringList{"languagePicker", "startButton", "twitterButton",
                                             "instagramButton"};
        QTest::newRow("scan") << "scan" << QStringList{"backArrow", "scanButton"};
        QTest::newRow("dashboard")
            << "dashboard"
            << QStringList{"firstTab", "secondTab", "picture0",    "picture1",  "picture2",
                           "picture3", "picture4",  "clearButton", "backButton"};
        QTest::newRow("list") << "list"
                              << QStringList{"backButton", "selectAllButton", "<first tile>"};
        QTest::newRow("thanks") << "thanks" << QStringList{"doneButton", "continueButton"};
    }

    void tabWalksTheControls()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, order);
        TestApp app(emptyStack());
        const OldDocuments documents({"one.pdf", "two.pdf"});
        FixedFileSearchService search({nativePath(documents.path())},
                                      std::chrono::system_clock::now());
        app.useSearch(search);
        pushScreen(app, screen);
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        if (auto* list = app.navigator().topAs<ListScreenState>()) {
            QVERIFY(waitFor([&] { return !list->isLoading(); }));
            QVERIFY(waitFor([&] { return findItem(app.topView(), "tile0") != nullptr; }));
            order.replace(order.indexOf("<first tile>"), list->caption(0));
        }

        QStringList visited;
        for (int i = 0; i <= order.size(); ++i) {
            QTest::keyClick(window, Qt::Key_Tab);
            visited.append(describe(window->activeFocusItem()));
        }
        QCOMPARE(visited, order + QStringList{order.first()});
    }

    // Enter (either key) and Space press the focused control.
    void enterAndSpacePress_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("opens");
        QTest::newRow("start disc, Space")
            << "home"
            << "startButton" << int(Qt::Key_Space) << "ScanPageState";
        QTest::newRow("start disc, Return")
            << "home"
            << "startButton" << int(Qt::Key_Return) << "ScanPageState";
        QTest::newRow("back arrow, Enter") << "scan"
                                           << "backArrow" << int(Qt::Key_Enter) << "HomePageState";
        QTest::newRow("tab, Return") << "dashboard"
                                     << "secondTab" << int(Qt::Key_Return) << "ThirdPageBigFState";
        QTest::newRow("tab, Space") << "dashboard"
                                    << "secondTab" << int(Qt::Key_Space) << "ThirdPageBigFState";
        QTest::newRow("category picture, Space")
            << "dashboard"
            << "picture1" << int(Qt::Key_Space) << "ListScreenState";
        QTest::newRow("category picture, Enter")
            << "dashboard"
            << "picture4" << int(Qt::Key_Enter) << "ListScreenState";
        QTest::newRow("dashboard back, Return")
            << "dashboard"
            << "backButton" << int(Qt::Key_Return) << "HomePageState";
        QTest::newRow("thanks done, Return")
            << "thanks"
            << "doneButton" << int(Qt::Key_Return) << "ScanPageState";
        QTest::newRow("thanks continue, Space")
            << "thanks"
            << "continueButton" << int(Qt::Key_Space) << "ThirdPageState";
    }

    void enterAndSpacePress()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(QString, opens);
        TestApp app(emptyStack());
        FixedFileSearchService search({}, std::chrono::system_clock::now());
        app.useSearch(search);
        pushScreen(app, screen);
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        PageState* before = app.navigator().top();
        QQuickItem* item = findItem(app.topView(), control);
        QVERIFY(item);
        item->forceActiveFocus(Qt::TabFocusReason);
        QCOMPARE(window->activeFocusItem(), item);

        QTest::keyClick(window, Qt::Key(key));
        QVERIFY(waitFor([&] { return app.navigator().top() != before; }, 2000));
        QCOMPARE(topClass(app), opens);
        if (opens == "ListScreenState") { // the tapped category's list, not another one
            QCOMPARE(app.navigator().topAs<ListScreenState>()->category(),
                     control == "picture1" ? "videos" : "archives");
        }
    }

    // In a list, the grid is one Tab stop: the current tile holds the focus, the arrow keys move
    // it and Space ticks or unticks the focused tile only.
    void spaceTogglesTheFocusedTile()
    {
        TestApp app(emptyStack());
        const OldDocuments documents({"a.pdf", "b.pdf", "c.pdf", "d.pdf"});
        FixedFileSearchService search({nativePath(documents.path())},
                                      std::chrono::system_clock::now());
        app.useSearch(search);
        pushScreen(app, "list");
        auto* list = app.navigator().topAs<ListScreenState>();
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        QVERIFY(waitFor([&] { return !list->isLoading(); }));
        QCOMPARE(list->filePaths().size(), 4);
        QQuickItem* grid = findItem(app.topView(), "tileGrid");
        QVERIFY(waitFor([&] { return findItem(grid, "tile3") != nullptr; }));
        auto cellOf = [&](int index) {
            return findItem(grid, QStringLiteral("tile%1").arg(index))->parentItem();
        };

        for (int i = 0; i < 5 && !inside(window->activeFocusItem(), grid); ++i) {
            QTest::keyClick(window, Qt::Key_Tab);
        }
        QCOMPARE(window->activeFocusItem(), cellOf(0));

        const int columns = grid->property("columns").toInt();
        QVERIFY(columns >= 2);
        QTest::keyClick(window, Qt::Key_Space);
        QCOMPARE(list->selectedCount(), 1);
        QVERIFY(list->isSelected(0));
        QVERIFY(accessibleChecked(cellOf(0)));

        QTest::keyClick(window, Qt::Key_Right);
        QCOMPARE(grid->property("currentIndex").toInt(), 1);
        QCOMPARE(window->activeFocusItem(), cellOf(1));
        QTest::keyClick(window, Qt::Key_Space);
        QCOMPARE(list->selectedCount(), 2);
        QVERIFY(list->isSelected(1));
        QTest::keyClick(window, Qt::Key_Space);
        QCOMPARE(list->selectedCount(), 1);
        QVERIFY(!list->isSelected(1));
        QVERIFY(!accessibleChecked(cellOf(1)));

        QTest::keyClick(window, Qt::Key_Left);
        QTest::keyClick(window, Qt::Key_Down);
        QCOMPARE(grid->property("currentIndex").toInt(), columns);
        QCOMPARE(window->activeFocusItem(), cellOf(columns));
        QTest::keyClick(window, Qt::Key_Space);
        QCOMPARE(list->selectedCount(), 2);
        QVERIFY(list->isSelected(0) && list->isSelected(columns));
    }

    // Esc and the Back key close the top screen, whatever its kind, and nothing more.
    void backKeysCloseTheTopScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("key");
        for (const char* screen : {"home", "scan", "dashboard", "list", "clearing", "thanks"}) {
            QTest::addRow("%s, Esc", screen) << screen << int(Qt::Key_Escape);
            QTest::addRow("%s, Back", screen) << screen << int(Qt::Key_Back);
        }
    }

    void backKeysCloseTheTopScreen()
    {
        QFETCH(QString, screen);
        QFETCH(int, key);
        TestApp app(emptyStack());
        FixedFileSearchService search({}, std::chrono::system_clock::now());
        app.useSearch(search);
        pushScreen(app, "dashboard");
        PageState* below = app.navigator().top();
        pushScreen(app, screen);
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        QCOMPARE(app.navigator().depth(), 2);

        QTest::keyClick(window, Qt::Key(key));
        QCOMPARE(app.navigator().depth(), 1);
        QCOMPARE(app.navigator().top(), below);
        QVERIFY(waitFor([&] {
            return app.topView() && app.topView()->property("page") == QVariant::fromValue(below);
        }));
        // The last page stays.
        QTest::keyClick(window, Qt::Key(key));
        QCOMPARE(app.navigator().depth(), 1);
    }

    // With a dialog open, Esc or Back closes only the dialog, which answers nothing; the next one
    // closes the screen.
    void backKeysCloseOnlyAnOpenDialog_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Back") << int(Qt::Key_Back);
    }

    void backKeysCloseOnlyAnOpenDialog()
    {
        QFETCH(int, key);
        TestApp app(emptyStack());
        pushScreen(app, "dashboard");
        pushScreen(app, "scan");
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);

        auto outcome = std::make_shared<Outcome>();
        DialogRequest request;
        request.title = "Confirm";
        request.buttons = {{"No", false, {}}, {"Yes", true, {}}};
        askInto(&app.prompts(), request, outcome);
        QVERIFY(waitFor([&] { return app.lastDialog() >= 0; }));
        QTRY_VERIFY(dialogHasFocus(window));

        QTest::keyClick(window, Qt::Key(key));
        QVERIFY(waitFor([&] { return outcome->has_value(); }, 2000));
        QVERIFY(!outcome->value().has_value());
        QCOMPARE(app.lastDialog(), -1);
        QCOMPARE(app.navigator().depth(), 2);
        QCOMPARE(topClass(app), "ScanPageState");

        QTest::keyClick(window, Qt::Key(key));
        QCOMPARE(app.navigator().depth(), 1);
    }

    // Esc with the language list open closes the list, not the page under it.
    void escClosesAnOpenLanguageListOnly()
    {
        TestApp app(emptyStack());
        pushScreen(app, "dashboard");
        pushScreen(app, "home");
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        QQuickItem* picker = findItem(app.topView(), "languagePicker");
        QVERIFY(picker);
        picker->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Space);
        auto* popup = picker->property("popup").value<QObject*>();
        QVERIFY(popup);
        QVERIFY(waitFor([&] { return popup->property("opened").toBool(); }));

        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(waitFor([&] { return !popup->property("visible").toBool(); }));
        QCOMPARE(app.navigator().depth(), 2);
        QCOMPARE(topClass(app), "HomePageState");
    }

    // A dialog is answered from the keyboard: Tab reaches its buttons, Enter presses one. Here
    // the access dialog of the start disc on Android, accepted, goes on to the permission.
    void dialogAnsweredFromTheKeyboard()
    {
        TestApp app(emptyStack(OsKind::Android));
        pushScreen(app, "home");
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        QQuickItem* start = findItem(app.topView(), "startButton");
        QVERIFY(start);
        start->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Space);
        QVERIFY(waitFor([&] { return app.lastDialog() >= 0; }));
        QTRY_VERIFY(dialogHasFocus(window));

        QStringList visited;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(window, Qt::Key_Tab);
            visited.append(describe(window->activeFocusItem()));
        }
        QCOMPARE(visited, (QStringList{"Decline", "Accept", "Decline"}));
        QTest::keyClick(window, Qt::Key_Tab);
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(waitFor([&] { return app.navigator().topAs<ScanPageState>() != nullptr; }));
        QCOMPARE(app.permissions.requests.size(), 1);
        QCOMPARE(app.lastDialog(), -1);
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
