#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>

#include "engine/core/Shared.h"
#include "engine/core/Workers.h"
#include "engine/io/Files.h"

namespace Engine {

/// The queue behind `Files::WriteLater`: one thread that does its jobs strictly in order. It is never destroyed.
class WriteQueue {
public:
    struct Job {
        std::string path;
        Shared<const std::string> bytes;
        WriteOptions options;
        bool append = false;
        /// Empty when nobody listens. The queue's thread only passes it on.
        Shared<Action<bool>> done;
        InFlight inFlight;
    };

    /// `perform` throws when the job fails.
    explicit WriteQueue(void (*perform)(const Job&)) : m_perform(perform) {}

    void Add(Job job);
    /// Waits for the jobs of a file, of all below a folder, or with an empty path for every job queued so far.
    void WaitFor(const std::string& path);
    /// The whole content that the file is about to get. Empty when the disk has the newest, or has it after a wait.
    Shared<const std::string> NewestOrWait(const std::string& path);
    bool HasFailed(const std::string& path);
    void ClearFailures(const std::string& path);

private:
    void Work();
    bool Perform(const Job& job);

    void (*m_perform)(const Job&);
    std::mutex m_mutex;
    std::condition_variable m_added;
    std::condition_variable m_finished;
    /// A job stays at the front until it is done.
    std::deque<Job> m_jobs;
    uint64_t m_finishedCount = 0;
    std::set<std::string> m_failed;
    bool m_started = false;
};

} // namespace Engine
