/*
 * Collects messages under a mutex, turns exceptions into failures, and hands the lines out sorted
 * and without repeats.
 */
#include "tools/pack/Faults.h"

namespace Pack {

Place Place::At(std::string_view text, std::size_t offset) const {
    return {file, 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'))};
}

void Faults::Fail(const Place& place, std::string_view message) {
    const std::lock_guard lock(m_mutex);
    m_failed = true;
    m_lines.push_back(Concat(place.Text(), ": error: ", message));
}

void Faults::Warn(const Place& place, std::string_view message) {
    // Decided before locking, because Fail takes the same mutex itself.
    if (m_strict) return Fail(place, message);
    const std::lock_guard lock(m_mutex);
    m_lines.push_back(Concat(place.Text(), ": warning: ", message));
}

bool Faults::Try(const Place& place, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const LineError& error) {
        Fail({place.file, place.line - 1 + error.line}, error.what());
    } catch (const std::exception& error) {
        Fail(place, error.what());
    }
    return false;
}

List<std::string> Faults::Lines() const {
    const std::lock_guard lock(m_mutex);
    List<std::string> lines = m_lines;
    lines.Sort();
    // std::unique drops only neighbours, so the sort must come first.
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

} // namespace Pack
