#include "app/running_work.h"

#include <algorithm>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace vandrel {

namespace {

#ifdef _WIN32
// CancelSynchronousIo needs a handle with the right to end the thread.
std::intptr_t openThisThread()
{
    const HANDLE thread = ::OpenThread(THREAD_TERMINATE, FALSE, ::GetCurrentThreadId());
    return reinterpret_cast<std::intptr_t>(thread);
}

void closeThread(std::intptr_t handle)
{
    if (handle != 0) {
        ::CloseHandle(reinterpret_cast<HANDLE>(handle));
    }
}

// A folder read or status read stuck on a share ends with ERROR_OPERATION_ABORTED.
void cancelBlockedCall(const RunningWork::JobThread& thread)
{
    if (thread.handle != 0) {
        ::CancelSynchronousIo(reinterpret_cast<HANDLE>(thread.handle));
    }
}
#else
std::intptr_t openThisThread()
{
    return 0;
}

void closeThread(std::intptr_t) {}

// POSIX has no way to interrupt another thread's stat() or getdents() on a hung mount: only the
// end of the process ends it.
void cancelBlockedCall(const RunningWork::JobThread&) {}
#endif

} // namespace

bool shouldEndProcess(const ExitSnapshot& now, const ExitBounds& bounds)
{
    if (now.deleting > 0) {
        return now.sinceCalm > bounds.deletionStall;
    }
    return now.sinceCalm > bounds.settle;
}

RunningWork::RunningWork() : RunningWork(cancelBlockedCall) {}

RunningWork::RunningWork(IoCanceller canceller) : m_canceller(std::move(canceller)) {}

RunningWork::Job::Job(RunningWork& work, WorkKind kind)
    : m_work(work), m_kind(kind), m_thread{std::this_thread::get_id(), openThisThread()}
{
    std::lock_guard lock(m_work.m_mutex);
    m_work.m_jobs.push_back(this);
}

RunningWork::Job::~Job()
{
    {
        std::lock_guard lock(m_work.m_mutex);
        m_work.m_jobs.remove(this);
        if (m_kind == WorkKind::Deleting) {
            m_work.m_calmSince = Clock::now(); // the deletion's last step
        }
    }
    m_work.m_changed.notify_all();
    closeThread(m_thread.handle);
}

void RunningWork::Job::stepped()
{
    {
        std::lock_guard lock(m_work.m_mutex);
        m_work.m_calmSince = Clock::now();
    }
    m_work.m_changed.notify_all();
}

void RunningWork::beginExit()
{
    std::lock_guard lock(m_mutex);
    m_exiting = true;
    m_calmSince = Clock::now();
}

void RunningWork::cancelReads()
{
    std::lock_guard lock(m_mutex);
    if (!m_exiting || !m_canceller) {
        return;
    }
    for (const Job* job : m_jobs) {
        if (job->m_kind == WorkKind::Reading) {
            m_canceller(job->m_thread);
        }
    }
}

ExitSnapshot RunningWork::snapshot() const
{
    std::lock_guard lock(m_mutex);
    ExitSnapshot snapshot;
    snapshot.deleting =
        static_cast<std::size_t>(std::count_if(m_jobs.begin(), m_jobs.end(), [](const Job* job) {
            return job->m_kind == WorkKind::Deleting;
        }));
    snapshot.sinceCalm =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_calmSince);
    return snapshot;
}

void RunningWork::waitForChange(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, timeout);
}

std::size_t RunningWork::running() const
{
    std::lock_guard lock(m_mutex);
    return m_jobs.size();
}

RunningWork& runningWork()
{
    static auto* work = new RunningWork();
    return *work;
}

void watchExit(RunningWork& work, ExitBounds bounds, std::function<void()> endProcess)
{
    std::thread([&work, bounds, endProcess = std::move(endProcess)] {
        // Often enough that a cancelled read which starts the next blocked call is caught again
        // soon.
        constexpr std::chrono::milliseconds tick(50);
        for (;;) {
            work.cancelReads();
            if (shouldEndProcess(work.snapshot(), bounds)) {
                endProcess();
                return;
            }
            work.waitForChange(tick);
        }
    }).detach();
}

} // namespace vandrel
