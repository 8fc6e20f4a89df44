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
    // for is met keeping the proportions.
    void bundledPicturesReadOnlyFromTheBundle_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<bool>("prepared");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("whole") << "partners.png" << QSize() << false << QSize(600, 200);
        QTest::newRow("prepared") << "partners.png" << QSize() << true << QSize(600, 200);
        QTest::newRow("scaled") << "partners.png" << QSize(300, 300) << false << QSize(300, 100);
        QTest::newRow("prepared, then a size")
            << "partners.png" << QSize(60, 20) << true << QSize(60, 20);
        QTest::newRow("missing") << "nothing.png" << QSize() << false << QSize(0, 0);
        QTest::newRow("up a folder") << "../images/partners.png" << QSize() << true << QSize(0, 0);
        QTest::newRow("a path") << "/etc/passwd" << QSize() << false << QSize(0, 0);
        QTest::newRow("not a picture") << "greening.json" << QSize() << false << QSize(0, 0);
    }

    void bundledPicturesReadOnlyFromTheBundle()
    {
        QFETCH(QString, id);
        QFETCH(QSize, requested);
        QFETCH(bool, prepared);
        QFETCH(QSize, expected);
        if (expected.isEmpty()) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("picture")));
        }
        AssetPictures pictures;
        if (prepared) {
            pictures.prepare({id}, *QThreadPool::globalInstance());
        }
        QSize size;
        const QImage picture = pictures.requestImage(id, &size, requested);
        QCOMPARE(picture.size(), expected);
        QCOMPARE(size, expected);
        QCOMPARE(pictures.decodedOnRequest(), prepared && !requested.isValid() ? 0 : 1);
        if (!picture.isNull()) {
            // Handed over in a format Qt Quick takes as it is, so no conversion is left for the
            // UI thread, and with the file's own pixels.
            QVERIFY2(picture.format() == QImage::Format_ARGB32_Premultiplied ||
                         picture.format() == QImage::Format_RGB32,
                     qPrintable(QString::number(picture.format())));
            if (!requested.isValid()) {
                QImage file(QStringLiteral(":/assets/images/") + id);
                QCOMPARE(picture, file.convertToFormat(picture.format()));
            }
        }
    }
};

QTEST_MAIN(BundledPicturesTest)
#include "tst_bundled_pictures.moc"
