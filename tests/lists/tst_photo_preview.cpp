#include "list_fixture.h"
#include "test_app.h"

#include "app/screen_map.h"
#include "screens/photo_preview.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#endif

using namespace vandrel;
using namespace vandrel::testing;

namespace {

// A JPEG whose frame header claims `claimed` while its data is that of a small picture: decoded
// whole it would take claimed width x height x 4 bytes.
QByteArray jpegClaiming(QSize claimed)
{
    QByteArray bytes = jpegBytes({1200, 900}, Qt::darkBlue);
    const qsizetype frame = bytes.indexOf(QByteArray("\xff\xc0", 2));
    if (frame < 0) {
        return {};
    }
    // Marker, length (2), precision (1), then height and width, big-endian.
    bytes[frame + 5] = char(claimed.height() >> 8);
    bytes[frame + 6] = char(claimed.height() & 0xff);
    bytes[frame + 7] = char(claimed.width() >> 8);
    bytes[frame + 8] = char(claimed.width() & 0xff);
    return bytes;
}

// The photo page for `path`, pushed as a photo list pushes it.
PhotoPreviewState* previewOf(TestApp& app, const QString& path)
{
    navigate(app.context(), intent::PreviewPhoto{FoundFile{nativePath(path), {}, {}}});
    return app.navigator().topAs<PhotoPreviewState>();
}

// Asks `page` for a picture fitting `box` and waits for the decode to end.
bool decodedFor(PhotoPreviewState* page, QSize box)
{
    QSignalSpy decoded(page, &PhotoPreviewState::decoded);
    page->fitTo(box);
    return decoded.wait(10000);
}

#ifdef Q_OS_LINUX
// The most memory this process has held at once, in MB.
long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}
#endif

} // namespace

// The photo page: one picture decoded off the UI thread to fit the window, never at full size.
class PhotoPreviewTest : public QObject {
    Q_OBJECT

private slots:
    void pictureFitsTheBoxItIsDecodedFor_data()
    {
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("phone photo, phone window")
            << QSize(4000, 3000) << 0 << QSize(720, 1280) << QSize(720, 540);
        QTest::newRow("portrait photo, wide window")
            << QSize(1500, 2000) << 0 << QSize(1920, 1080) << QSize(810, 1080);
        QTest::newRow("turned by EXIF: stored wide, shown tall")
            << QSize(2000, 1000) << 6 << QSize(800, 800) << QSize(400, 800);
        QTest::newRow("smaller than the window: as it is")
            << QSize(300, 200) << 0 << QSize(1080, 1920) << QSize(300, 200);
    }

    void pictureFitsTheBoxItIsDecodedFor()
    {
        QFETCH(QSize, photo);
        QFETCH(int, orientation);
        QFETCH(QSize, box);
        QFETCH(QSize, expected);
        FixtureTree tree;
        QByteArray bytes = jpegBytes(photo, Qt::darkCyan);
        if (orientation) {
            bytes = withExifOrientation(bytes, quint16(orientation));
        }
        TestApp app;
        PhotoPreviewState* page = previewOf(app, tree.write("p.jpg", bytes));
        QVERIFY(page);
        QVERIFY(decodedFor(page, box));
        QCOMPARE(page->pictureSize(), expected);
        QVERIFY(!page->picture().isEmpty());
    }

    // Sizes asked while a decode runs are not each decoded: the page ends fitted to the last.
    void onlyTheLatestSizeIsDecodedNext()
    {
        FixtureTree tree;
        TestApp app;
        PhotoPreviewState* page =
            previewOf(app, tree.write("p.jpg", jpegBytes({2000, 1000}, Qt::darkRed)));
        QSignalSpy pictures(page, &PhotoPreviewState::pictureChanged);
        QSignalSpy decoded(page, &PhotoPreviewState::decoded);
        page->fitTo({1000, 1000});
        page->fitTo({600, 600});
        page->fitTo({400, 400});
        QVERIFY(decoded.wait(10000));
        QCOMPARE(page->pictureSize(), QSize(400, 200));
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(decoded.size(), 1);
    }

    // A photo whose header claims 12000 x 9000 (430 MB decoded whole) costs what its fitted
    // picture does.
    void hugePhotoIsNeverDecodedWhole()
    {
        FixtureTree tree;
        const QString path = tree.write("huge.jpg", jpegClaiming({12000, 9000}));
        QCOMPARE(QImageReader(path).size(), QSize(12000, 9000));
        TestApp app;
        PhotoPreviewState* page = previewOf(app, path);
#ifdef Q_OS_LINUX
        const long before = peakMegabytes();
#endif
        QVERIFY(decodedFor(page, {1080, 1920}));
        QCOMPARE(page->pictureSize(), QSize(1080, 810));
#ifdef Q_OS_LINUX
        const long grown = peakMegabytes() - before;
        QVERIFY2(grown < 100, qPrintable(QString::number(grown) + " MB"));
#endif
    }

    // Files that are no readable picture end their decode at once with no picture: the page
    // shows the name alone, as the grid shows an empty tile.
    void hostileFilesGiveTheNameAlone()
    {
        FixtureTree tree;
        const QStringList paths = unreadablePictures(tree);
        QVERIFY(!paths.isEmpty());
        TestApp app;
        QQuickWindow* window = app.showWindow({360, 640});
        QVERIFY(window);
        for (const QString& path : paths) {
            PhotoPreviewState* page = previewOf(app, path);
            QVERIFY(page);
            // The view asks for its own size as soon as it shows.
            QVERIFY2(waitFor([&] { return app.settledOn(page) && !page->decoding(); }),
                     qPrintable(path));
            QVERIFY2(page->picture().isEmpty(), qPrintable(path));
            QCOMPARE(page->fileName(), QFileInfo(path).fileName());
            QQuickItem* name = findItem(app.topView(), "previewName");
            QVERIFY(name && name->isVisible());
            QCOMPARE(name->property("text").toString(), QFileInfo(path).fileName());
            app.context().back();
            QVERIFY(waitFor([&] { return app.navigator().topAs<PhotoPreviewState>() == nullptr; }));
        }
    }

    // In a window, the view asks for its own size in device pixels: the picture is no larger.
    void viewDecodesAtTheWindowSize()
    {
        FixtureTree tree;
        const QString path = tree.write("p.jpg", jpegBytes({4000, 3000}, Qt::darkGreen));
        TestApp app;
        QQuickWindow* window = app.showWindow({360, 640});
        QVERIFY(window);
        PhotoPreviewState* page = previewOf(app, path);
        QVERIFY(waitFor([&] { return !page->picture().isEmpty() && !page->decoding(); }));
        const QSize device = (QSizeF(window->size()) * window->devicePixelRatio()).toSize();
        QCOMPARE(page->pictureSize(), QSize(device.width(), device.width() * 3 / 4));
        QQuickItem* picture = findItem(app.topView(), "previewPicture");
        QVERIFY(waitFor([&] { return picture->property("status").toInt() == 1; }));
        QCOMPARE(picture->property("sourceSize").toSize(), page->pictureSize());

        // A larger window gets a larger picture.
        window->resize(720, 1280);
        QVERIFY(waitFor([&] { return page->pictureSize().width() == 720; }));
    }
};

QTEST_MAIN(PhotoPreviewTest)
#include "tst_photo_preview.moc"
