#include "test_app.h"

#include "frame/asset_pictures.h"

#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QThreadPool>

using namespace vandrel;
using namespace vandrel::testing;

// The bundled pictures. In its own process: Qt Quick's picture cache outlives an engine, so a
// window shown before would answer the first page's pictures without asking the app.
class BundledPicturesTest : public QObject {
    Q_OBJECT

private slots:
    // Every bundled picture of the first page was decoded ahead, and every one decoded ahead was
    // drawn: none waits in memory for a view that never asks.
    void firstPagePicturesAreDecodedAhead()
    {
        TestApp app;
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);
        QTRY_VERIFY(windowSettled(window));
        auto* pictures = dynamic_cast<AssetPictures*>(
            app.runtime().engine().imageProvider(QString::fromLatin1(AssetPictures::providerId)));
        QVERIFY(pictures);
        QCOMPARE(pictures->decodedOnRequest(), 0);
        QCOMPARE(pictures->preparedWaiting(), 0);
    }

    // Bundled pictures are read by name from the bundle only, prepared or not, and a size asked
    // for is met keeping the proportions. A round picture is drawn from the whole picture, so a
    // prepared one serves it at any size.
    void bundledPicturesReadOnlyFromTheBundle_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QString>("prepared");
        QTest::addColumn<QSize>("expected");
        QTest::addColumn<int>("decodedOnRequest");
        QTest::newRow("whole") << "partners.png" << QSize() << "" << QSize(600, 200) << 1;
        QTest::newRow("prepared") << "partners.png" << QSize() << "partners.png" << QSize(600, 200)
                                  << 0;
        QTest::newRow("scaled") << "partners.png" << QSize(300, 300) << "" << QSize(300, 100) << 1;
        QTest::newRow("prepared, then a size")
            << "partners.png" << QSize(60, 20) << "partners.png" << QSize(60, 20) << 1;
        QTest::newRow("round") << "round/logo2.png" << QSize(124, 124) << "" << QSize(124, 124)
                               << 1;
        QTest::newRow("round, prepared")
            << "round/logo2.png" << QSize(248, 248) << "logo2.png" << QSize(248, 248) << 0;
        QTest::newRow("round, no size")
            << "round/logo2.png" << QSize() << "" << QSize(372, 372) << 1;
        QTest::newRow("missing") << "nothing.png" << QSize() << "" << QSize(0, 0) << 1;
        QTest::newRow("up a folder")
            << "../images/partners.png" << QSize() << "../images/partners.png" << QSize(0, 0) << 0;
        QTest::newRow("round, up a folder")
            << "round/../images/logo2.png" << QSize(124, 124) << "" << QSize(0, 0) << 1;
        QTest::newRow("a path") << "/etc/passwd" << QSize() << "" << QSize(0, 0) << 1;
        QTest::newRow("not a picture") << "greening.json" << QSize() << "" << QSize(0, 0) << 1;
    }

    void bundledPicturesReadOnlyFromTheBundle()
    {
        QFETCH(QString, id);
        QFETCH(QSize, requested);
        QFETCH(QString, prepared);
        QFETCH(QSize, expected);
        QFETCH(int, decodedOnRequest);
        if (expected.isEmpty()) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("picture")));
        }
        AssetPictures pictures;
        if (!prepared.isEmpty()) {
            pictures.prepare({prepared}, *QThreadPool::globalInstance());
        }
        QSize size;
        const QImage picture = pictures.requestImage(id, &size, requested);
        QCOMPARE(picture.size(), expected);
        QCOMPARE(size, expected);
        QCOMPARE(pictures.decodedOnRequest(), decodedOnRequest);
        if (!picture.isNull()) {
            // Handed over in a format Qt Quick takes as it is, so no conversion is left for the
            // UI thread, and with the file's own pixels.
            QVERIFY2(picture.format() == QImage::Format_ARGB32_Premultiplied ||
                         picture.format() == QImage::Format_RGB32,
                     qPrintable(QString::number(picture.format())));
            if (!requested.isValid() && !id.startsWith(QLatin1String("round/"))) {
                QImage file(QStringLiteral(":/assets/images/") + id);
                QCOMPARE(picture, file.convertToFormat(picture.format()));
            }
        }
    }

    // The round picture at the screen's resolution: the picture inside the disc, the white disc
    // around it, a shadow that falls further below than above, and nothing in the corners.
    void roundPictureIsTheDiscWithItsShadow_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("1x") << 124;
        QTest::newRow("2x") << 248;
        QTest::newRow("odd") << 155;
    }

    void roundPictureIsTheDiscWithItsShadow()
    {
        QFETCH(int, side);
        const QImage source(QStringLiteral(":/assets/images/logo2.png"));
        QVERIFY(!source.isNull());
        const QImage round = AssetPictures::round(source, side);
        QCOMPARE(round.size(), QSize(side, side));

        const double diameter = side / AssetPictures::roundSide;
        const double radius = diameter / 2;
        const int centre = side / 2;
        const auto alphaAt = [&](double x, double y) {
            return qAlpha(round.pixel(int(x), int(y)));
        };

        // The picture fills the disc: its middle is the source's middle.
        const QColor expected = source.pixelColor(source.width() / 2, source.height() / 2).toRgb();
        const QColor drawn = round.pixelColor(centre, centre).toRgb();
        QVERIFY2(std::abs(drawn.red() - expected.red()) <= 12 &&
                     std::abs(drawn.green() - expected.green()) <= 12 &&
                     std::abs(drawn.blue() - expected.blue()) <= 12,
                 qPrintable(drawn.name() + " against " + expected.name()));
        // Past the disc's edge the shadow shows, stronger below than above.
        const double outside = radius + 0.02 * diameter;
        const int below = alphaAt(centre, centre + outside);
        const int above = alphaAt(centre, centre - outside);
        QVERIFY2(below > 0 && below > above,
                 qPrintable(QStringLiteral("%1 %2").arg(below).arg(above)));
        // The room around the disc is clear at the corners and above.
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1), QPoint(side - 1, side - 1)}) {
            QCOMPARE(qAlpha(round.pixel(corner)), 0);
        }
        QCOMPARE(alphaAt(centre, 0), 0);
    }
};

QTEST_MAIN(BundledPicturesTest)
#include "tst_bundled_pictures.moc"
