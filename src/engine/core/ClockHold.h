#pragma once

#include <cstdint>

namespace Engine {

/// Keeps a stepped clock from running past a moment of the device's wall clock: once that moment has come, the clock
/// is held as by an `InFlight` for as long as this exists. Work that lets the clock go while it waits on a silent peer
/// keeps one at its deadline, so that the clock, which runs far faster than the machine's, stops there.
class ClockHold {
public:
    explicit ClockHold(int64_t unixMilliseconds);
    ClockHold(const ClockHold&) = delete;
    ClockHold& operator=(const ClockHold&) = delete;
    ~ClockHold();

    int64_t Moment() const { return m_moment; }

private:
    int64_t m_moment;
};

} // namespace Engine
