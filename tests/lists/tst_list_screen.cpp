#include "list_fixture.h"
#include "state_access.h"
#include "test_app.h"

#include "app/path_text.h"
#include "screens/list_screen.h"
#include "screens/third_screen_clear.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <map>

using namespace vandrel;
using namespace vandrel::testing;

Q_DECLARE_METATYPE(vandrel::ListMember)
Q_DECLARE_METATYPE(vandrel::OsKind)
Q_DECLARE_METATYPE(vandrel::Permission)

namespace {

std::vector<std::filesystem::path> pathsOf(const std::vector<FoundFile>& files)
{
    std::vector<std::filesystem::path> out;
    for (const FoundFile& file : files) {
        out.push_back(file.path);
    }
    return out;
}

// Same files in the same order, each with the identities it was listed with.
bool sameFiles(const std::vector<FoundFile>& got, const std::vector<FoundFile>& expected)
{
    return std::equal(got.begin(), got.end(), expected.begin(), expected.end(),
                      [](const FoundFile& a, const FoundFile& b) {
                          return a.path == b.path && a.identity == b.identity &&
                                 sameFolder(a.parent, b.parent);
                      });
}

ListScreenState* pushList(TestApp& app, ListMember member)
{
    app.navigator().push(makeListScreen(app.context(), member));
    return app.navigator().topAs<ListScreenState>();
}

// Shows the window of `app`, searching with `search`, and pushes `member`'s list screen; the
// screen once its view is there, or null.
ListScreenState* showList(TestApp& app, const FileSearchService& search, ListMember member)
{
    app.useSearch(search);
    if (!app.showWindow()) {
        return nullptr;
    }
    ListScreenState* screen = pushList(app, member);
    return waitFor([&] { return viewOf(app.window(), screen) != nullptr; }) ? screen : nullptr;
}

// The list view's look table and grid arithmetic, asked of the QML singleton that holds them.
class ListLooksProbe {
public:
    ListLooksProbe()
    {
        m_engine.addImportPath(QStringLiteral(":/"));
        QQmlComponent component(&m_engine);
        component.setData(R"(import QtQml
import Vandrel
QtObject {
    function hasLook(category) { return ListLooks.of(category) !== undefined }
    function columns(width, widest, gap) {
        return ListLooks.columns(width, { widestTile: widest, columnGap: gap })
    }
    function tileSize(width, widest, gap) {
        return ListLooks.tileSize(width, { widestTile: widest, columnGap: gap })
    }
})",
                          QUrl());
        m_probe.reset(component.create());
        if (!m_probe) {
            qWarning() << component.errors();
        }
    }

    bool hasLook(const QString& category) { return call("hasLook", {category}).toBool(); }
    int columns(double width, int widest, int gap)
    {
        return call("columns", {width, widest, gap}).toInt();
    }
    double tileSize(double width, int widest, int gap)
    {
        return call("tileSize", {width, widest, gap}).toDouble();
    }

private:
    QVariant call(const char* function, const QVariantList& args)
    {
        QVariant result;
        if (!m_probe) {
            return result;
        }
        const QVariant a = args.value(0), b = args.value(1), c = args.value(2);
        if (args.size() == 1) {
            QMetaObject::invokeMethod(m_probe.get(), function, Q_RETURN_ARG(QVariant, result),
                                      Q_ARG(QVariant, a));
        } else {
            QMetaObject::invokeMethod(m_probe.get(), function, Q_RETURN_ARG(QVariant, result),
                                      Q_ARG(QVariant, a), Q_ARG(QVariant, b), Q_ARG(QVariant, c));
        }
        return result;
    }

    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_probe;
};

} // namespace

class ListScreenTest : public QObject {
    Q_OBJECT

private slots:
    // What the member table cannot show by itself: each row sits at its member's place, hands
    // the ticks to the clearing list of the kind its search finds, shows photo tiles exactly
    // for photos, shows a category of its own that the view has a look for, has a title in
    // every language, and opens as a fresh screen (spinner, nothing ticked).
    void membersAgreeWithTheirSearches()
    {
        using enum Category;
        using enum HandOverList;
        const std::map<Category, HandOverList> listOfKind{
            {Photos, SelectedPhotos},       {Videos, SelectedVideos},
            {BigVideos, SelectedVideos},    {Audio, SelectedAudios},
            {Documents, SelectedDocuments}, {BigDocuments, SelectedDocuments},
            {Archives, SelectedDocuments},  {BigArchives, SelectedDocuments},
        };
        TestApp app;
        ListLooksProbe looks;
        QStringList names;
        for (const ListMember member :
             {ListMember::UnusedPhotosScreen, ListMember::UnusedVideosScreen,
              ListMember::UnusedAudiosScreen, ListMember::UnusedFilesScreen,
              ListMember::InstalledAppsScreen, ListMember::InstalledAppsScreenBig,
              ListMember::BigFilesScreen, ListMember::BigFVideosScreen}) {
            const ListMemberInfo& info = listMemberInfo(member);
            auto screen = makeListScreen(app.context(), member);
            const QString name = screen->category();
            QVERIFY2(info.member == member, qPrintable(name));
            QVERIFY2(looks.hasLook(name), qPrintable(name));
            QCOMPARE(info.handOver, listOfKind.at(info.holds));
            QCOMPARE(screen->photoTiles(), info.holds == Photos);
            QVERIFY2(!names.contains(name), qPrintable(name));
            names.append(name);
            for (const QString& language : app.localization().languages()) {
                app.localization().changeLanguage(language);
                QVERIFY2(app.localization().text(screen->titleKey()) != screen->titleKey(),
                         qPrintable(name + " " + language));
            }
            QVERIFY(screen->isLoading());
            QCOMPARE(screen->selectedCount(), 0);
        }
    }

    void gridColumns_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("widest");
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("tile");
        QTest::newRow("phone, photos") << 404.0 << 150 << 8 << 3 << (404.0 - 16) / 3;
        QTest::newRow("phone, big files") << 396.0 << 200 << 8 << 2 << 194.0;
        QTest::newRow("exactly one cell") << 158.0 << 150 << 8 << 1 << 158.0;
        QTest::newRow("just over one cell") << 158.5 << 150 << 8 << 2 << 75.25;
        QTest::newRow("narrow") << 40.0 << 150 << 10 << 1 << 40.0;
        QTest::newRow("no width") << 0.0 << 150 << 10 << 1 << 0.0;
        QTest::newRow("desktop, videos") << 1904.0 << 150 << 10 << 12 << (1904.0 - 110) / 12;
    }

    void gridColumns()
    {
        QFETCH(double, width);
        QFETCH(int, widest);
        QFETCH(int, gap);
        QFETCH(int, columns);
        QFETCH(double, tile);
        ListLooksProbe looks;
        QCOMPARE(looks.columns(width, widest, gap), columns);
        QCOMPARE(looks.tileSize(width, widest, gap), tile);
    }

    // The screen shows exactly what the search core finds, in its order, and ticks hand over
    // native paths and identities in result order.
    void realSearchFeedsTheListAndHandsOverInResultOrder()
    {
        FixtureTree tree;
        for (int i = 0; i < 12; ++i) {
            tree.write(QStringLiteral("Downloads/sub%1/report%2.pdf").arg(i % 3).arg(i), "x", 200);
        }
        tree.write(QStringLiteral("Downloads/fresh.pdf"), "x", 10);
        tree.write(QStringLiteral("Downloads/notes.txt"), "x", 400);
        const auto now = std::chrono::system_clock::now();
        FixedFileSearchService search({tree.native() / "Downloads"}, now);
        const SearchResult expected =
            searchFiles(Category::Documents, {tree.native() / "Downloads"}, now);
        QCOMPARE(expected.files.size(), std::size_t(12));

        TestApp app;
        app.useSearch(search);
        auto owned = makeListScreen(app.context(), ListMember::UnusedFilesScreen);
        ListScreenState* screen = owned.get();
        QSignalSpy finished(screen, &ListScreenState::searchFinished);
        app.navigator().push(std::move(owned));
        QVERIFY(finished.count() == 1 || finished.wait(5000));
        QVERIFY(!screen->isLoading());
        QCOMPARE(pathsOf(StateAccess::files(*screen)), pathsOf(expected.files));
        QCOMPARE(screen->filePaths().size(), 12);
        QCOMPARE(screen->filePaths().at(0), displayText(expected.files[0].path));
        QCOMPARE(screen->tiles()->rowCount(), 12);
        // Documents: the caption is the full path.
        QCOMPARE(screen->caption(3), screen->filePaths().at(3));

        for (int i : {5, 2, 9, 7, 7}) {
            screen->toggleSelection(i);
        }
        QCOMPARE(screen->selectedCount(), 3);
        const std::vector<FoundFile> ticked{expected.files[2], expected.files[5],
                                            expected.files[9]};
        const auto lists = StateAccess::handOver(*screen);
        QVERIFY(lists[0].empty() && lists[1].empty() && lists[2].empty()); // audios, photos, videos
        QVERIFY(sameFiles(lists[3], ticked));
        // The clearing screen holds exactly those files, nothing more, in the same order.
        screen->clearSelected();
        auto* clearing = app.navigator().topAs<ThirdPageClearState>();
        QVERIFY(clearing);
        QCOMPARE(pathsOf(StateAccess::combinedList(*clearing)), pathsOf(ticked));
        QVERIFY(sameFiles(StateAccess::combinedList(*clearing), ticked));
        // Back from the clearing screen: same result and ticks, no new search.
        app.navigator().pop();
        QCOMPARE(app.navigator().topAs<ListScreenState>(), screen);
        QCOMPARE(screen->selectedCount(), 3);
        QCOMPARE(finished.count(), 1);
    }

    // The CLEAR label keeps the catalogue texts whole, spaces included (the Arabic
    // `doc_selected` ends with one).
    void clearButtonLines_data()
    {
        QTest::addColumn<bool>("twoLines");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("clear");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("one line") << false << 3 << "CLEAR"
                                  << "documents selected"
                                  << QStringList{"CLEAR (3) documents selected"};
        QTest::newRow("two lines")
            << true << 3 << "CLEAR"
            << "documents selected" << QStringList{"CLEAR", "3 documents selected"};
        QTest::newRow("none ticked") << false << 0 << "Temizle"
                                     << "dosya seçildi" << QStringList{"Temizle (0) dosya seçildi"};
        QTest::newRow("Arabic, two lines")
            << true << 1234 << QString::fromUtf8("حذف") << QString::fromUtf8("المستندات المختارة ")
            << QStringList{QString::fromUtf8("حذف"), QString::fromUtf8("1234 المستندات المختارة ")};
    }
    void clearButtonLines()
    {
        QFETCH(bool, twoLines);
        QFETCH(int, count);
        QFETCH(QString, clear);
        QFETCH(QString, selected);
        QFETCH(QStringList, lines);
        QCOMPARE(vandrel::clearButtonLines(twoLines, count, clear, selected), lines);
    }

    void clearWithNothingTickedDoesNothing()
    {
        FixtureTree tree;
        FixedFileSearchService search({tree.native()}, std::chrono::system_clock::now());
        TestApp app;
        app.useSearch(search);
        ListScreenState* screen = pushList(app, ListMember::UnusedAudiosScreen);
        QVERIFY(waitFor([&] { return !screen->isLoading(); }));
        QVERIFY(screen->filePaths().isEmpty());
        screen->toggleSelectAll();
        QCOMPARE(screen->selectedCount(), 0);
        const int depth = app.navigator().depth();
        screen->clearSelected();
        QCOMPARE(app.navigator().depth(), depth);
    }

    void selectAllWhileLoadingTicksTheResult()
    {
        PendingSearchService search;
        TestApp app;
        app.useSearch(search);
        ListScreenState* screen = pushList(app, ListMember::UnusedVideosScreen);
        QCOMPARE(search.starts, 1);
        QCOMPARE(search.lastCategory, Category::Videos);
        screen->toggleSelectAll();
        SearchResult result;
        for (int i = 0; i < 4; ++i) {
            result.files.push_back(
                {std::filesystem::path("/v/clip" + std::to_string(i) + ".mp4"), {}});
        }
        search.finish(std::move(result));
        QVERIFY(waitFor([&] { return !screen->isLoading(); }));
        QCOMPARE(screen->selectedCount(), 4);
        QCOMPARE(StateAccess::handOver(*screen)[2].size(), std::size_t(4)); // the videos list
    }

    // Leaving sets the cancel flag; a result that still arrives is dropped without harm.
    void leavingCancelsAndDropsTheResult()
    {
        PendingSearchService search;
        TestApp app;
        app.useSearch(search);
        QPointer<ListScreenState> screen = pushList(app, ListMember::UnusedPhotosScreen);
        QVERIFY(search.cancel);
        QVERIFY(!search.cancel->load());
        QVERIFY(app.navigator().popPage(screen));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(screen.isNull());
        QVERIFY(search.cancel->load());
        SearchResult late;
        late.files.push_back({"/p/late.jpg", {}});
        search.finish(std::move(late));
        QVERIFY(neverHappens([&] { return app.navigator().depth() != 1; }));
    }

    void storageAccessStep_data()
    {
        QTest::addColumn<OsKind>("os");
        QTest::addColumn<int>("sdk");
        QTest::addColumn<bool>("storageGranted");
        QTest::addColumn<bool>("manageGranted");
        QTest::addColumn<QList<Permission>>("requests");
        QTest::addColumn<bool>("searches");
        using P = Permission;
        const QList<P> both{P::ManageExternalStorage, P::Storage};
        QTest::newRow("android 33, all files granted")
            << OsKind::Android << 33 << false << true << QList{P::ManageExternalStorage} << true;
        QTest::newRow("android 33, all files refused")
            << OsKind::Android << 33 << true << false << QList{P::ManageExternalStorage} << false;
        QTest::newRow("android 30, storage decides (granted)")
            << OsKind::Android << 30 << true << false << both << true;
        QTest::newRow("android 30, storage decides (refused)")
            << OsKind::Android << 30 << false << true << both << false;
        QTest::newRow("android 32, last level where storage decides (granted)")
            << OsKind::Android << 32 << true << false << both << true;
        QTest::newRow("android 32, last level where storage decides (refused)")
            << OsKind::Android << 32 << false << true << both << false;
        QTest::newRow("android 29, before all-files access (granted)")
            << OsKind::Android << 29 << true << false << both << true;
        QTest::newRow("android 29, before all-files access (refused)")
            << OsKind::Android << 29 << false << true << both << false;
        QTest::newRow("windows goes on when refused")
            << OsKind::Windows << 0 << false << false << both << true;
        QTest::newRow("desktop granted") << OsKind::Other << 0 << true << true << both << true;
        QTest::newRow("desktop refused") << OsKind::Other << 0 << false << true << both << false;
    }

    void storageAccessStep()
    {
        QFETCH(OsKind, os);
        QFETCH(int, sdk);
        QFETCH(bool, storageGranted);
        QFETCH(bool, manageGranted);
        QFETCH(QList<Permission>, requests);
        QFETCH(bool, searches);
        PendingSearchService search;
        TestApp app({.os = os, .sdk = sdk});
        app.useSearch(search);
        const auto status = [](bool granted) {
            return granted ? PermissionStatus::Granted : PermissionStatus::PermanentlyDenied;
        };
        app.permissions.answers[Permission::Storage] = status(storageGranted);
        app.permissions.answers[Permission::ManageExternalStorage] = status(manageGranted);
        QSignalSpy dialogs(&app.prompts(), &Prompts::dialogRequested);
        ListScreenState* screen = pushList(app, ListMember::InstalledAppsScreenBig);
        QVERIFY(waitFor([&] { return search.starts > 0 || dialogs.count() > 0; }));
        QCOMPARE(app.permissions.requests, requests);
        QCOMPARE(search.starts, searches ? 1 : 0);
        if (!searches) {
            const QVariantMap dialog = dialogs.first().at(1).toMap();
            QCOMPARE(dialog.value("title").toString(), QStringLiteral("Permission Denied"));
            QCOMPARE(dialog.value("text").toString(),
                     QStringLiteral("Please grant permission to access external storage and "
                                    "documents."));
            app.prompts().answer(dialogs.first().at(0).toInt(), true);
            // The spinner stays.
            QVERIFY(neverHappens([&] { return !screen->isLoading(); }));
        }
    }

    void mediaSearchesAskNoPermission()
    {
        PendingSearchService search;
        TestApp app({.os = OsKind::Android, .sdk = 33});
        app.useSearch(search);
        pushList(app, ListMember::UnusedAudiosScreen);
        QCOMPARE(search.starts, 1);
        QVERIFY(app.permissions.requests.isEmpty());
    }

    void archivesLogFoldersTheyCannotList()
    {
        PendingSearchService search;
        TestApp app;
        app.useSearch(search);
        ListScreenState* screen = pushList(app, ListMember::InstalledAppsScreen);
        QVERIFY(waitFor([&] { return search.starts > 0; }));
        SearchResult result;
        result.stats.skipped.push_back({"/storage/emulated/0/Download/locked", {}});
        QTest::ignoreMessage(QtDebugMsg, "Erişim izni yok: /storage/emulated/0/Download/locked");
        search.finish(std::move(result));
        QVERIFY(waitFor([&] { return !screen->isLoading(); }));
    }

    // A search that finds nothing ends the spinner and says so, in each member's words.
    void emptyResultShowsTheMembersMessage_data()
    {
        QTest::addColumn<ListMember>("member");
        QTest::addColumn<QString>("message");
        using enum ListMember;
        QTest::newRow("photos") << UnusedPhotosScreen << "No unused photos found.";
        QTest::newRow("videos") << UnusedVideosScreen << "No unused videos found.";
        QTest::newRow("audios") << UnusedAudiosScreen << "No unused audios found.";
        QTest::newRow("documents") << UnusedFilesScreen << "No unused documents found.";
        QTest::newRow("archives") << InstalledAppsScreen << "No unused documents found.";
        QTest::newRow("big archives")
            << InstalledAppsScreenBig << "No videos larger than 200 MB were found";
        QTest::newRow("big files") << BigFilesScreen << "No files larger than 200 MB were found";
        QTest::newRow("big videos")
            << BigFVideosScreen << "No videos larger than 200 MB were found.";
    }

    void emptyResultShowsTheMembersMessage()
    {
        QFETCH(ListMember, member);
        QFETCH(QString, message);
        PendingSearchService search;
        TestApp app;
        ListScreenState* screen = showList(app, search, member);
        QVERIFY(screen);
        QQuickItem* text = findItem(viewOf(app.window(), screen), "noResultMessage");
        QVERIFY(text);
        QVERIFY(!text->isVisible());
        search.finish({});
        QVERIFY(waitFor([&] { return !screen->isLoading(); }));
        QVERIFY(text->isVisible());
        QCOMPARE(text->property("text").toString(), message);
    }

    // A result that says the search was cancelled is incomplete: it is never shown as the list.
    void cancelledResultIsNotShown()
    {
        PendingSearchService search;
        TestApp app;
        ListScreenState* screen = showList(app, search, ListMember::UnusedFilesScreen);
        QVERIFY(screen);
        QQuickItem* view = viewOf(app.window(), screen);
        SearchResult partial;
        partial.files.push_back({"/d/partial.pdf", {}});
        partial.cancelled = true;
        search.finish(std::move(partial));
        QVERIFY(neverHappens([&] { return !screen->isLoading(); }));
        QVERIFY(screen->filePaths().isEmpty());
        QVERIFY(findItem(view, "spinner")->isVisible());
        QVERIFY(!findItem(view, "noResultMessage")->isVisible());
    }

    // Through the window: the spinner, then tiles whose taps tick and count.
    void viewShowsSpinnerThenTiles()
    {
        PendingSearchService search;
        TestApp app;
        ListScreenState* screen = showList(app, search, ListMember::UnusedVideosScreen);
        QVERIFY(screen);
        QQuickItem* view = viewOf(app.window(), screen);
        QVERIFY(findItem(view, "spinner")->isVisible());
        QVERIFY(!findItem(view, "noResultMessage")->isVisible());
        QVERIFY(!findItem(view, "clearButton")->isEnabled());
        QCOMPARE(findItem(view, "clearLabel")->property("text").toString(),
                 QStringLiteral("CLEAR (0) documents selected"));

        SearchResult result;
        for (int i = 0; i < 30; ++i) {
            result.files.push_back(
                {std::filesystem::path("/v/clip" + std::to_string(i) + ".mp4"), {}});
        }
        search.finish(std::move(result));
        QVERIFY(waitFor([&] { return findItem(view, "tile1") != nullptr; }));
        QVERIFY(!findItem(view, "spinner")->isVisible());
        QVERIFY(!findItem(view, "noResultMessage")->isVisible());
        auto* grid = findItem(view, "tileGrid");
        QCOMPARE(grid->property("columns").toInt(), 3);
        // Lazily built: far fewer tiles than results exist at first.
        QVERIFY(findItem(view, "tile29") == nullptr);

        QQuickItem* tile = findItem(view, "tile1");
        QTest::mouseClick(
            app.window(), Qt::LeftButton, {},
            tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2)).toPoint());
        QVERIFY(waitFor([&] { return screen->selectedCount() == 1; }));
        QVERIFY(screen->isSelected(1));
        QVERIFY(findItem(view, "clearButton")->isEnabled());
        QCOMPARE(findItem(view, "clearLabel")->property("text").toString(),
                 QStringLiteral("CLEAR (1) documents selected"));

        QQuickItem* back = findItem(view, "backButton");
        QTest::mouseClick(
            app.window(), Qt::LeftButton, {},
            back->mapToScene(QPointF(back->width() / 2, back->height() / 2)).toPoint());
        QVERIFY(waitFor([&] { return app.navigator().depth() == 1; }));
    }

    // The CLEAR label on screen follows the ticks and a language change made while it shows.
    void clearLabelFollowsTicksAndLanguage_data()
    {
        QTest::addColumn<ListMember>("member");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("turkish");
        QTest::addColumn<QString>("turkishCount"); // the second line, when there is one
        QTest::newRow("one line") << ListMember::UnusedFilesScreen << "CLEAR (2) documents selected"
                                  << QString::fromUtf8("Temizle (2) dosya seçildi") << "";
        QTest::newRow("two lines") << ListMember::UnusedAudiosScreen << "CLEAR"
                                   << "Temizle" << QString::fromUtf8("2 dosya seçildi");
    }
    void clearLabelFollowsTicksAndLanguage()
    {
        QFETCH(ListMember, member);
        QFETCH(QString, english);
        QFETCH(QString, turkish);
        QFETCH(QString, turkishCount);
        PendingSearchService search;
        TestApp app;
        ListScreenState* screen = showList(app, search, member);
        QVERIFY(screen);
        QQuickItem* view = viewOf(app.window(), screen);
        SearchResult result;
        for (const char* name : {"/m/a", "/m/b", "/m/c"}) {
            result.files.push_back({name, {}});
        }
        search.finish(std::move(result));
        QVERIFY(waitFor([&] { return !screen->isLoading(); }));
        screen->toggleSelection(0);
        screen->toggleSelection(2);
        QQuickItem* label = findItem(view, "clearLabel");
        QQuickItem* count = findItem(view, "clearCount");
        QTRY_COMPARE(label->property("text").toString(), english);

        app.localization().changeLanguage(QStringLiteral("tr"));
        QTRY_COMPARE(label->property("text").toString(), turkish);
        QCOMPARE(count->isVisible(), !turkishCount.isEmpty());
        if (!turkishCount.isEmpty()) {
            QCOMPARE(count->property("text").toString(), turkishCount);
        }
    }
};

QTEST_MAIN(ListScreenTest)
#include "tst_list_screen.moc"
