/*
 * Brings a folder in line with a set of jobs and rewrites only what changed, judged by stamps kept
 * from the last finished run. Each write compares files with their old stamps, makes and writes
 * the rest, and collects the current stamps. Finishing deletes the files that have no current
 * stamp and saves the new set, so it must come after every write of the run.
 */
#include "tools/pack/OutputFolder.h"

#include "engine/io/Files.h"

namespace Pack {
namespace {

constexpr std::string_view StampsFile = "stamps.tsv";

} // namespace

OutputFolder::OutputFolder(std::string folder, Jobs& jobs, Faults& faults)
    : m_folder(std::move(folder)), m_jobs(jobs), m_faults(faults) {
    for (const std::string& line : Strings::Split(Files::TryRead(Files::Join(m_folder, StampsFile)).value_or(""), '\n'))
        if (const List<std::string> cells = Strings::Split(line, '\t'); cells.Count() == 5)
            m_earlier[cells[0]] = {cells[1], cells[2], Numbers::ParseInt64(cells[3]).value_or(0),
                                   Numbers::ParseInt64(cells[4]).value_or(0)};
}

void OutputFolder::Write(const Batch& files) {
    List<std::string> paths;
    List<Shared<Job>> jobs;
    for (const auto& [path, job] : files) {
        if (IsUpToDate(path, *job)) {
            m_current[path] = m_earlier.at(path);
        } else {
            paths.push_back(path);
            jobs.push_back(job);
        }
    }
    // All jobs are made before the first file is written, so a failed one stops the batch while
    // its old files are still whole.
    m_jobs.Run(jobs);
    if (m_faults.HasErrors()) return;

    // Sized up front so that each thread fills a slot of its own; the unlocked m_current is filled
    // afterwards by this thread alone.
    List<Stamp> stamps(paths.size());
    InParallel(paths.Count(),
               [&](int i) { m_faults.Try({paths[i]}, [&] { stamps[i] = WriteFile(paths[i], *jobs[i]); }); });
    for (int i = 0; i < paths.Count(); ++i) m_current[paths[i]] = stamps[i];
    m_writtenCount += paths.Count();
}

void OutputFolder::Finish() {
    for (const auto& [path, stamp] : m_earlier)
        if (!m_current.contains(path)) Files::Delete(Files::JoinInside(m_folder, path));
    // With nothing written, all current stamps were taken over from the earlier ones, so equal
    // counts mean equal sets.
    if (m_writtenCount == 0 && m_current.size() == m_earlier.size()) return;

    std::string text;
    for (const auto& [path, stamp] : m_current)
        text += Concat(path, "\t", stamp.jobKey, "\t", stamp.md5, "\t", stamp.size, "\t", stamp.modified, "\n");
    Files::Write(Files::Join(m_folder, StampsFile), text, {.sync = false});
}

bool OutputFolder::IsUpToDate(const std::string& path, const Job& job) const {
    const auto earlier = m_earlier.find(path);
    if (earlier == m_earlier.end() || earlier->second.jobKey != job.key) return false;
    const std::string file = Files::Join(m_folder, path);
    // The key shows whether the content should differ, time and size whether the file was altered
    // since it was stamped.
    return earlier->second.modified == Files::ModifiedUnixMilliseconds(file) &&
           earlier->second.size == Files::Size(file);
}

OutputFolder::Stamp OutputFolder::WriteFile(const std::string& path, const Job& job) const {
    const std::string file = Files::JoinInside(m_folder, path);
    Files::Write(file, *job.bytes, {.sync = false});
    return {job.key, DigestOf(*job.bytes), static_cast<int64_t>(job.bytes->size()),
            Files::ModifiedUnixMilliseconds(file)};
}

} // namespace Pack
