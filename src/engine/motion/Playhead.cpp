#include "engine/motion/Playhead.h"

namespace Engine {

std::optional<float> Playhead::Advance(float seconds, float length, const List<TimedName>& events,
                                       List<std::string>& passed) {
    // Frames that add up to the length must get there, however they round.
    constexpr float slack = 1e-4f;
    const float wanted = m_time + std::max(seconds, 0.f);
    const bool atEnd = wanted + slack >= length;
    m_time = atEnd ? length : wanted;
    for (const TimedName& event : events)
        if (event.time >= m_eventsFrom && event.time <= m_time) passed.push_back(event.name);
    m_eventsFrom = std::nextafter(m_time, INFINITY);
    return atEnd ? std::optional(std::max(wanted - length, 0.f)) : std::nullopt;
}

} // namespace Engine
