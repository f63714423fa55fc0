#pragma once

#include "engine/motion/Ease.h"

namespace Engine {

/// A value over time, given by keys. It stays at the first key's value before it, and at the last one's after it.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// How the curve gets here from the key before.
        EEase ease = EEase::Linear;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys);

    /// Keys are kept in the order of their times. Two at one time make a jump.
    void Add(Key key);
    const List<Key>& Keys() const { return m_keys; }
    bool IsEmpty() const { return m_keys.empty(); }
    /// The time of the last key.
    float Length() const { return IsEmpty() ? 0 : m_keys.back().time; }
    /// 0 without keys.
    float Evaluate(float time) const;

private:
    List<Key> m_keys;
};

/// "0: 0; 0.2: 1 OutQuad; 1: 0". An ease before the first time is that of every key which names none. A lone number is
/// a constant, and a lone ease goes from 0 to 1 in a second.
bool ParseValue(std::string_view text, Curve& curve);

} // namespace Engine
