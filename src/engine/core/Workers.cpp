/*
 * Background jobs run on at most four threads, and what should follow them goes through one locked
 * mailbox to the main thread, which empties it in `Pump`. The mailbox also counts the `InFlight`
 * objects alive and keeps the clock holds, so that a waiting thread can tell whether more may
 * come. The mailbox's lock is taken while the pool's is held, so the pool's must not be taken
 * under the mailbox's.
 */
#include "engine/core/Workers.h"

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/ClockHold.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

constexpr size_t MostWorkers = 4;

struct Mailbox {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<Action<>> posted;
    int inFlight = 0;
    /// The moments of the clock's holds.
    std::multiset<int64_t> holds;

    /// Under the lock.
    bool IsHeld() const { return inFlight > 0 || (!holds.empty() && *holds.begin() <= Time::UnixMilliseconds()); }
};

/// Never destroyed: other threads may post while the process ends.
Mailbox& TheMailbox() {
    static auto& mailbox = *new Mailbox;
    return mailbox;
}

/// Threads are started as the work needs them.
class Pool {
public:
    // Lets running jobs finish; those still queued are dropped, and neither their `work` nor their
    // `done` runs.
    ~Pool() {
        {
            const std::lock_guard lock(m_lock);
            m_stopping = true;
        }
        m_wake.notify_all();
        for (std::thread& thread : m_threads) thread.join();
    }

    void Add(std::function<void()> work, Action<> done) {
        const std::lock_guard lock(m_lock);
        m_jobs.push_back({std::move(work), std::move(done)});
        // A woken thread counts as waiting until it takes its job, so only jobs beyond that number
        // call for another: with two queued and one waiting, a second thread starts.
        if (m_jobs.size() > m_waiting && m_threads.size() < MostWorkers) m_threads.emplace_back([this] { Serve(); });
        m_wake.notify_one();
    }

private:
    struct Job {
        std::function<void()> work;
        Action<> done;
        InFlight inFlight;
    };

    std::optional<Job> Next() {
        std::unique_lock lock(m_lock);
        ++m_waiting;
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        --m_waiting;
        if (m_stopping) return std::nullopt;
        // `InFlight` has no move, so this copies it: the count rises before `pop_front` lowers it
        // and does not touch zero on the way.
        std::optional<Job> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        return job;
    }

    void Serve() {
        while (std::optional<Job> job = Next()) {
            // The work is destroyed with this statement, so what it captured is released before
            // `done` can run.
            Guarded(std::exchange(job->work, nullptr));
            // The job lives to the end of this pass, so `done` is in the mailbox before the
            // in-flight count falls; `Drain` could otherwise see neither and return early.
            Workers::PostToMain(std::move(job->done));
        }
    }

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    std::vector<std::thread> m_threads;
    size_t m_waiting = 0;
    bool m_stopping = false;
};

bool IsSettled() {
    Mailbox& mailbox = TheMailbox();
    const std::lock_guard lock(mailbox.lock);
    return !mailbox.IsHeld() && mailbox.posted.empty();
}

} // namespace

InFlight::InFlight() {
    const std::lock_guard lock(TheMailbox().lock);
    ++TheMailbox().inFlight;
}

InFlight::~InFlight() {
    const std::lock_guard lock(TheMailbox().lock);
    if (--TheMailbox().inFlight == 0) TheMailbox().changed.notify_all();
}

ClockHold::ClockHold(int64_t unixMilliseconds) : m_moment(unixMilliseconds) {
    const std::lock_guard lock(TheMailbox().lock);
    TheMailbox().holds.insert(m_moment);
}

ClockHold::~ClockHold() {
    const std::lock_guard lock(TheMailbox().lock);
    // Erasing by value would drop all holds of the same moment, not just this one.
    TheMailbox().holds.erase(TheMailbox().holds.find(m_moment));
    TheMailbox().changed.notify_all();
}

void Workers::Run(std::function<void()> work, Action<> done) {
    static Pool pool;
    pool.Add(std::move(work), std::move(done));
}

void Workers::PostToMain(Action<> action) {
    const std::lock_guard lock(TheMailbox().lock);
    TheMailbox().posted.push_back(std::move(action));
    TheMailbox().changed.notify_all();
}

bool Workers::IsMainThread() {
    // On Linux the first thread's id equals the process id. The answer is kept per thread, so each
    // asks once.
    thread_local const bool isMain = gettid() == getpid();
    return isMain;
}

void Workers::Pump() {
    std::vector<Action<>> posted;
    {
        const std::lock_guard lock(TheMailbox().lock);
        // The actions run outside the lock because they may post again; what they add waits for
        // the next call.
        posted.swap(TheMailbox().posted);
    }
    for (const Action<>& action : posted) action();
}

void Workers::WaitForProgress(double seconds) {
    Mailbox& mailbox = TheMailbox();
    std::unique_lock lock(mailbox.lock);
    mailbox.changed.wait_for(lock, std::chrono::duration<double>(seconds),
                             [&] { return !mailbox.IsHeld() || !mailbox.posted.empty(); });
}

bool Workers::IsAnyInFlight() {
    const std::lock_guard lock(TheMailbox().lock);
    return TheMailbox().inFlight > 0;
}

bool Workers::Drain(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    // An action can start new work, so each wait is followed by another pump. Even with no time to
    // wait, one pump is done.
    for (Pump(); !IsSettled(); Pump()) {
        const std::chrono::duration<double> left = deadline - Clock::now();
        if (left.count() <= 0) return false;
        WaitForProgress(left.count());
    }
    return true;
}

} // namespace Engine
