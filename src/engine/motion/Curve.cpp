/*
 * Keeps keys sorted by time as they are added, so that `Evaluate` can find the two around a time
 * by binary search and blend them with the later one's ease.
 */
#include "engine/motion/Curve.h"

#include "engine/core/Strings.h"
#include "engine/motion/Keyframes.h"

namespace Engine {
namespace {

// Strictly after: keys at one time stay in the order they were added, and at that very time the
// last of them counts.
auto FirstAfter(const List<Curve::Key>& keys, float time) {
    return std::ranges::upper_bound(keys, time, {}, &Curve::Key::time);
}

} // namespace

Curve::Curve(std::initializer_list<Key> keys) {
    for (const Key& key : keys) Add(key);
}

void Curve::Add(Key key) {
    m_keys.insert(FirstAfter(m_keys, key.time), key);
}

float Curve::Evaluate(float time) const {
    if (IsEmpty()) return 0;
    const auto next = FirstAfter(m_keys, time);
    if (next == m_keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == m_keys.end()) return last.value;
    // The divisor is above 0, since `next` is later than `time` and `last` is not. From 0 at time
    // 0 to 10 at time 2, linear, time 0.5 gives 2.5.
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

bool ParseValue(std::string_view text, Curve& curve) {
    Curve parsed;
    if (const auto ease = ParseEnum<EEase>(Strings::TrimView(text), true)) {
        parsed = {{0, 0}, {1, 1, *ease}};
    } else {
        try {
            for (const KeyText& key : ParseKeys(text)) parsed.Add({key.time, ParseNumber(key.value), key.ease});
        } catch (const Error&) {
            return false;
        }
    }
    // The caller's curve is replaced only now, so a failed parse leaves it as it was.
    curve = std::move(parsed);
    return true;
}

} // namespace Engine
