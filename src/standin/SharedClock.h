#pragma once

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "engine/io/Files.h"

namespace Zandrel {

/// A time that one process sets and another reads, through a mapped file. The driver's stepped clock reaches the
/// service this way.
class SharedClock {
public:
    explicit SharedClock(const std::string& path) {
        const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        void* memory = MAP_FAILED;
        if (file >= 0 && ftruncate(file, sizeof(Cell)) == 0)
            memory = mmap(nullptr, sizeof(Cell), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
        const int fault = errno;
        close(file);
        if (memory == MAP_FAILED) throw Engine::FileError("map", path, fault);
        m_cell = static_cast<Cell*>(memory);
    }
    SharedClock(const SharedClock&) = delete;
    ~SharedClock() { munmap(m_cell, sizeof(Cell)); }

    void Set(int64_t unixMilliseconds) { *m_cell = unixMilliseconds; }
    /// 0 until it has been set.
    int64_t Get() const { return *m_cell; }

private:
    using Cell = std::atomic<int64_t>;

    Cell* m_cell;
};

} // namespace Zandrel
