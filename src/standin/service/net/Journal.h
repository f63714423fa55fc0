#pragma once

#include <deque>
#include <fstream>
#include <mutex>

#include "engine/core/Core.h"

namespace Zandrel::Service {
using namespace Engine;

/// What the service has been asked, in order and with secrets masked. The latest entries are kept for controls to
/// read, and all go to a file, a line each. Usable from any thread.
class Journal {
public:
    /// Starts the file anew.
    explicit Journal(const std::string& file) : m_file(file) {}

    /// The reply becomes the entry's member "reply", but stays out of the file.
    void Add(Json entry, std::string replyJson = {});
    /// Those for which `wanted` holds; it sees them without their replies.
    List<Json> Entries(const std::function<bool(const Json&)>& wanted) const;
    void Clear();

private:
    struct Entry {
        Json fields;
        std::string replyJson;
    };

    mutable std::mutex m_mutex;
    std::deque<Entry> m_entries;
    std::ofstream m_file;
};

} // namespace Zandrel::Service
