#include "test_app.h"

#include "screens/home_page.h"
#include "screens/scan_page.h"
#include "screens/third_screen.h"

#include <QElapsedTimer>
#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace vandrel;
using namespace vandrel::testing;

namespace {

ScanPageState* pushScanPage(TestApp& app, bool afterCleaning)
{
    app.navigator().push(std::make_unique<ScanPageState>(app.context(), afterCleaning));
    return app.navigator().topAs<ScanPageState>();
}

bool isDashboard(PageState* page)
{
    auto* dashboard = qobject_cast<ThirdPageState*>(page);
    return dashboard && dashboard->showWelcome();
}

} // namespace

class ScanPageTest : public QObject {
    Q_OBJECT

private slots:
    void pictureTellsWhereThePageWasOpenedFrom_data()
    {
        QTest::addColumn<bool>("afterCleaning");
        QTest::addColumn<QString>("picture");
        QTest::newRow("from the home page") << false << "assets/images/kuru.gif";
        QTest::newRow("after a cleaning") << true << "assets/images/yesil.gif";
    }

    void pictureTellsWhereThePageWasOpenedFrom()
    {
        QFETCH(bool, afterCleaning);
        QFETCH(QString, picture);
        TestApp app;
        QVERIFY(app.showWindow());
        ScanPageState* scan = pushScanPage(app, afterCleaning);

        QQuickItem* image = nullptr;
        QTRY_VERIFY((image = findItem(app.topView(), QStringLiteral("scanPicture"))));
        QCOMPARE(image->property("source").toUrl().toString(), "qrc:/" + picture);
        QTRY_COMPARE(image->property("status").toInt(), 1); // AnimatedImage.Ready
        QVERIFY(image->property("playing").toBool());

        // Covered by another page: the GIF stops.
        scan->openHomePage();
        QTRY_VERIFY(!image->property("playing").toBool());
    }

    void labelIsFetchedOnceAndToggles()
    {
        TestApp app({.storedLanguage = QStringLiteral("fr")});
        ScanPageState* scan = pushScanPage(app, false);
        QCOMPARE(scan->buttonText(), QStringLiteral("Scanner"));

        // A later language change does not reach the fetched label...
        app.localization().changeLanguage(QStringLiteral("en"));
        QCOMPARE(scan->buttonText(), QStringLiteral("Scanner"));
        // ...and as it is not the current scan text, a press turns it into that text.
        scan->startScan();
        QCOMPARE(scan->buttonText(), QStringLiteral("Scan"));
        scan->startScan();
        QCOMPARE(scan->buttonText(), QStringLiteral("Scanning..."));
        scan->startScan();
        QCOMPARE(scan->buttonText(), QStringLiteral("Scan"));
    }

    void eachPressOpensTheDashboardOneSecondLater()
    {
        TestApp app;
        ScanPageState* scan = pushScanPage(app, false);
        QElapsedTimer clock;
        clock.start();
        scan->startScan();
        scan->startScan();
        QCOMPARE(scan->buttonText(), QStringLiteral("Scan"));

        // Two presses, two dashboards: each press has a timer of its own.
        QVERIFY(waitFor([&] { return app.navigator().depth() == 4; }));
        QVERIFY2(clock.elapsed() >= 950, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(isDashboard(app.navigator().at(2)));
        QVERIFY(isDashboard(app.navigator().top()));
        QCOMPARE(app.navigator().at(1), scan);
        // One push per press, and nothing more.
        QVERIFY(!QTest::qWaitFor([&] { return app.navigator().depth() > 4; },
                                 ScanPageState::dashboardDelayMs + 200));
    }

    void backArrowOpensANewHomePage()
    {
        TestApp app;
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        auto* firstHome = app.navigator().topAs<HomePageState>();
        ScanPageState* scan = pushScanPage(app, false);
        QQuickItem* arrow = nullptr;
        QTRY_VERIFY((arrow = findItem(app.topView(), QStringLiteral("backArrow"))));
        QTest::mouseClick(window, Qt::LeftButton, {},
                          arrow->mapToScene(arrow->boundingRect().center()).toPoint());

        QTRY_COMPARE(app.navigator().depth(), 3);
        auto* newHome = app.navigator().topAs<HomePageState>();
        QVERIFY(newHome && newHome != firstHome);
        QCOMPARE(app.navigator().at(1), scan);
        QVERIFY(!scan->onTop());
    }

    // The label stays on one line: long texts shrink from 24 down to 10, never below.
    void longLabelShrinksToFit()
    {
        TestApp app({.storedLanguage = QStringLiteral("pt")});
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        ScanPageState* scan = pushScanPage(app, false);
        QQuickItem* label = nullptr;
        QTRY_VERIFY((label = findItem(app.topView(), QStringLiteral("scanLabel"))));
        QQuickItem* button = findItem(app.topView(), QStringLiteral("scanButton"));
        QCOMPARE(button->width(), 200.0);
        QCOMPARE(button->height(), 36.0);
        const auto pixelSize = [&] {
            return label->property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
        };
        QTRY_COMPARE(pixelSize(), 24);

        scan->startScan();
        QCOMPARE(label->property("text").toString(), QStringLiteral("Digitalização..."));
        QTRY_VERIFY(label->property("contentWidth").toReal() <= label->width());
        QVERIFY(pixelSize() <= 24 && pixelSize() >= 12);

        label->setProperty("text", QStringLiteral("Digitalização em curso, aguarde"));
        QTRY_VERIFY(pixelSize() < 24);
        QVERIFY(pixelSize() >= 12);
        QCOMPARE(label->property("lineCount").toInt(), 1);

        // A label that cannot fit stops at the smallest readable size.
        label->setProperty("text", QString(120, QLatin1Char('W')));
        QTRY_COMPARE(pixelSize(), 12);
        QCOMPARE(label->property("lineCount").toInt(), 1);
    }

    void buttonSitsAboveThePictureBottom()
    {
        TestApp app;
        QVERIFY(app.showWindow());
        pushScanPage(app, false);
        QQuickItem* button = nullptr;
        QTRY_VERIFY((button = findItem(app.topView(), QStringLiteral("scanButton"))));
        QQuickItem* picture = findItem(app.topView(), QStringLiteral("scanPicture"));
        const QRectF box = button->mapRectToScene(button->boundingRect());
        const QRectF area = picture->mapRectToScene(picture->boundingRect());
        const QQuickItem* screen = app.topView();
        QCOMPARE(box.left(), screen->width() / 2 - 100);
        QCOMPARE(area.bottom() - box.bottom(), 0.1 * screen->height());
    }
};

QTEST_MAIN(ScanPageTest)
#include "tst_scan_page.moc"
