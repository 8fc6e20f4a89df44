#include "list_fixture.h"
#include "test_app.h"

#include "screens/list_screen.h"
#include "screens/photo_preview.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace vandrel;
using namespace vandrel::testing;

// Pictures of the list screens for people to look at: loading, empty, and the tiles of every list,
// in every language (Arabic mirrored), at the default width and at 360 px.
class ListGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void shots_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("width");
        for (const char* language : {"en", "tr", "fr", "pt", "ro", "ar"}) {
            QTest::addRow("%s", language) << QString::fromLatin1(language) << 420;
            QTest::addRow("%s, 360", language) << QString::fromLatin1(language) << 360;
        }
    }

    void shots()
    {
        QFETCH(QString, language);
        QFETCH(int, width);
        FixtureTree tree;
        const QList<QColor> colours{Qt::darkGreen,   Qt::darkBlue, Qt::darkRed, Qt::darkYellow,
                                    Qt::darkMagenta, Qt::gray,     Qt::darkCyan};
        for (int i = 0; i < colours.size(); ++i) {
            const QSize size = i % 2 ? QSize(640, 480) : QSize(360, 640);
            tree.write(QStringLiteral("Pictures/holiday_%1.jpg").arg(i),
                       jpegBytes(size, colours[i]));
        }
        for (int i = 0; i < 5; ++i) {
            tree.write(QStringLiteral("Download/reports/report_%1.pdf").arg(i), "x");
        }
        tree.write("Empty/.keep", "");
        for (int i = 0; i < 3; ++i) {
            tree.write(QStringLiteral("Media/clip_%1.mp4").arg(i), "x");
            tree.write(QStringLiteral("Media/song_%1.mp3").arg(i), "x");
            tree.write(QStringLiteral("Media/pack_%1.zip").arg(i), "x");
        }
        // Sparse files: big enough for the big-file lists without writing their bytes.
        for (const char* name : {"Big/film.mp4", "Big/manual.pdf", "Big/backup.zip"}) {
            QFile big(tree.write(QString::fromLatin1(name), "x"));
            QVERIFY(big.resize(qint64(201) * 1024 * 1024));
            tree.age(QString::fromLatin1(name), 200);
        }

        TestApp app;
        app.localization().changeLanguage(language);
        QVERIFY(app.showWindow({width, 860}));

        const QString suffix = width == 360 ? QStringLiteral("_360") : QString();
        const auto shoot = [&](const QString& name) {
            QTRY_VERIFY(windowSettled(app.window()));
            QVERIFY(!saveGalleryShot(app.window(), name + suffix, language).isEmpty());
        };
        const auto waitLoaded = [&] {
            auto* screen = app.navigator().topAs<ListScreenState>();
            QVERIFY(waitFor([&] { return screen && !screen->isLoading(); }));
        };

        PendingSearchService pending;
        app.useSearch(pending);
        app.navigator().push(makeListScreen(app.context(), ListMember::UnusedPhotosScreen));
        shoot("list_loading");
        app.navigator().pop();

        FixedFileSearchService empty({tree.native() / "Empty"}, std::chrono::system_clock::now());
        app.useSearch(empty);
        app.navigator().push(makeListScreen(app.context(), ListMember::InstalledAppsScreenBig));
        waitLoaded();
        shoot("list_empty");
        app.navigator().pop();

        FixedFileSearchService photos({tree.native() / "Pictures"},
                                      std::chrono::system_clock::now());
        app.useSearch(photos);
        app.navigator().push(makeListScreen(app.context(), ListMember::UnusedPhotosScreen));
        waitLoaded();
        auto* screen = app.navigator().topAs<ListScreenState>();
        screen->toggleSelection(0);
        screen->toggleSelection(4);
        QVERIFY(waitFor([&] {
            QQuickItem* photo =
                findItem(findItem(viewOf(app.window(), app.navigator().top()), "tile0"), "photo");
            return photo && photo->property("status").toInt() == 1;
        }));
        shoot("list_photos");
        app.navigator().pop();

        FixedFileSearchService documents({tree.native() / "Download"},
                                         std::chrono::system_clock::now());
        app.useSearch(documents);
        app.navigator().push(makeListScreen(app.context(), ListMember::UnusedFilesScreen));
        waitLoaded();
        app.navigator().topAs<ListScreenState>()->toggleSelection(1);
        shoot("list_documents");
        app.navigator().pop();

        app.navigator().push(makeListScreen(app.context(), ListMember::UnusedAudiosScreen));
        waitLoaded();
        shoot("list_audio_empty");
        app.navigator().pop();

        // The icon tiles of the other lists, one ticked in each.
        const struct {
            ListMember member;
            const char* root;
            const char* shot;
        } others[] = {
            {ListMember::UnusedVideosScreen, "Media", "list_videos"},
            {ListMember::UnusedAudiosScreen, "Media", "list_audio"},
            {ListMember::InstalledAppsScreen, "Media", "list_archives"},
            {ListMember::BigFVideosScreen, "Big", "list_big_videos"},
            {ListMember::BigFilesScreen, "Big", "list_big_documents"},
            {ListMember::InstalledAppsScreenBig, "Big", "list_big_archives"},
        };
        for (const auto& other : others) {
            FixedFileSearchService search({tree.native() / other.root},
                                          std::chrono::system_clock::now());
            app.useSearch(search);
            app.navigator().push(makeListScreen(app.context(), other.member));
            waitLoaded();
            auto* list = app.navigator().topAs<ListScreenState>();
            QVERIFY2(!list->filePaths().isEmpty(), other.shot);
            list->toggleSelection(0);
            shoot(QString::fromLatin1(other.shot));
            app.navigator().pop();
        }
    }

    // The photo page over a photo list, on a phone's width and on the default window.
    void photoPage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("width");
        for (const char* language : {"en", "ar"}) {
            QTest::addRow("%s, 360", language) << QString::fromLatin1(language) << 360;
            QTest::addRow("%s, default", language) << QString::fromLatin1(language) << 0;
        }
    }

    void photoPage()
    {
        QFETCH(QString, language);
        QFETCH(int, width);
        FixtureTree tree;
        // A landscape photo with something to see: sky over sea over sand.
        QImage photo(1600, 1200, QImage::Format_RGB32);
        QPainter painter(&photo);
        painter.fillRect(0, 0, 1600, 600, QColor(0x87, 0xce, 0xeb));
        painter.fillRect(0, 600, 1600, 300, QColor(0x1e, 0x5f, 0x8c));
        painter.fillRect(0, 900, 1600, 300, QColor(0xe8, 0xd2, 0x9c));
        painter.setBrush(QColor(0xff, 0xd7, 0x00));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint(1200, 250), 120, 120);
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "JPEG", 85);
        tree.write("Pictures/IMG_20240512_holiday_beach.jpg", bytes);
        FixedFileSearchService photos({tree.native() / "Pictures"},
                                      std::chrono::system_clock::now());
        TestApp app;
        app.localization().changeLanguage(language);
        app.useSearch(photos);
        QQuickWindow* window = width ? app.showWindow({width, 640}) : app.showWindow();
        QVERIFY(window);
        app.navigator().push(makeListScreen(app.context(), ListMember::UnusedPhotosScreen));
        auto* list = app.navigator().topAs<ListScreenState>();
        QVERIFY(waitFor([&] { return !list->isLoading(); }));
        list->openFile(0);
        auto* page = app.navigator().topAs<PhotoPreviewState>();
        QVERIFY(page);
        QVERIFY(waitFor([&] { return !page->picture().isEmpty() && !page->decoding(); }));
        QTRY_VERIFY(windowSettled(window));
        const QString name =
            width ? QStringLiteral("photo_page_%1").arg(width) : QStringLiteral("photo_page");
        QVERIFY(!saveGalleryShot(window, name, language).isEmpty());
    }
};

QTEST_MAIN(ListGalleryTest)
#include "tst_list_gallery.moc"
