#include "list_fixture.h"
#include "test_app.h"

#include "app/path_text.h"
#include "screens/list_screen.h"
#include "screens/photo_thumbnails.h"
#include "search/offline_files.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <chrono>

#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#include <unistd.h>
#endif

using namespace vandrel;
using namespace vandrel::testing;

namespace {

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

// Opens the photo list on `app` over `search` and waits for its result; null when it never came.
ListScreenState* openPhotoList(TestApp& app, FixedFileSearchService& search)
{
    app.useSearch(search);
    if (!app.showWindow()) {
        return nullptr;
    }
    app.navigator().push(makeListScreen(app.context(), ListMember::UnusedPhotosScreen));
    auto* screen = app.navigator().topAs<ListScreenState>();
    return waitFor([&] { return !screen->isLoading(); }) ? screen : nullptr;
}

// Photos whose data, by their names, is in the cloud or on remote storage; the others are here.
std::optional<std::uint32_t> fakeAttributes(const std::filesystem::path& path)
{
    const std::string name = path.filename().string();
    if (name.starts_with("online-only")) {
        return 0x400 | 0x200 | kAttributeRecallOnDataAccess; // reparse point, sparse
    }
    if (name.starts_with("recall-on-open")) {
        return kAttributeRecallOnOpen;
    }
    if (name.starts_with("offline")) {
        return kAttributeOffline;
    }
    return 0x20; // archive
}

#ifdef Q_OS_LINUX
// The names of the files in `folder` that anything opens while it watches (inotify: every open,
// whoever makes it, for reading or not).
class OpenWatch {
public:
    explicit OpenWatch(const QString& folder)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          m_watch(::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN))
    {
    }
    ~OpenWatch() { ::close(m_fd); }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool watching() const { return m_fd >= 0 && m_watch >= 0; }
    QStringList opened()
    {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t length; (length = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && !m_opened.contains(QString::fromUtf8(event->name))) {
                    m_opened << QString::fromUtf8(event->name);
                }
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return m_opened;
    }

private:
    int m_fd;
    int m_watch;
    QStringList m_opened;
};
#endif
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
        ThumbnailDecoders decoders;
        PhotoThumbnails provider(decoders);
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
        const QStringList paths = unreadablePictures(tree);
        QVERIFY(!paths.isEmpty());
        // The canvas's header is read as such: refused by the allocation limit before anything
        // is allocated, however small the tile.
        QCOMPARE(QImageReader(tree.root() + "/bomb.png").size(), QSize(60000, 60000));

        for (const QString& path : paths) {
            const auto image = decodeWithin(path, {120, 120});
            QVERIFY2(image, qPrintable(path + " blocked"));
            QVERIFY2(image->isNull(), qPrintable(path));
        }
    }

    // Tiles that ask and then give up while their photos are being decoded, because their page
    // went, end cleanly: a cancelled response still finishes (the view deletes it only then), a
    // dropped one is never written to. The sanitized run sees a write to a dropped one.
    void requestsCancelledOrDroppedMidDecode_data()
    {
        QTest::addColumn<bool>("drop");
        QTest::newRow("cancelled") << false;
        QTest::newRow("dropped") << true;
    }

    void requestsCancelledOrDroppedMidDecode()
    {
        QFETCH(bool, drop);
        FixtureTree tree;
        const int screen = 434343;
        // Two decode at once and two wait.
        const QByteArray photo = jpegBytes(QSize(3000, 2000), Qt::darkCyan);
        std::vector<FoundFile> files;
        for (int i = 0; i < 4; ++i) {
            const QString path = tree.write(QStringLiteral("p%1.jpg").arg(i), photo);
            files.push_back(FoundFile{nativePath(path), {}});
        }
        PhotoThumbnails::publish(screen, files);
        {
            ThumbnailDecoders decoders;
            PhotoThumbnails provider(decoders);
            std::vector<std::unique_ptr<QQuickImageResponse>> responses;
            std::vector<std::unique_ptr<QSignalSpy>> finished;
            for (std::size_t i = 0; i < files.size(); ++i) {
                responses.emplace_back(provider.requestImageResponse(
                    QStringLiteral("%1/%2").arg(screen).arg(i), QSize(64, 64)));
                finished.push_back(std::make_unique<QSignalSpy>(responses.back().get(),
                                                                &QQuickImageResponse::finished));
            }
            // The page goes: its tiles give up and its files are forgotten, decodes under way.
            for (auto& response : responses) {
                if (drop) {
                    response.reset();
                } else {
                    response->cancel();
                }
            }
            PhotoThumbnails::forget(screen);
            if (!drop) {
                for (std::size_t i = 0; i < responses.size(); ++i) {
                    QVERIFY(waitFor([&] { return finished[i]->count() == 1; }));
                    const std::unique_ptr<QQuickTextureFactory> texture(
                        responses[i]->textureFactory());
                    // Cancelled before its decode or after it: no picture, or the whole tile.
                    const QImage image = texture ? texture->image() : QImage();
                    QVERIFY(image.isNull() || image.size() == QSize(64, 42));
                }
            }
        } // the pool waits for the decodes under way to end
        QCoreApplication::processEvents();
    }

    // Shutting down while tiles decode. Qt Quick makes each answer on its image thread and
    // deletes it there once it has finished; an answer still pending when that thread ends is
    // never deleted. finish() returns once every answer handed out is gone, reports the ones
    // that are not, and nothing is decoded after it.
    void finishWaitsForEveryAnswerToGo()
    {
        FixtureTree tree;
        const int screen = 454545;
        const QByteArray photo = jpegBytes(QSize(3000, 2000), Qt::darkMagenta);
        std::vector<FoundFile> files;
        for (int i = 0; i < 12; ++i) {
            files.push_back(
                FoundFile{nativePath(tree.write(QStringLiteral("p%1.jpg").arg(i), photo)), {}});
        }
        PhotoThumbnails::publish(screen, files);
        const auto idOf = [&](std::size_t i) { return QStringLiteral("%1/%2").arg(screen).arg(i); };

        QThread imageThread;
        imageThread.start();
        QObject onImageThread;
        onImageThread.moveToThread(&imageThread);
        ThumbnailDecoders decoders;
        PhotoThumbnails provider(decoders);
        std::atomic<int> finishedCount = 0;
        QMetaObject::invokeMethod(
            &onImageThread,
            [&] {
                for (std::size_t i = 0; i < files.size(); ++i) {
                    QQuickImageResponse* response =
                        provider.requestImageResponse(idOf(i), {64, 64});
                    QObject::connect(response, &QQuickImageResponse::finished, response,
                                     [&, response] {
                                         ++finishedCount;
                                         response->deleteLater();
                                     });
                }
            },
            Qt::BlockingQueuedConnection);
        QVERIFY(decoders.finish(std::chrono::seconds(30)));
        QCOMPARE(finishedCount.load(), int(files.size()));
        QCOMPARE(decoders.pendingResponses(), 0);
        imageThread.quit();
        QVERIFY(imageThread.wait(30000));

        // An answer asked for afterwards still finishes, with no picture; while it is kept,
        // finish() says so.
        std::unique_ptr<QQuickImageResponse> late(provider.requestImageResponse(idOf(0), {64, 64}));
        QSignalSpy lateFinished(late.get(), &QQuickImageResponse::finished);
        QVERIFY(lateFinished.wait(30000));
        const std::unique_ptr<QQuickTextureFactory> texture(late->textureFactory());
        QVERIFY(!texture || texture->image().isNull());
        QVERIFY(!decoders.finish(std::chrono::milliseconds(20)));
        QCOMPARE(decoders.pendingResponses(), 1);
        late.reset();
        QVERIFY(decoders.finish(std::chrono::milliseconds(0)));
        PhotoThumbnails::forget(screen);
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
        ListScreenState* screen = openPhotoList(app, search);
        QVERIFY(screen);
        QCOMPARE(screen->filePaths().size(), 3);
        QVERIFY(waitFor([&] {
            return findItem(viewOf(app.window(), app.navigator().top()), "tile2") != nullptr;
        }));

        // Shown paths use the platform's separators throughout (backslashes on Windows).
        const auto indexOf = [&](const QString& name) {
            return int(screen->filePaths().indexOf(
                QDir::toNativeSeparators(tree.root() + "/Pictures/" + name)));
        };
        for (const char* name : {"good.jpg", "corrupt.jpg", "pic.jpg"}) {
            QVERIFY2(indexOf(name) >= 0, qPrintable(screen->filePaths().join(", ")));
        }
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

    // Photos whose data is not on the disk would be downloaded to draw their tiles: the list
    // shows them with an empty picture area and never opens them; a local photo beside them is
    // opened and drawn as usual.
    void placeholderPhotosAreNeverOpened()
    {
#ifndef Q_OS_LINUX
        QSKIP("watching for opens needs inotify");
#else
        FixtureTree tree;
        const QStringList placeholders{"online-only.jpg", "recall-on-open.png", "offline.jpeg"};
        for (const QString& name : placeholders) {
            tree.write("Pictures/" + name, jpegBytes({64, 48}, Qt::blue));
        }
        tree.write("Pictures/local.jpg", jpegBytes({64, 48}, Qt::darkGreen));
        FixedFileSearchService search({tree.native() / "Pictures"},
                                      std::chrono::system_clock::now());
        OpenWatch watch(tree.root() + "/Pictures");
        QVERIFY(watch.watching());

        TestApp app({.fileAttributes = &fakeAttributes});
        ListScreenState* screen = openPhotoList(app, search);
        QVERIFY(screen);
        QCOMPARE(screen->filePaths().size(), 4);

        const auto photoAt = [&](int index) {
            return findItem(findItem(viewOf(app.window(), app.navigator().top()),
                                     "tile" + QString::number(index)),
                            "photo");
        };
        enum { Ready = 1, Loading = 2 };
        QVERIFY(waitFor([&] {
            for (int i = 0; i < 4; ++i) {
                QQuickItem* photo = photoAt(i);
                if (!photo || photo->property("status").toInt() == Loading) {
                    return false;
                }
            }
            return true;
        }));
        for (int i = 0; i < 4; ++i) {
            const QString name = screen->caption(i);
            const bool local = name == "local.jpg";
            QCOMPARE(photoAt(i)->property("status").toInt() == Ready, local);
            QCOMPARE(photoAt(i)->property("implicitWidth").toReal() > 0, local);
        }
        QVERIFY(waitFor([&] { return watch.opened().contains("local.jpg"); }));
        for (const QString& name : placeholders) {
            QVERIFY2(!watch.opened().contains(name), qPrintable(name + " was opened"));
        }
#endif
    }
};

QTEST_MAIN(PhotoTilesTest)
#include "tst_photo_tiles.moc"
