#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace vandrel {

// What a piece of off-thread work is to the exit.
enum class WorkKind {
    Reading,  // a search, the sizes of an estimate, a thumbnail: cancelled at exit
    Deleting, // a deletion the user confirmed: left to run to its end while it moves
};

// How long the exit lets work go on before it ends the process.
struct ExitBounds {
    // After the exit began, or after the last step of a deletion: time for cancelled reads (and
    // the rest of the clean-up) to end.
    std::chrono::milliseconds settle{2000};
    // Time a deletion may take over one file before it counts as stuck (a share that stopped
    // answering).
    std::chrono::milliseconds deletionStall{15000};
};

// What runs at one moment of the exit, with the times the exit rule looks at.
struct ExitSnapshot {
    std::size_t deleting = 0;
    // Since the exit began or the last deletion step, whichever came later.
    std::chrono::milliseconds sinceCalm{0};
};

// The exit rule: whether to end the process now. A running deletion keeps it alive as long as it
// moves; otherwise everything else (cancelled reads, unseen waits in the clean-up) gets `settle`.
bool shouldEndProcess(const ExitSnapshot& now, const ExitBounds& bounds);

// The app's off-thread work, as far as the exit needs to know it: what runs, of which kind, on
// which thread. Jobs register for as long as they run; the exit watch reads it.
class RunningWork {
public:
    // Stops a blocked call on the thread of a reading job (Windows: CancelSynchronousIo). Called
    // with the registry locked, so the job is still running on that thread; it must not block.
    struct JobThread {
        std::thread::id id;
        std::intptr_t handle = 0; // Windows: a thread handle allowed to cancel its I/O
    };
    using IoCanceller = std::function<void(const JobThread&)>;

    // With the system's own canceller (none where the system has no way to cancel a thread's
    // blocked call).
    RunningWork();
    explicit RunningWork(IoCanceller canceller);
    RunningWork(const RunningWork&) = delete;
    RunningWork& operator=(const RunningWork&) = delete;

    // Registered on the thread that runs the work, from construction to destruction.
    class Job {
    public:
        Job(RunningWork& work, WorkKind kind);
        ~Job();
        Job(const Job&) = delete;
        Job& operator=(const Job&) = delete;
        // A deletion finished one more file: it is moving.
        void stepped();

    private:
        friend class RunningWork;
        RunningWork& m_work;
        WorkKind m_kind;
        JobThread m_thread;
    };

    // Marks the start of the exit; from here on, reading jobs are cancelled by cancelReads().
    void beginExit();
    // Asks every reading job's thread to give up its blocked call.
    void cancelReads();
    ExitSnapshot snapshot() const;
    // Waits up to `timeout` for any job to end or step.
    void waitForChange(std::chrono::milliseconds timeout);
    std::size_t running() const;

private:
    using Clock = std::chrono::steady_clock;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    IoCanceller m_canceller;
    std::list<Job*> m_jobs;
    bool m_exiting = false;
    Clock::time_point m_calmSince;
};

// The app's registry. Never destroyed, so work still running as the process ends finds it.
RunningWork& runningWork();

// Watches the exit from `work.beginExit()` on, on a thread of its own: cancels the reads again and
// again and, once shouldEndProcess() says so, calls `endProcess`, without waiting for anything.
// Returns at once; the watch lives until `endProcess` has been called or the process ends.
void watchExit(RunningWork& work, ExitBounds bounds, std::function<void()> endProcess);

} // namespace vandrel
