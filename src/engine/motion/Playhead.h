#pragma once

#include "engine/motion/Keyframes.h"

namespace Engine {

/// How far a clip or a skeleton's animation has played, and which of its events are behind it.
class Playhead {
public:
    /// Events before this time are passed over.
    explicit Playhead(float time = 0) : m_time(time), m_eventsFrom(time) {}

    float Time() const { return m_time; }
    /// Goes on, but not past the end, and adds the events passed. Gives the seconds left over if it got to the end.
    std::optional<float> Advance(float seconds, float length, const List<TimedName>& events, List<std::string>& passed);

private:
    float m_time;
    float m_eventsFrom;
};

} // namespace Engine
