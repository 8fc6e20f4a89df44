// The exit's bounds: what it waits for, how long, and what it cancels. Jobs here are fake: a read
// that blocks until its thread's blocked call is cancelled (what CancelSynchronousIo does on
// Windows), a read that ignores cancelling (a share that hangs even so, or any system without a
// way to cancel), and deletions that move or hang.
#include "app/running_work.h"

#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

using namespace vandrel;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

Q_DECLARE_METATYPE(vandrel::ExitSnapshot)

namespace {

std::chrono::milliseconds since(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

// Stands in for the system's I/O cancelling: remembers which threads were asked, and wakes the
// fake blocked calls of those threads.
class FakeCancelling {
public:
    RunningWork::IoCanceller canceller()
    {
        return [this](const RunningWork::JobThread& thread) {
            {
                std::lock_guard lock(m_mutex);
                m_cancelled.insert(thread.id);
            }
            m_woken.notify_all();
        };
    }

    // A blocked call: returns true once cancelled, false when `limit` passes first (test
    // safety, so a failing test never hangs).
    bool blockUntilCancelled(std::chrono::milliseconds limit)
    {
        std::unique_lock lock(m_mutex);
        return m_woken.wait_for(lock, limit,
                                [&] { return m_cancelled.count(std::this_thread::get_id()) > 0; });
    }

    bool asked(std::thread::id thread)
    {
        std::lock_guard lock(m_mutex);
        return m_cancelled.count(thread) > 0;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_woken;
    std::set<std::thread::id> m_cancelled;
};

// Records when the watch ends the process, instead of ending it.
class ProcessEnd {
public:
    // Begins the exit of `work` under a watch with these bounds.
    void exitBegins(RunningWork& work, const ExitBounds& bounds)
    {
        m_exitBegan = Clock::now();
        work.beginExit();
        watchExit(work, bounds, [this] {
            std::lock_guard lock(m_mutex);
            m_at = since(m_exitBegan);
            m_ended.notify_all();
        });
    }
    // Time from the exit's start to the end of the process; nullopt if it has not come by `limit`.
    std::optional<std::chrono::milliseconds> waitForIt(std::chrono::milliseconds limit)
    {
        std::unique_lock lock(m_mutex);
        m_ended.wait_for(lock, limit, [&] { return m_at.has_value(); });
        return m_at;
    }
    std::chrono::milliseconds sinceExitBegan(Clock::time_point moment) const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(moment - m_exitBegan);
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    Clock::time_point m_exitBegan;
    std::optional<std::chrono::milliseconds> m_at;
};

// Generous against a loaded machine; the bounds under test are far apart from each other.
constexpr auto kSafety = 20s;

// A job stuck in a call that nothing cancels, on a thread of its own, until the test lets it go
// (as it goes out of scope).
class StuckJob {
public:
    StuckJob(RunningWork& work, WorkKind kind)
        : m_thread([this, &work, kind] {
              const RunningWork::Job job(work, kind);
              std::unique_lock lock(m_mutex);
              m_registered = true;
              m_changed.notify_all();
              m_changed.wait_for(lock, kSafety, [&] { return m_released; });
          })
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, kSafety, [&] { return m_registered; });
    }
    ~StuckJob()
    {
        {
            std::lock_guard lock(m_mutex);
            m_released = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    StuckJob(const StuckJob&) = delete;
    StuckJob& operator=(const StuckJob&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_registered = false;
    bool m_released = false;
    std::thread m_thread; // last: starts once the rest is ready
};

} // namespace

class ExitWatchTest : public QObject {
    Q_OBJECT

private slots:
    void rule_data()
    {
        QTest::addColumn<ExitSnapshot>("now");
        QTest::addColumn<bool>("endProcess");
        QTest::newRow("nothing running, just begun") << ExitSnapshot{0, 0ms} << false;
        QTest::newRow("reads (or nothing) at the settle bound") << ExitSnapshot{0, 2000ms} << false;
        QTest::newRow("reads (or nothing) past the settle bound")
            << ExitSnapshot{0, 2001ms} << true;
        QTest::newRow("a deletion long past the settle bound, still moving")
            << ExitSnapshot{1, 14000ms} << false;
        QTest::newRow("a deletion at the stall bound") << ExitSnapshot{1, 15000ms} << false;
        QTest::newRow("a deletion stuck on one file") << ExitSnapshot{2, 15001ms} << true;
    }

    void rule()
    {
        QFETCH(ExitSnapshot, now);
        QFETCH(bool, endProcess);
        QCOMPARE(shouldEndProcess(now, ExitBounds{}), endProcess);
    }

    // A read stuck in a system call is cancelled at once; the process still ends at the bound
    // if the clean-up has not ended by then.
    void stuckReadIsCancelled()
    {
        FakeCancelling cancelling;
        RunningWork work(cancelling.canceller());
        std::atomic<bool> registered = false;
        std::atomic<bool> cancelled = false;
        std::thread::id readThread;
        std::thread read([&] {
            const RunningWork::Job job(work, WorkKind::Reading);
            readThread = std::this_thread::get_id();
            registered = true;
            cancelled = cancelling.blockUntilCancelled(kSafety);
        });
        QTRY_VERIFY(registered.load());
        QVERIFY(!cancelling.asked(readThread)); // nothing is cancelled before the exit

        ProcessEnd end;
        const ExitBounds bounds{1000ms, 10000ms};
        end.exitBegins(work, bounds);
        read.join();
        const std::size_t stillRunning = work.running();
        // Checked once the watch is done with `work`.
        const auto ended = end.waitForIt(kSafety);
        QVERIFY(cancelling.asked(readThread));
        QVERIFY(cancelled.load());
        QCOMPARE(stillRunning, std::size_t(0));
        QVERIFY(ended.has_value());
        QVERIFY2(*ended >= bounds.settle, qPrintable(QString::number(ended->count())));
    }

    // A read that nothing can cancel keeps no one waiting past the bound.
    void readThatIgnoresCancellingEndsWithTheProcess()
    {
        FakeCancelling cancelling;
        RunningWork work(cancelling.canceller());
        std::size_t stillRunning = 0;
        std::optional<std::chrono::milliseconds> ended;
        const ExitBounds bounds{300ms, 10000ms};
        {
            const StuckJob read(work, WorkKind::Reading);
            ProcessEnd end;
            end.exitBegins(work, bounds);
            ended = end.waitForIt(kSafety);
            stillRunning = work.running();
        }

        QVERIFY(ended.has_value());
        QCOMPARE(stillRunning, std::size_t(1));
        QVERIFY2(*ended >= bounds.settle && *ended < bounds.deletionStall,
                 qPrintable(QString::number(ended->count())));
    }

    // A confirmed deletion that keeps moving runs to its end, however long it takes, and a read
    // stuck beside it does not cut it short; the bound starts again after its last file.
    void movingDeletionRunsToItsEnd()
    {
        RunningWork work([](const RunningWork::JobThread&) {});
        constexpr int kFiles = 8;
        constexpr auto kPerFile = 150ms;
        std::atomic<int> deleted = 0;
        Clock::time_point deletionEnded;
        std::atomic<bool> registered = false;
        std::optional<StuckJob> read(std::in_place, work, WorkKind::Reading);
        std::thread deletion([&] {
            RunningWork::Job job(work, WorkKind::Deleting);
            registered = true;
            for (int i = 0; i < kFiles; ++i) {
                std::this_thread::sleep_for(kPerFile);
                ++deleted;
                job.stepped();
            }
            deletionEnded = Clock::now();
        });
        QTRY_VERIFY(registered.load());

        ProcessEnd end;
        const ExitBounds bounds{300ms, 3000ms};
        end.exitBegins(work, bounds);
        const auto ended = end.waitForIt(kSafety);
        const int deletedAtEnd = deleted.load();
        read.reset();
        deletion.join();

        QVERIFY(ended.has_value());
        QCOMPARE(deletedAtEnd, kFiles);
        const auto deletionTook = end.sinceExitBegan(deletionEnded);
        QVERIFY2(deletionTook > 2 * bounds.settle,
                 qPrintable(QString::number(deletionTook.count())));
        QVERIFY2(*ended >= deletionTook + bounds.settle,
                 qPrintable(QStringLiteral("deletion ended at %1 ms, process at %2 ms")
                                .arg(deletionTook.count())
                                .arg(ended->count())));
    }

    // A deletion stuck on one file (a share that stopped answering) ends with the process once
    // it has not moved for the stall bound.
    void stuckDeletionEndsWithTheProcess()
    {
        RunningWork work([](const RunningWork::JobThread&) {});
        std::optional<std::chrono::milliseconds> ended;
        const ExitBounds bounds{200ms, 1000ms};
        {
            const StuckJob deletion(work, WorkKind::Deleting);
            ProcessEnd end;
            end.exitBegins(work, bounds);
            ended = end.waitForIt(kSafety);
        }

        QVERIFY(ended.has_value());
        QVERIFY2(*ended >= bounds.deletionStall && *ended < kSafety,
                 qPrintable(QString::number(ended->count())));
    }
};

QTEST_GUILESS_MAIN(ExitWatchTest)
#include "tst_exit_watch.moc"
