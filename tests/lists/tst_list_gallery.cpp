#include "list_fixture.h"
#include "test_app.h"

#include "screens/list_screen.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace vandrel;
using namespace vandrel::testing;

// Pictures of the list screens for people to look at: loading, empty, photo tiles and icon tiles,
// in English and in Arabic (mirrored).
class ListGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void shots_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        QTest::newRow("ar") << QStringLiteral("ar");
    }

    void shots()
    {
        QFETCH(QString, language);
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

        TestApp app;
        app.localization().changeLanguage(language);
        QVERIFY(app.showWindow());

        const auto shoot = [&](const QString& name) {
            QTRY_VERIFY(windowSettled(app.window()));
            QVERIFY(!saveGalleryShot(app.window(), name, language).isEmpty());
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
    }
};

QTEST_MAIN(ListGalleryTest)
#include "tst_list_gallery.moc"
