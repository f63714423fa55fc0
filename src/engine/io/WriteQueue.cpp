#include "engine/io/WriteQueue.h"

#include <thread>

#include "engine/core/Log.h"

namespace Engine {
namespace {

bool Covers(const std::string& fileOrFolder, const std::string& path) {
    if (!path.starts_with(fileOrFolder)) return false;
    return fileOrFolder.empty() || fileOrFolder.ends_with('/') || path.size() == fileOrFolder.size() ||
           path[fileOrFolder.size()] == '/';
}

} // namespace

void WriteQueue::Add(Job job) {
    {
        const std::lock_guard lock(m_mutex);
        if (!std::exchange(m_started, true)) std::thread(&WriteQueue::Work, this).detach();
        // A slow disk must not pile up copies of one file. Only the last job may give way, or the order would change.
        const bool supersedes = m_jobs.size() > 1 && !job.append && m_jobs.back().path == job.path;
        if (supersedes && !m_jobs.back().done)
            m_jobs.back() = std::move(job);
        else
            m_jobs.push_back(std::move(job));
    }
    m_added.notify_one();
}

void WriteQueue::WaitFor(const std::string& path) {
    std::unique_lock lock(m_mutex);
    std::size_t count = m_jobs.size();
    while (count > 0 && !Covers(path, m_jobs[count - 1].path)) --count;
    const uint64_t goal = m_finishedCount + count;
    m_finished.wait(lock, [&] { return m_finishedCount >= goal; });
}

Shared<const std::string> WriteQueue::NewestOrWait(const std::string& path) {
    {
        const std::lock_guard lock(m_mutex);
        const auto newest = std::find_if(m_jobs.rbegin(), m_jobs.rend(), [&](auto& job) { return job.path == path; });
        if (newest == m_jobs.rend()) return nullptr;
        if (!newest->append) return newest->bytes;
    }
    WaitFor(path);
    return nullptr;
}

bool WriteQueue::HasFailed(const std::string& path) {
    const std::lock_guard lock(m_mutex);
    return m_failed.contains(path);
}

void WriteQueue::ClearFailures(const std::string& path) {
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_failed, [&](const std::string& failed) { return Covers(path, failed); });
}

void WriteQueue::Work() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_added.wait(lock, [&] { return !m_jobs.empty(); });
        Job& job = m_jobs.front();
        const bool dropped = job.append && m_failed.contains(job.path);
        lock.unlock();
        const bool worked = !dropped && Perform(job);
        lock.lock();
        if (worked)
            m_failed.erase(job.path);
        else
            m_failed.insert(job.path);
        if (job.done) Workers::PostToMain({Owner::None(), [done = std::move(job.done), worked] { (*done)(worked); }});
        m_jobs.pop_front();
        ++m_finishedCount;
        m_finished.notify_all();
    }
}

bool WriteQueue::Perform(const Job& job) {
    try {
        m_perform(job);
        return true;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return false;
    }
}

} // namespace Engine
