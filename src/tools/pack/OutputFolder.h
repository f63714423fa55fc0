#pragma once

#include <map>

#include "tools/pack/Jobs.h"

namespace Pack {

/// The packed content. It remembers which job made each file, so that an unchanged file is neither made nor read.
class OutputFolder {
public:
    /// By path below the folder.
    using Batch = std::map<std::string, Shared<Job>>;

    struct Stamp {
        std::string jobKey;
        std::string md5;
        int64_t size = 0;
        int64_t modified = 0;
    };

    OutputFolder(std::string folder, Jobs& jobs, Faults& faults);

    /// Brings these files up to date; none is touched if one cannot be made.
    void Write(const Batch& files);
    /// Of a file written in this run.
    const Stamp& StampOf(const std::string& path) const { return m_current.at(path); }
    /// Deletes what earlier runs wrote and this one did not.
    void Finish();

    int FileCount() const { return m_current.size(); }
    int WrittenCount() const { return m_writtenCount; }

private:
    bool IsUpToDate(const std::string& path, const Job& job) const;
    Stamp WriteFile(const std::string& path, const Job& job) const;

    std::string m_folder;
    Jobs& m_jobs;
    Faults& m_faults;
    std::map<std::string, Stamp> m_earlier;
    std::map<std::string, Stamp> m_current;
    int m_writtenCount = 0;
};

} // namespace Pack
