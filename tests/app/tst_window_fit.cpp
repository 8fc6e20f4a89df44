// The first window on a desktop: its size and place on the screen, and every page's bottom
// controls inside it. CTest runs this on the offscreen platform's own screen and on screens of
// 1366x768 and 1280x720 given through its configuration file; at 1280x720 it also saves gallery
// shots of the home page and a list.
#include "test_app.h"

#include "app/screen_map.h"
#include "app/window_fit.h"
#include "fixed_search_service.h"
#include "screens/list_screen.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

using namespace vandrel;
using namespace vandrel::testing;

class WindowFitTest : public QObject {
    Q_OBJECT

    // Whether the named control of the top page is shown wholly inside the window.
    static bool insideWindow(TestApp& app, const QString& name, QString& where)
    {
        QQuickItem* item = findItem(app.topView(), name);
        if (!item || !item->isVisible()) {
            where = name + QStringLiteral(" not shown");
            return false;
        }
        const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QRectF window(QPointF(0, 0), QSizeF(app.window()->size()));
        where = QStringLiteral("%1 at %2,%3 %4x%5 in a window of %6x%7")
                    .arg(name)
                    .arg(rect.x())
                    .arg(rect.y())
                    .arg(rect.width())
                    .arg(rect.height())
                    .arg(window.width())
                    .arg(window.height());
        return rect.width() > 0 && rect.height() > 0 &&
               window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect);
    }

private slots:
    void firstGeometry_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("expected");
        const QMargins windowsFrame(8, 31, 8, 8);
        QTest::newRow("1080p: the preferred size, centred")
            << QRect(0, 0, 1920, 1040) << windowsFrame << QRect(750, 101, 420, 860);
        QTest::newRow("1366x768 with a task bar: as tall as the area less the frame")
            << QRect(0, 0, 1366, 728) << windowsFrame << QRect(473, 31, 420, 689);
        QTest::newRow("1280x720 logical (1080p at 150%)")
            << QRect(0, 0, 1280, 680) << windowsFrame << QRect(430, 31, 420, 641);
        QTest::newRow("a second screen left of the first, task bar on top")
            << QRect(-1366, 40, 1366, 728) << windowsFrame << QRect(-893, 71, 420, 689);
        QTest::newRow("narrower than the window too")
            << QRect(0, 0, 400, 600) << windowsFrame << QRect(8, 31, 384, 561);
        QTest::newRow("no frame known yet")
            << QRect(0, 0, 1280, 720) << QMargins() << QRect(430, 0, 420, 720);
    }

    void firstGeometry()
    {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QRect, expected);
        const QRect geometry = firstWindowGeometry(available, frame);
        QCOMPARE(geometry, expected);
        QVERIFY(available.contains(geometry.marginsAdded(frame)));
    }

    void fitsTheScreenWithEveryPagesBottomControls()
    {
        // A few photos for the list, old as seen from the search's clock.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QList<QColor> colours{Qt::darkGreen,   Qt::darkBlue,   Qt::darkRed, Qt::darkCyan,
                                    Qt::darkMagenta, Qt::darkYellow, Qt::gray,    Qt::darkGray};
        for (int i = 0; i < colours.size(); ++i) {
            QImage photo(320, 240, QImage::Format_RGB32);
            photo.fill(colours[i]);
            QVERIFY(photo.save(folder.filePath(QStringLiteral("photo_%1.jpg").arg(i))));
        }
        FixedFileSearchService search({folder.path().toStdString()},
                                      std::chrono::system_clock::now() + std::chrono::days(400));
        TestApp app;
        app.useSearch(search);
        QQuickWindow* window = app.showFittedWindow();
        QVERIFY(window);

        const QRect available = window->screen()->availableGeometry();
        // The screen CTest configured, so that a configuration the platform ignored cannot pass.
        const QString configured = qEnvironmentVariable("VANDREL_TEST_SCREEN");
        if (!configured.isEmpty()) {
            QCOMPARE(QStringLiteral("%1x%2").arg(available.width()).arg(available.height()),
                     configured);
        }
        const QSize expected =
            kPreferredWindowSize.boundedTo(available.marginsRemoved(window->frameMargins()).size());
        QCOMPARE(window->size(), expected);
        QVERIFY2(available.contains(window->frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4 on a screen area of %5x%6")
                                .arg(window->frameGeometry().x())
                                .arg(window->frameGeometry().y())
                                .arg(window->frameGeometry().width())
                                .arg(window->frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));
        const bool galleryScreen = available.size() == QSize(1280, 720);
        const QString size = QStringLiteral("%1x%2").arg(available.width()).arg(available.height());

        QString where;
        QTRY_VERIFY(windowSettled(window));
        QVERIFY2(insideWindow(app, QStringLiteral("startButton"), where), qPrintable(where));
        if (galleryScreen) {
            QVERIFY(
                !saveGalleryShot(window, QStringLiteral("home_page_") + size, QStringLiteral("en"))
                     .isEmpty());
        }

        navigate(app.context(), intent::StartScan{});
        QTRY_VERIFY(windowSettled(window));
        QVERIFY2(insideWindow(app, QStringLiteral("scanButton"), where), qPrintable(where));

        navigate(app.context(), intent::OpenCleaningDashboard{});
        QTRY_VERIFY(windowSettled(window));
        QVERIFY2(insideWindow(app, QStringLiteral("clearButton"), where), qPrintable(where));

        navigate(app.context(), intent::OpenList{ListMember::UnusedPhotosScreen});
        auto* list = app.navigator().topAs<ListScreenState>();
        QVERIFY(list);
        QTRY_VERIFY(!list->isLoading());
        QTRY_VERIFY(windowSettled(window));
        QVERIFY2(insideWindow(app, QStringLiteral("clearButton"), where), qPrintable(where));
        if (galleryScreen) {
            QVERIFY(!saveGalleryShot(window, QStringLiteral("list_") + size, QStringLiteral("en"))
                         .isEmpty());
        }

        navigate(app.context(), intent::ReviewSelection{});
        QTRY_VERIFY(windowSettled(window));
        QVERIFY2(insideWindow(app, QStringLiteral("clearButton"), where), qPrintable(where));
    }
};

QTEST_MAIN(WindowFitTest)
#include "tst_window_fit.moc"
