#include "list_fixture.h"
#include "test_app.h"

#include "app/path_text.h"
#include "screens/list_screen.h"
#include "screens/photo_thumbnails.h"

#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace vandrel;
using namespace vandrel::testing;

namespace {

// A FIFO named like a photo: opening it for reading would block. Windows has no FIFOs; an empty
// file is the nearest thing that is not a picture.
bool makeFifo(const QString& path)
{
#ifdef _WIN32
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
#else
    return ::mkfifo(path.toLocal8Bit().constData(), 0600) == 0;
#endif
}

// Decodes on a worker so a decode that blocks fails the test instead of hanging it.
std::optional<QImage> decodeWithin(const QString& path, QSize box, int ms = 3000)
{
    QFuture<QImage> future =
        QtConcurrent::run([p = nativePath(path), box] { return decodeThumbnail(p, box); });
    if (!QTest::qWaitFor([&future] { return future.isFinished(); }, ms)) {
        return std::nullopt;
    }
    return future.result();
}

// Asks the provider for `id` as a tile would and waits for the answer; null when none came.
QImage requestThumbnail(PhotoThumbnails& provider, const QString& id)
{
    const std::unique_ptr<QQuickImageResponse> response(
        provider.requestImageResponse(id, QSize(32, 32)));
    QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
    if (!finished.wait(3000)) {
        return {};
    }
    const std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
    return texture ? texture->image() : QImage();
}
} // namespace

class PhotoTilesTest : public QObject {
    Q_OBJECT

private slots:
    void decodesAtTileSize_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("wide, scaled down")
            << QSize(400, 300) << 0 << QSize(100, 100) << QSize(100, 75);
        QTest::newRow("tall, scaled down")
            << QSize(300, 600) << 0 << QSize(100, 100) << QSize(50, 100);
        QTest::newRow("small, never enlarged")
            << QSize(50, 40) << 0 << QSize(100, 100) << QSize(50, 40);
        QTest::newRow("EXIF turned: stored wide, shown tall")
            << QSize(400, 200) << 6 << QSize(100, 100) << QSize(50, 100);
        QTest::newRow("large photo")
            << QSize(4000, 3000) << 0 << QSize(160, 160) << QSize(160, 120);
    }

    void decodesAtTileSize()
    {
        QFETCH(QSize, source);
        QFETCH(int, orientation);
        QFETCH(QSize, box);
        QFETCH(QSize, expected);
        FixtureTree tree;
        QByteArray bytes = jpegBytes(source, Qt::darkCyan);
        if (orientation) {
            bytes = withExifOrientation(bytes, quint16(orientation));
        }
        const auto image = decodeWithin(tree.write("p.jpg", bytes), box);
        QVERIFY(image);
        QCOMPARE(image->size(), expected);
    }

    // A tile's id names a screen and a row of its published list. Any other text, a row past the
    // end or a screen that has forgotten its files gives no picture, never another file's.
    void thumbnailIdsResolveOnlyWhilePublished()
    {
        FixtureTree tree;
        const QString photo = tree.write("p.jpg", jpegBytes(QSize(64, 48), Qt::darkCyan));
        const int screen = 424242;
        PhotoThumbnails::publish(screen, {FoundFile{nativePath(photo), {}}});
        PhotoThumbnails provider;
        const QString prefix = QStringLiteral("image://") +
                               QLatin1String(PhotoThumbnails::providerId) + QLatin1Char('/');
        const QString id = PhotoThumbnails::url(screen, 0).toString();
        QVERIFY(id.startsWith(prefix));
        QVERIFY(!requestThumbnail(provider, id.mid(prefix.size())).isNull());

        const QString s = QString::number(screen);
        const QStringList bad{
            s + "/1", s + "/-1", s + "/x", s, s + "/0/0", "x/0", QString::number(screen + 1) + "/0",
            ""};
        for (const QString& id : bad) {
            QVERIFY2(requestThumbnail(provider, id).isNull(), qPrintable(id));
        }

        PhotoThumbnails::forget(screen);
        QVERIFY(requestThumbnail(provider, s + "/0").isNull());
    }

    void unreadablePicturesGiveNoImageAndNoHang()
    {
        FixtureTree tree;
        const QString corrupt = tree.write("corrupt.jpg", QByteArray(5000, '\x5a'));
        const QString truncated = tree.write("cut.jpg", jpegBytes({300, 200}, Qt::red).left(200));
        const QString empty = tree.write("empty.jpg", {});
        const QString fifo = tree.root() + "/pic.jpg";
        QVERIFY(makeFifo(fifo));
        const QString folder = tree.root() + "/album.jpg";
        QVERIFY(QDir().mkpath(folder));
        // A huge canvas in a small file: refused by the allocation limit, not decoded.
        QImage huge(20000, 20000, QImage::Format_Mono);
        huge.fill(0);
        const QString bomb = tree.root() + "/bomb.png";
        QVERIFY(huge.save(bomb));

        for (const QString& path :
             {corrupt, truncated, empty, fifo, folder, tree.root() + "/gone.jpg"}) {
            const auto image = decodeWithin(path, {120, 120});
            QVERIFY2(image, qPrintable(path + " blocked"));
            QVERIFY2(image->isNull(), qPrintable(path));
        }
        // The limit refuses the full canvas; a decode at tile size may still work, but never
        // allocates the whole picture.
        const auto scaled = decodeWithin(bomb, {120, 120});
        QVERIFY(scaled);
        QVERIFY(scaled->isNull() || scaled->width() <= 120);
    }

    // A photo list holding a FIFO named pic.jpg, a corrupt photo and a good one: the good tile
    // shows its picture, the others stay empty, and the screen keeps working.
    void photoListWithBadEntries()
    {
        FixtureTree tree;
        tree.write("Pictures/good.jpg", jpegBytes({640, 480}, Qt::darkGreen));
        tree.write("Pictures/corrupt.jpg", QByteArray(3000, '\x11'));
        const QString fifo = tree.root() + "/Pictures/pic.jpg";
        QVERIFY(makeFifo(fifo));
        tree.age("Pictures/pic.jpg", 200);
        FixedFileSearchService search({tree.native() / "Pictures"},
                                      std::chrono::system_clock::now());

        TestApp app;
        app.context().search = &search;
        QVERIFY(app.showWindow());
        app.navigator().push(makeListScreen(app.context(), ListMember::UnusedPhotosScreen));
        auto* screen = app.navigator().topAs<ListScreenState>();
        QVERIFY(waitFor([&] { return !screen->isLoading(); }));
        QCOMPARE(screen->filePaths().size(), 3);
        QVERIFY(waitFor([&] {
            return findItem(viewOf(app.window(), app.navigator().top()), "tile2") != nullptr;
        }));

        // Shown paths use the platform's separators throughout (backslashes on Windows).
        const auto indexOf = [&](const QString& name) {
            return int(screen->filePaths().indexOf(
                QDir::toNativeSeparators(tree.root() + "/Pictures/" + name)));
        };
        for (const char* name : {"good.jpg", "corrupt.jpg", "pic.jpg"})
            QVERIFY2(indexOf(name) >= 0, qPrintable(screen->filePaths().join(", ")));
        const auto photoOf = [&](const QString& name) -> QQuickItem* {
            return findItem(findItem(viewOf(app.window(), app.navigator().top()),
                                     "tile" + QString::number(indexOf(name))),
                            "photo");
        };
        enum { Ready = 1, Loading = 2, Error = 3 };
        const auto status = [&](const QString& name) {
            QQuickItem* image = photoOf(name);
            return image ? image->property("status").toInt() : int(Loading);
        };
        QVERIFY(waitFor([&] {
            return status("good.jpg") == Ready && status("pic.jpg") != Loading &&
                   status("corrupt.jpg") != Loading;
        }));
        QVERIFY(photoOf("good.jpg")->property("implicitWidth").toReal() > 0);
        QCOMPARE(photoOf("pic.jpg")->property("implicitWidth").toReal(), 0.0);
        QCOMPARE(photoOf("corrupt.jpg")->property("implicitWidth").toReal(), 0.0);
        // Photos: the caption is the file name alone.
        QCOMPARE(screen->caption(indexOf("pic.jpg")), QStringLiteral("pic.jpg"));
        screen->toggleSelection(0);
        QCOMPARE(screen->selectedCount(), 1);
    }
};

QTEST_MAIN(PhotoTilesTest)
#include "tst_photo_tiles.moc"
