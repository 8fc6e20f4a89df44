#include "test_app.h"

#include "screens/bigfiles_page.h"
#include "screens/home_page.h"
#include "screens/list_screen.h"
#include "screens/third_screen.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace vandrel;
using namespace vandrel::testing;

namespace {

// Presses one control of a dashboard: "firstTab", "secondTab", "clear", "back" or "picture<N>".
void press(DashboardState* dashboard, const QString& control)
{
    if (control.startsWith(QLatin1String("picture"))) {
        dashboard->openCategory(control.mid(7).toInt());
    } else {
        QMetaObject::invokeMethod(dashboard, control.toLatin1().constData());
    }
}

// What should be on top after a press: "" = nothing new, else a class name or, for a list
// screen, the category it shows.
QString describe(PageState* page)
{
    if (auto* list = qobject_cast<ListScreenState*>(page)) {
        return list->category();
    }
    return QString::fromLatin1(page->metaObject()->className()).section(QLatin1String("::"), -1);
}

void addControlRows()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("opens");
}

void checkControl(DashboardState* dashboard, TestApp& app)
{
    QFETCH(QString, control);
    QFETCH(QString, opens);
    const int depth = app.navigator().depth();

    press(dashboard, control);

    if (opens.isEmpty()) {
        QCOMPARE(app.navigator().depth(), depth);
        QCOMPARE(app.navigator().top(), dashboard);
    } else {
        QCOMPARE(app.navigator().depth(), depth + 1);
        QCOMPARE(describe(app.navigator().top()), opens);
        QCOMPARE(app.navigator().at(depth - 1), dashboard); // the dashboard stays beneath
    }
    QVERIFY(app.openDialogs().isEmpty());
}

} // namespace

class DashboardsTest : public QObject {
    Q_OBJECT

private slots:
    void cleaningDashboardControls_data()
    {
        addControlRows();
        QTest::newRow("first tab") << "firstTab"
                                   << "";
        QTest::newRow("second tab") << "secondTab"
                                    << "ThirdPageBigFState";
        QTest::newRow("photo") << "picture0"
                               << "photos";
        QTest::newRow("video") << "picture1"
                               << "videos";
        QTest::newRow("audio") << "picture2"
                               << "audio";
        QTest::newRow("document") << "picture3"
                                  << "documents";
        QTest::newRow("archives") << "picture4"
                                  << "archives";
        QTest::newRow("no such picture") << "picture5"
                                         << "";
        QTest::newRow("CLEAR") << "clear"
                               << "";
        QTest::newRow("Back") << "back"
                              << "HomePageState";
    }
    void cleaningDashboardControls()
    {
        TestApp app;
        app.navigator().push(std::make_unique<ThirdPageState>(app.context(), false));
        checkControl(app.navigator().topAs<ThirdPageState>(), app);
    }

    void bigFilesDashboardControls_data()
    {
        addControlRows();
        QTest::newRow("first tab") << "firstTab"
                                   << "ThirdPageState";
        QTest::newRow("second tab") << "secondTab"
                                    << "";
        QTest::newRow("video is the big one") << "picture0"
                                              << "big-videos";
        QTest::newRow("document") << "picture1"
                                  << "big-documents";
        QTest::newRow("archives") << "picture2"
                                  << "big-archives";
        QTest::newRow("CLEAR") << "clear"
                               << "";
        QTest::newRow("Back") << "back"
                              << "HomePageState";
    }
    void bigFilesDashboardControls()
    {
        TestApp app;
        app.navigator().push(std::make_unique<ThirdPageBigFState>(app.context()));
        checkControl(app.navigator().topAs<ThirdPageBigFState>(), app);
    }

    void tabsStackANewDashboardAtEverySwitch()
    {
        TestApp app;
        app.navigator().push(std::make_unique<ThirdPageState>(app.context(), true));
        auto* first = app.navigator().topAs<ThirdPageState>();
        first->secondTab();
        app.navigator().topAs<ThirdPageBigFState>()->firstTab();

        QCOMPARE(app.navigator().depth(), 4);
        auto* second = app.navigator().topAs<ThirdPageState>();
        QVERIFY(second && second != first);
        QVERIFY(!second->showWelcome());
        second->firstFrameShown();
        QVERIFY(app.openDialogs().isEmpty());
    }

    void tabMarksDifferBetweenTheDashboards()
    {
        TestApp app;
        ThirdPageState cleaning(app.context(), false);
        ThirdPageBigFState big(app.context());
        QCOMPARE(cleaning.currentTab(), 0);
        QCOMPARE(cleaning.inactiveTab(), 1);
        QCOMPARE(big.currentTab(), 1);
        QCOMPARE(big.inactiveTab(), 0);
        for (DashboardState* page :
             {static_cast<DashboardState*>(&cleaning), static_cast<DashboardState*>(&big)}) {
            QVERIFY(!page->clearRuns()); // the grey-blue, inert CLEAR
            QVERIFY(page->boxedBack());
        }
    }

    void welcomeDialogOpensOnceAfterTheFirstFrame_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("tr") << "tr";
    }
    void welcomeDialogOpensOnceAfterTheFirstFrame()
    {
        QFETCH(QString, language);
        TestApp app;
        app.localization().changeLanguage(language);
        QSignalSpy requested(&app.prompts(), &Prompts::dialogRequested);
        app.navigator().push(std::make_unique<ThirdPageState>(app.context(), true));
        auto* dashboard = app.navigator().topAs<ThirdPageState>();
        QCOMPARE(requested.count(), 0); // nothing before the first frame

        dashboard->firstFrameShown();
        QCOMPARE(requested.count(), 1);
        const QVariantMap dialog = requested.at(0).at(1).toMap();
        QCOMPARE(dialog.value("title").toString(), QStringLiteral("Welcome"));
        QCOMPARE(dialog.value("text").toString(), app.localization().text("carbon"));
        QVERIFY(dialog.value("text").toString() != QLatin1String("carbon"));
        QCOMPARE(dialog.value("style").toString(), QStringLiteral("welcome"));
        const QVariantList buttons = dialog.value("buttons").toList();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.at(0).toMap().value("icon").toString(),
                 QStringLiteral("check_circle_outline"));

        // A tap outside closes it; nothing else happens.
        app.prompts().dismiss(requested.at(0).at(0).toInt());
        QVERIFY(app.openDialogs().isEmpty());
        QCOMPARE(app.navigator().top(), dashboard);

        // Shown again later (back on top): no second greeting.
        dashboard->secondTab();
        app.navigator().pop();
        dashboard->firstFrameShown();
        QCOMPARE(requested.count(), 1);
    }

    void noWelcomeDialogWhenNotAsked()
    {
        TestApp app;
        QSignalSpy requested(&app.prompts(), &Prompts::dialogRequested);
        app.navigator().push(std::make_unique<ThirdPageState>(app.context(), false));
        app.navigator().topAs<ThirdPageState>()->firstFrameShown();
        QCOMPARE(requested.count(), 0);
    }

    // Through the real window: the view reports its first frame, the dialog follows once, and
    // coming back to the dashboard does not greet again.
    void welcomeDialogFollowsTheDrawnFrame()
    {
        TestApp app({.pushHomePage = false}); // the page under test is the view's first
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        int framesSincePush = 0;
        connect(window, &QQuickWindow::frameSwapped, this, [&] { ++framesSincePush; });
        int framesAtDialog = -1;
        connect(&app.prompts(), &Prompts::dialogRequested, this,
                [&] { framesAtDialog = framesSincePush; });

        app.navigator().push(std::make_unique<ThirdPageState>(app.context(), true));
        QVERIFY(waitFor([&] { return framesAtDialog >= 0; }));
        QVERIFY(framesAtDialog >= 1);
        QCOMPARE(app.openDialogs().size(), 1);
        app.prompts().dismiss(app.lastDialog());

        auto* dashboard = app.navigator().topAs<ThirdPageState>();
        dashboard->secondTab();
        app.navigator().pop();
        QCOMPARE(app.navigator().top(), dashboard);
        // Shown again: frames are drawn, and no second greeting follows them.
        const int framesAtReturn = framesSincePush;
        QTRY_VERIFY(framesSincePush > framesAtReturn + 1);
        QVERIFY(app.openDialogs().isEmpty());
    }

    // Each cell draws its category's picture file, loaded; the big-files dashboard shows the same
    // pictures for its categories.
    void picturesShowTheirCategoryFiles_data()
    {
        QTest::addColumn<bool>("bigFiles");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("cleaning") << false
                                  << QStringList{"photo.gif", "video.gif", "audio.gif",
                                                 "document.gif", "apk_1.png"};
        QTest::newRow("big files") << true << QStringList{"video.gif", "document.gif", "apk_1.png"};
    }
    void picturesShowTheirCategoryFiles()
    {
        QFETCH(bool, bigFiles);
        QFETCH(QStringList, files);
        TestApp app({.pushHomePage = false});
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        if (bigFiles) {
            app.navigator().push(std::make_unique<ThirdPageBigFState>(app.context()));
        } else {
            app.navigator().push(std::make_unique<ThirdPageState>(app.context(), false));
        }
        const auto picture = [&](qsizetype i) {
            return findItem(window->contentItem(), QStringLiteral("picture%1").arg(i));
        };
        QVERIFY(waitFor([&] { return picture(files.size() - 1) != nullptr; }));
        constexpr int imageReady = 1; // Image.Ready
        for (qsizetype i = 0; i < files.size(); ++i) {
            QCOMPARE(picture(i)->property("source").toUrl(),
                     QUrl(QStringLiteral("qrc:/assets/images/") + files[i]));
            QTRY_COMPARE(picture(i)->property("status").toInt(), imageReady);
        }
        QVERIFY(picture(files.size()) == nullptr);
    }

    // Only the picture reacts to a tap, not its caption; GIFs stop while covered.
    void picturesReactAndAnimateOnlyOnTop()
    {
        TestApp app({.pushHomePage = false}); // the page under test is the view's first
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        app.navigator().push(std::make_unique<ThirdPageState>(app.context(), false));
        QVERIFY(waitFor([&] { return findItem(window->contentItem(), "picture4") != nullptr; }));
        QQuickItem* view = window->contentItem();
        QQuickItem* photo = findItem(view, "picture0");
        QQuickItem* archives = findItem(view, "picture4");
        QTRY_VERIFY(photo->property("playing").toBool());
        QVERIFY(!archives->property("playing").toBool()); // a PNG

        const int depth = app.navigator().depth();
        // The caption sits below the picture, inside the same cell.
        QQuickItem* cell = archives->parentItem();
        const QPointF captionPoint =
            cell->mapToScene(QPointF(cell->width() / 2, cell->height() - 3));
        QTest::mouseClick(window, Qt::LeftButton, {}, captionPoint.toPoint());
        QVERIFY(neverHappens([&] { return app.navigator().depth() != depth; }));

        const QPointF picturePoint =
            archives->mapToScene(QPointF(archives->width() / 2, archives->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, picturePoint.toPoint());
        QVERIFY(waitFor([&] { return app.navigator().depth() == depth + 1; }));
        QCOMPARE(describe(app.navigator().top()), QStringLiteral("archives"));
        QVERIFY(waitFor([&] { return !photo->property("playing").toBool(); }));
    }

    void layoutProportions()
    {
        TestApp app({.pushHomePage = false}); // the page under test is the view's first
        QQuickWindow* window = app.showWindow({420, 860});
        QVERIFY(window);
        app.navigator().push(std::make_unique<ThirdPageBigFState>(app.context()));
        QVERIFY(waitFor([&] { return findItem(window->contentItem(), "picture2") != nullptr; }));
        QQuickItem* view = window->contentItem();
        QQuickItem* firstTab = findItem(view, "firstTab");
        QQuickItem* secondTab = findItem(view, "secondTab");
        QCOMPARE(firstTab->width(), 0.4 * view->width());
        QCOMPARE(firstTab->height(), 60.0);
        // Equal free space before, between and after the tabs.
        const double before = firstTab->x();
        const double between = secondTab->x() - firstTab->x() - firstTab->width();
        const double after = view->width() - secondTab->x() - secondTab->width();
        QVERIFY(qAbs(before - between) < 1 && qAbs(between - after) < 1);

        // Three cells fill one row, each 2.5 times as wide as high.
        QQuickItem* cell0 = findItem(view, "picture0")->parentItem();
        QQuickItem* cell2 = findItem(view, "picture2")->parentItem();
        QCOMPARE(cell0->width() * 3, view->width());
        QCOMPARE(cell0->width(), cell0->height() * 2.5);
        QCOMPARE(cell2->y(), cell0->y());
        QCOMPARE(cell2->x(), cell0->width() * 2);
    }
};

QTEST_MAIN(DashboardsTest)
#include "tst_dashboards.moc"
