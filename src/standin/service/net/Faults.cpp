/*
 * Keeps the faults waiting to be injected, oldest first, behind one mutex. The takers differ only
 * in how they match a target; Take does the search and the counting, and hands out a copy that the
 * caller can use without the lock.
 */
#include "standin/service/net/Faults.h"

namespace Zandrel::Service {

void Faults::Add(Fault fault) {
    const std::lock_guard lock(m_mutex);
    // The stamp lets a waiting request notice that Clear has since raised the round.
    fault.round = m_round;
    m_faults.push_back(std::move(fault));
}

void Faults::Clear() {
    const std::lock_guard lock(m_mutex);
    m_faults.clear();
    ++m_round;
}

int Faults::Round() const {
    const std::lock_guard lock(m_mutex);
    return m_round;
}

std::optional<Fault> Faults::TakeForMessage(int id) {
    return Take([&](const Fault& fault) { return fault.target == "*" || fault.target == Concat(id); });
}

std::optional<Fault> Faults::TakeForPush(int type) {
    return Take([&](const Fault& fault) { return fault.target == Concat("push:", type); });
}

std::optional<Fault> Faults::TakeForDownload(std::string_view path) {
    return Take([&](const Fault& fault) { return !fault.IsForMessages() && Strings::Contains(path, fault.target); });
}

std::optional<Fault> Faults::Take(const std::function<bool(const Fault&)>& fits) {
    const std::lock_guard lock(m_mutex);
    const int index = m_faults.FindIndex(fits);
    if (index < 0) return std::nullopt;
    const Fault fault = m_faults[index];
    // A fault with timesLeft 2 is given twice and removed at the second; Always is never counted
    // down.
    if (fault.timesLeft != Fault::Always && --m_faults[index].timesLeft == 0) m_faults.RemoveAt(index);
    return fault;
}

} // namespace Zandrel::Service
