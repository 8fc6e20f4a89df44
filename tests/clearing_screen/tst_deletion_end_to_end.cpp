// The promise of the whole app, on real files: a list screen finds three files, the user ticks
// two, presses CLEAR and confirms; exactly those two go, and the thanks page shows their estimate.
#include "clearing_fixture.h"
#include "fixed_search_service.h"
#include "temp_tree.h"
#include "test_app.h"

#include "app/path_text.h"
#include "app/screen_map.h"
#include "screens/list_screen.h"
#include "screens/thanks_page.h"
#include "screens/third_screen_clear.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <fstream>
#include <iterator>
#include <sys/stat.h>

using namespace vandrel;
using namespace vandrel::testing;
namespace fs = std::filesystem;

namespace {

// What tells one file from another that took its place: where it lives, when it was last
// written, and what it holds.
struct Fingerprint {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    fs::file_time_type modified;
    std::string contents;

    friend bool operator==(const Fingerprint&, const Fingerprint&) = default;
};

Fingerprint fingerprintOf(const fs::path& file)
{
    Fingerprint print;
    struct stat status {};
    if (::stat(file.string().c_str(), &status) == 0) {
        print.device = static_cast<std::uint64_t>(status.st_dev);
        print.inode = static_cast<std::uint64_t>(status.st_ino);
    }
    print.modified = fs::last_write_time(file);
    std::ifstream in(file, std::ios::binary);
    print.contents.assign(std::istreambuf_iterator<char>(in), {});
    return print;
}

// A document old enough for the unused-documents list, `size` bytes of `fill`.
fs::path oldDocument(const fs::path& path, std::size_t size, char fill)
{
    writeFile(path, std::string(size, fill));
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::days(200));
    return path;
}

const QString failedText = QStringLiteral("Failed to delete files.");

} // namespace

class DeletionEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
#ifndef Q_OS_LINUX
        QSKIP("The Windows run has tst_native_platform; this one needs the Linux file system");
#endif
    }

    void exactlyTheTickedFilesGo_data()
    {
        QTest::addColumn<bool>("replaceTicked");
        QTest::newRow("as listed") << false;
        QTest::newRow("a ticked file replaced after the listing") << true;
    }

    void exactlyTheTickedFilesGo()
    {
        QFETCH(bool, replaceTicked);
        TempTree dir;
        const fs::path downloads = dir / "Downloads";
        const fs::path first = oldDocument(downloads / "first.pdf", 2048, 'a');
        const fs::path kept = oldDocument(downloads / "kept.pdf", 3072, 'k');
        const fs::path second = oldDocument(downloads / "second.pdf", 5120, 'b');
        const Fingerprint keptBefore = fingerprintOf(kept);

        FixedFileSearchService search({downloads}, Clock::now());
        TestApp app;
        app.useSearch(search);
        ClearingObserver user(app.prompts());
        LogCapture log("vandrel.clearing");
        QQuickWindow* window = app.showWindow();
        QVERIFY(window);

        navigate(app.context(), intent::OpenList{ListMember::UnusedFilesScreen});
        auto* list = app.navigator().topAs<ListScreenState>();
        QVERIFY(list);
        QVERIFY(waitFor([&] { return !list->isLoading() && app.settledOn(list); }));
        QCOMPARE(list->filePaths().size(), 3);

        // Tick two tiles, as a user taps them.
        for (const fs::path& file : {first, second}) {
            const qsizetype index = list->filePaths().indexOf(displayText(file));
            QVERIFY2(index >= 0, qPrintable(displayText(file)));
            QQuickItem* tile = nullptr;
            QVERIFY(waitFor([&] {
                tile = findItem(app.topView(), QStringLiteral("tile%1").arg(index));
                return tile != nullptr;
            }));
            click(window, tile);
        }
        QCOMPARE(list->selectedCount(), 2);

        // Another file under the second's name, with its contents' size and its old time: only
        // its identity tells it from the listed one. A clock tick first, as in real use.
        Fingerprint replacement;
        if (replaceTicked) {
            const fs::file_time_type written = fs::last_write_time(second);
#ifndef _WIN32
            if (!waitForANewTick(second)) {
                QSKIP(kNoNewTick);
            }
#endif
            fs::remove(second);
            writeFile(second, std::string(5120, 'n'));
            fs::last_write_time(second, written);
            replacement = fingerprintOf(second);
        }

        QQuickItem* listClear = findItem(app.topView(), QStringLiteral("clearButton"));
        QVERIFY(listClear);
        click(window, listClear);
        auto* clearing = app.navigator().topAs<ThirdPageClearState>();
        QVERIFY(clearing);
        QVERIFY(waitFor([&] { return app.settledOn(clearing); }));
        QQuickItem* clear = findItem(app.topView(), QStringLiteral("clearButton"));
        QVERIFY(clear);
        // The observer answers the confirmation "Yes".
        click(window, clear);

        if (!replaceTicked) {
            QVERIFY(waitFor([&] { return app.navigator().topAs<ThanksPageState>() != nullptr; }));
            // 20 mg for every 1024 bytes of the two files.
            QCOMPARE(app.navigator().topAs<ThanksPageState>()->carbonFootprint(),
                     20.0 * (2048 + 5120) / 1024);
            QVERIFY(!entryExists(first));
            QVERIFY(!entryExists(second));
            QVERIFY(user.toasts.isEmpty());
            QVERIFY(log.lines.isEmpty());
        } else {
            QVERIFY(waitFor([&] { return !user.toasts.isEmpty(); }));
            QCOMPARE(user.toasts, QStringList{failedText});
            QQuickItem* toast = findItem(window->contentItem(), QStringLiteral("toast"));
            QVERIFY(toast);
            QVERIFY(waitFor([&] {
                return toast->isVisible() && toast->property("text").toString() == failedText;
            }));
            QVERIFY(!entryExists(first));
            QVERIFY(entryExists(second));
            QVERIFY(fingerprintOf(second) == replacement);
            QCOMPARE(log.lines, QStringList{"not removed: " + displayText(second) + ": Changed"});
            QCOMPARE(app.navigator().top(), clearing);
        }
        QCOMPARE(user.dialogs.size(), 1);
        QVERIFY(entryExists(kept));
        QVERIFY(fingerprintOf(kept) == keptBefore);
    }
};

QTEST_MAIN(DeletionEndToEnd)
#include "tst_deletion_end_to_end.moc"
