#include "clearing_fixture.h"
#include "state_access.h"
#include "temp_tree.h"
#include "test_app.h"

#include "screens/thanks_page.h"
#include "screens/third_screen_clear.h"

#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <memory>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace vandrel;
using namespace vandrel::testing;
namespace fs = std::filesystem;

Q_DECLARE_METATYPE(vandrel::OsKind)
Q_DECLARE_METATYPE(vandrel::PermissionStatus)
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(QList<vandrel::Permission>)

namespace {

const QString failed = QStringLiteral("Failed to delete files.");
const QString permissionRequired = QStringLiteral("Permission to delete files is required.");

QString text(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

double thanksEstimate(TestApp& app)
{
    auto* thanks = app.navigator().topAs<ThanksPageState>();
    return thanks ? thanks->carbonFootprint() : -1.0;
}

// Keeps the global worker pool down to one thread, held busy, while it lives: work sent to the
// pool meanwhile cannot start. However the scope ends, a failed check included, the held job is
// let go (its semaphore is shared with it) and the pool is given back as it was.
class HeldPool {
public:
    HeldPool() : m_pool(*QThreadPool::globalInstance()), m_threads(m_pool.maxThreadCount())
    {
        m_pool.setMaxThreadCount(1);
        m_pool.start([gate = m_gate] { gate->acquire(); });
    }
    ~HeldPool()
    {
        m_gate->release();
        m_pool.waitForDone();
        m_pool.setMaxThreadCount(m_threads);
    }
    HeldPool(const HeldPool&) = delete;
    HeldPool& operator=(const HeldPool&) = delete;

private:
    QThreadPool& m_pool;
    const int m_threads;
    const std::shared_ptr<QSemaphore> m_gate = std::make_shared<QSemaphore>();
};

#ifndef _WIN32
// Drops the effective user to "nobody" while it lives when the tests run as root, who could
// otherwise remove files from a read-only folder. glibc applies it to every thread, the
// deletion worker included.
class UnprivilegedScope {
public:
    UnprivilegedScope() : m_wasRoot(geteuid() == 0)
    {
        if (m_wasRoot && seteuid(65534) != 0) {
            m_wasRoot = false;
        }
    }
    ~UnprivilegedScope()
    {
        if (m_wasRoot) {
            [[maybe_unused]] const int ignored = seteuid(0);
        }
    }
    UnprivilegedScope(const UnprivilegedScope&) = delete;
    UnprivilegedScope& operator=(const UnprivilegedScope&) = delete;

private:
    bool m_wasRoot;
};

// Whether nothing can be created in `folder` now, i.e. its read-only mode really applies.
bool isLocked(const fs::path& folder)
{
    const fs::path probe = folder / "probe";
    const int fd = ::open(probe.c_str(), O_CREAT | O_WRONLY, 0600);
    if (fd < 0) {
        return true;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
}
#endif

} // namespace

class ClearingScreenTest : public QObject {
    Q_OBJECT

private slots:
    // The thanks page receives the estimate exactly: 20 for every 1024 bytes, unrounded, summed
    // over all four lists.
    void estimateReachesThanksPage_data()
    {
        QTest::addColumn<QList<qint64>>("sizes");
        QTest::addColumn<double>("estimate");
        QTest::newRow("one 20 MiB file") << QList<qint64>{20 * 1024 * 1024} << 409600.0;
        QTest::newRow("three files in three lists") << QList<qint64>{1024, 2048, 512} << 70.0;
    }
    void estimateReachesThanksPage()
    {
        QFETCH(QList<qint64>, sizes);
        QFETCH(double, estimate);
        TempTree dir;
        std::vector<std::vector<FoundFile>> lists(4);
        for (int i = 0; i < sizes.size(); ++i) {
            // Not "f" + std::to_string(i): that trips a false -Wrestrict in GCC 12 at -O3.
            const fs::path file = dir / std::string("f").append(std::to_string(i));
            writeFile(file, std::string(static_cast<std::size_t>(sizes[i]), 'x'));
            lists[static_cast<std::size_t>(i) % 4].push_back(listed(file));
        }
        TestApp app;
        ClearingObserver user(app.prompts());
        auto* page = pushClearingScreen(app, lists[0], lists[1], lists[2], lists[3]);
        runClear(page);
        QCOMPARE(app.navigator().depth(), 3);
        QCOMPARE(thanksEstimate(app), estimate);
        QVERIFY(user.toasts.isEmpty());
        QVERIFY(fs::is_empty(dir.root()));
        // The clearing screen stays underneath with its lists as handed over.
        QCOMPARE(app.navigator().at(1), page);
        QCOMPARE(StateAccess::combinedList(*page).size(), static_cast<std::size_t>(sizes.size()));
    }

    void combinedListKeepsListOrderAndDuplicates()
    {
        auto file = [](const char* name) { return FoundFile{name, {}}; };
        const ClearingRequest request{
            {file("a1"), file("a2")}, {file("p")}, {}, {file("d"), file("a1")}};
        QStringList order;
        for (const FoundFile& f : request.combinedList()) {
            order.append(QString::fromStdString(f.path.string()));
        }
        QCOMPARE(order, (QStringList{"a1", "a2", "p", "d", "a1"}));
    }

    // What the user sees for each platform, permission answer and dialog answer. Two ticked
    // videos (all other lists empty) and one file that was never ticked.
    void outcomes_data()
    {
        QTest::addColumn<OsKind>("os");
        QTest::addColumn<int>("sdk");
        QTest::addColumn<PermissionStatus>("status");
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::addColumn<QList<Permission>>("requested");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<bool>("deleted");

        using P = Permission;
        using S = PermissionStatus;
        const auto android = OsKind::Android;
        const QStringList refused{permissionRequired, failed};
        const std::optional<bool> yes = true;
        // clang-format off
        QTest::newRow("android 29 granted: storage") << android << 29 << S::Granted << yes << QList<P>{P::Storage} << QStringList{} << true;
        QTest::newRow("android 30 granted: all files") << android << 30 << S::Granted << yes << QList<P>{P::ManageExternalStorage} << QStringList{} << true;
        QTest::newRow("android 34 denied") << android << 34 << S::Denied << yes << QList<P>{P::ManageExternalStorage} << refused << false;
        QTest::newRow("android 29 limited") << android << 29 << S::Limited << yes << QList<P>{P::Storage} << refused << false;
        QTest::newRow("android 30 restricted") << android << 30 << S::Restricted << yes << QList<P>{P::ManageExternalStorage} << refused << false;
        QTest::newRow("android permanently denied") << android << 33 << S::PermanentlyDenied << yes << QList<P>{P::ManageExternalStorage} << refused << false;
        QTest::newRow("windows denied still deletes") << OsKind::Windows << 0 << S::Denied << yes << QList<P>{P::Storage} << QStringList{} << true;
        QTest::newRow("desktop granted") << OsKind::Other << 0 << S::Granted << yes << QList<P>{P::Storage} << QStringList{} << true;
        QTest::newRow("desktop denied") << OsKind::Other << 0 << S::Denied << yes << QList<P>{P::Storage} << refused << false;
        QTest::newRow("no") << android << 30 << S::Granted << std::optional<bool>(false) << QList<P>{} << QStringList{failed} << false;
        QTest::newRow("dismissed") << android << 30 << S::Granted << std::optional<bool>() << QList<P>{} << QStringList{} << false;
        // clang-format on
    }
    void outcomes()
    {
        QFETCH(OsKind, os);
        QFETCH(int, sdk);
        QFETCH(PermissionStatus, status);
        QFETCH(std::optional<bool>, answer);
        QFETCH(QList<Permission>, requested);
        QFETCH(QStringList, toasts);
        QFETCH(bool, deleted);

        TempTree dir;
        writeFile(dir / "v1.mp4");
        writeFile(dir / "v2.mp4");
        writeFile(dir / "untouched.mp4");
        TestAppOptions options;
        options.os = os;
        options.sdk = sdk;
        TestApp app(options);
        app.permissions.answers.insert(Permission::Storage, status);
        app.permissions.answers.insert(Permission::ManageExternalStorage, status);
        ClearingObserver user(app.prompts());
        user.answer = answer;
        auto* page =
            pushClearingScreen(app, {}, {}, {listed(dir / "v1.mp4"), listed(dir / "v2.mp4")}, {});
        runClear(page);

        QCOMPARE(user.dialogs.size(), 1);
        QCOMPARE(user.dialogs[0].value("title").toString(), QStringLiteral("Confirm Deletion"));
        QCOMPARE(user.dialogs[0].value("text").toString(),
                 QStringLiteral("Are you sure you want to delete the selected files?"));
        const QVariantList buttons = user.dialogs[0].value("buttons").toList();
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons[0].toMap().value("text").toString(), QStringLiteral("Yes"));
        QCOMPARE(buttons[0].toMap().value("answer"), QVariant(true));
        QCOMPARE(buttons[1].toMap().value("text").toString(), QStringLiteral("No"));
        QCOMPARE(buttons[1].toMap().value("answer"), QVariant(false));

        QCOMPARE(app.permissions.requests, requested);
        // The build information is asked for on Android only, and only after "yes".
        const bool asksSdk = os == OsKind::Android && answer == std::optional<bool>(true);
        QCOMPARE(app.deviceInfo.queries, asksSdk ? 1 : 0);
        QCOMPARE(user.toasts, toasts);
        // The overlay shows only once the user confirmed, and is always taken down again.
        const bool confirmed = answer == std::optional<bool>(true);
        QCOMPARE(user.busyChanges, (confirmed ? QList<bool>{true, false} : QList<bool>{}));
        QCOMPARE(app.prompts().busyText(), confirmed ? QStringLiteral("Deleting...") : QString());
        QVERIFY(!app.prompts().busy());

        QCOMPARE(entryExists(dir / "v1.mp4"), !deleted);
        QCOMPARE(entryExists(dir / "v2.mp4"), !deleted);
        QVERIFY(entryExists(dir / "untouched.mp4"));
        QCOMPARE(app.navigator().topAs<ThanksPageState>() != nullptr, deleted);
        QCOMPARE(app.navigator().top() == page, !deleted);
    }

    // A file that cannot be measured ends the run before anything is asked or deleted; this is
    // also what a second CLEAR after a successful one does, since its files are gone.
    void unmeasurableFileEndsRunSilently()
    {
        TempTree dir;
        writeFile(dir / "a.mp3");
        writeFile(dir / "b.jpg");
        TestApp app;
        ClearingObserver user(app.prompts());
        auto* page =
            pushClearingScreen(app, {listed(dir / "a.mp3")}, {listed(dir / "b.jpg")}, {}, {});
        runClear(page);
        QVERIFY(app.navigator().topAs<ThanksPageState>());

        app.navigator().pop();
        QCOMPARE(app.navigator().top(), page);
        // Nothing on screen, but the log names the first file that stopped the run.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("a\\.mp3 could not be measured")));
        runClear(page);
        QCOMPARE(user.dialogs.size(), 1);
        QCOMPARE(user.toasts, QStringList{});
        QCOMPARE(user.busyChanges, (QList<bool>{true, false}));
        QCOMPARE(app.navigator().top(), page);

        // Same when only one of several files is missing: the others are not touched.
        writeFile(dir / "c.pdf");
        writeFile(dir / "d.pdf");
        auto* partial =
            pushClearingScreen(app, {}, {}, {}, {listed(dir / "c.pdf"), listed(dir / "d.pdf")});
        fs::remove(dir / "d.pdf");
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("d\\.pdf could not be measured")));
        runClear(partial);
        QCOMPARE(user.dialogs.size(), 1);
        QVERIFY(entryExists(dir / "c.pdf"));
        QCOMPARE(app.navigator().top(), partial);
    }

    // Between the estimate and the deletion the world may change while the dialog is open.
    void changesWhileDialogIsOpen()
    {
        TempTree dir;
        writeFile(dir / "gone.jpg", std::string(1024, 'x'));
        writeFile(dir / "kept.jpg", std::string(1024, 'x'));
        TestApp app;
        ClearingObserver user(app.prompts());
        user.whileDialogOpen = [&] { fs::remove(dir / "gone.jpg"); };
        auto* page = pushClearingScreen(
            app, {}, {listed(dir / "gone.jpg"), listed(dir / "kept.jpg")}, {}, {});
        LogCapture log("vandrel.clearing");
        runClear(page);
        // Counted in the estimate, skipped by the deletion, still a success.
        QCOMPARE(thanksEstimate(app), 40.0);
        QVERIFY(!entryExists(dir / "kept.jpg"));
        QVERIFY(user.toasts.isEmpty());
        QCOMPARE(log.lines,
                 QStringList{"not removed, nothing to do: " + text(dir / "gone.jpg") + ": Absent"});
        log.lines.clear();

        // A path that became a folder is left alone and counts as a failure; the rest goes.
        writeFile(dir / "swap.pdf");
        writeFile(dir / "other.pdf");
        writeFile(dir / "swap.pdf.inner/keep");
        user.whileDialogOpen = [&] {
            fs::remove(dir / "swap.pdf");
            fs::rename(dir / "swap.pdf.inner", dir / "swap.pdf");
        };
        auto* second = pushClearingScreen(app, {}, {}, {},
                                          {listed(dir / "swap.pdf"), listed(dir / "other.pdf")});
        runClear(second);
        QVERIFY(fs::is_directory(dir / "swap.pdf"));
        QVERIFY(entryExists(dir / "swap.pdf/keep"));
        QVERIFY(!entryExists(dir / "other.pdf"));
        QCOMPARE(user.toasts, QStringList{failed});
        QCOMPARE(log.lines, QStringList{"not removed: " + text(dir / "swap.pdf") + ": Changed"});
        QCOMPARE(app.navigator().top(), second);
        QVERIFY(!app.prompts().busy());
    }

    // Removing one name of a file changes what the other reports (link count, change time):
    // both ticked names still go, and the run ends on the thanks page.
    void bothTickedNamesOfAHardLinkedFileRemoved()
    {
        TempTree dir;
        writeFile(dir / "a.jpg", std::string(1024, 'x'));
        fs::create_directory(dir / "copy");
        fs::create_hard_link(dir / "a.jpg", dir / "copy/b.jpg");
        TestApp app;
        ClearingObserver user(app.prompts());
        auto* page =
            pushClearingScreen(app, {}, {listed(dir / "a.jpg")}, {}, {listed(dir / "copy/b.jpg")});
        runClear(page);
        QCOMPARE(thanksEstimate(app), 40.0);
        QVERIFY(!entryExists(dir / "a.jpg"));
        QVERIFY(!entryExists(dir / "copy/b.jpg"));
        QVERIFY(user.toasts.isEmpty());
    }

#ifndef _WIN32
    void tickedSymlinkRemovesTheLinkOnly()
    {
        TempTree dir;
        writeFile(dir / "target.mp4", std::string(2048, 'x'));
        fs::create_symlink(dir / "target.mp4", dir / "link.mp4");
        TestApp app;
        ClearingObserver user(app.prompts());
        auto* page = pushClearingScreen(app, {}, {}, {listed(dir / "link.mp4")}, {});
        runClear(page);
        QVERIFY(!entryExists(dir / "link.mp4"));
        QVERIFY(entryExists(dir / "target.mp4"));
        // The estimate measures what the link leads to.
        QCOMPARE(thanksEstimate(app), 40.0);
    }

    // Names that are not valid UTF-8 are removed by their exact bytes, never by a decoded text
    // that could name a neighbour.
    void nonUtf8NameDeletedExactly()
    {
        TempTree dir;
        const fs::path odd = dir / "a\xff.jpg";
        const fs::path similar = dir / "a\xfe.jpg";
        const fs::path decoded = dir / "a\xef\xbf\xbd.jpg";
        for (const fs::path& file : {odd, similar, decoded}) {
            writeFile(file);
        }
        TestApp app;
        ClearingObserver user(app.prompts());
        auto* page = pushClearingScreen(app, {}, {listed(odd)}, {}, {});
        runClear(page);
        QVERIFY(app.navigator().topAs<ThanksPageState>());
        QVERIFY(!entryExists(odd));
        QVERIFY(entryExists(similar));
        QVERIFY(entryExists(decoded));
    }

    // A file that may not be deleted fails the run; every other ticked file is deleted.
    void unremovableFileLeavesOthersDeleted()
    {
        TempTree dir;
        writeFile(dir / "locked/a.jpg");
        writeFile(dir / "open/b.jpg");
        writeFile(dir / "open/c.jpg");
        const std::vector<FoundFile> photos{
            listed(dir / "open/b.jpg"), listed(dir / "locked/a.jpg"), listed(dir / "open/c.jpg")};
        fs::permissions(dir / "open", fs::perms::all);
        fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec |
                                            fs::perms::group_read | fs::perms::group_exec |
                                            fs::perms::others_read | fs::perms::others_exec);
        TestApp app;
        ClearingObserver user(app.prompts());
        auto* page = pushClearingScreen(app, {}, photos, {}, {});
        LogCapture log("vandrel.clearing");
        {
            UnprivilegedScope unprivileged;
            if (!isLocked(dir / "locked")) {
                QSKIP("UNTESTED: a read-only folder does not stop this user from deleting "
                      "(no way to drop privileges here)");
            }
            runClear(page);
        }
        QVERIFY(entryExists(dir / "locked/a.jpg"));
        QVERIFY(!entryExists(dir / "open/b.jpg"));
        QVERIFY(!entryExists(dir / "open/c.jpg"));
        QCOMPARE(user.toasts, QStringList{failed});
        // The log names the file that stayed, with its outcome and the system's reason, and
        // nothing about the files that went.
        const std::string reason = std::make_error_code(std::errc::permission_denied).message();
        QCOMPARE(log.lines, QStringList{"not removed: " + text(dir / "locked/a.jpg") +
                                        ": Failed (" + QString::fromStdString(reason) + ")"});
        QCOMPARE(user.busyChanges, (QList<bool>{true, false}));
        QCOMPARE(app.navigator().top(), page);
    }
#endif

    // Each press of CLEAR is its own run: two presses, two dialogs.
    void eachPressStartsARun()
    {
        TempTree dir;
        writeFile(dir / "a.mp3");
        TestApp app;
        ClearingObserver user(app.prompts());
        user.answer = false;
        auto* page = pushClearingScreen(app, {listed(dir / "a.mp3")}, {}, {}, {});
        page->clear();
        page->clear();
        QVERIFY(waitFor([&] { return user.toasts.size() == 2; }));
        QCOMPARE(user.dialogs.size(), 2);
        QCOMPARE(user.toasts, (QStringList{failed, failed}));
        QVERIFY(entryExists(dir / "a.mp3"));
    }

    // A run whose page left the stack while it waited ends quietly and deletes nothing.
    void pageClosedDuringRun()
    {
        TempTree dir;
        writeFile(dir / "a.mp3");
        TestApp app;
        ClearingObserver user(app.prompts());

        // ... while the sizes are read: no dialog opens. The worker pool is held busy so that the
        // estimate cannot finish before the page has gone.
        QPointer<ThirdPageClearState> page;
        {
            const HeldPool held;
            page = pushClearingScreen(app, {listed(dir / "a.mp3")}, {}, {}, {});
            page->clear();
            QVERIFY(app.navigator().popPage(page));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!page);
        }
        QVERIFY(neverHappens([&] { return !user.dialogs.isEmpty(); }));

        // ... while the dialog is open: "yes" then deletes nothing and leaves no overlay.
        page = pushClearingScreen(app, {listed(dir / "a.mp3")}, {}, {}, {});
        user.whileDialogOpen = [&] {
            app.navigator().popPage(page);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        page->clear();
        QVERIFY(waitFor([&] { return user.dialogs.size() == 1 && !page; }));
        QVERIFY(neverHappens([&] { return !entryExists(dir / "a.mp3"); }));
        QVERIFY(user.toasts.isEmpty());
        QVERIFY(user.busyChanges.isEmpty());
        QCOMPARE(app.navigator().depth(), 1);
    }

    void backClosesOnlyThisScreen()
    {
        TestApp app;
        auto* page = pushClearingScreen(app, {}, {}, {}, {});
        auto* above = pushClearingScreen(app, {}, {}, {}, {});
        // A stale Back of a screen that is no longer on top closes nothing.
        page->back();
        QCOMPARE(app.navigator().depth(), 3);
        above->back();
        QCOMPARE(app.navigator().depth(), 2);
        QCOMPARE(app.navigator().top(), page);
    }
};

QTEST_MAIN(ClearingScreenTest)
#include "tst_clearing_screen.moc"
