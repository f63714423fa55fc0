#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/motion/Curve.h"

namespace Engine {

/// One "time: value ease" of a list of keys; see docs/motion.md. Curves, clips and skeletons share the notation.
struct KeyText {
    float time;
    std::string value;
    EEase ease;
};

/// Throws `Error` for a malformed list and for times that are negative or out of order.
List<KeyText> ParseKeys(std::string_view text);
/// Throws `Error` for what is not a number.
float ParseNumber(std::string_view text);

/// The keys of a number, a pair of numbers or a colour.
class Keyframes {
public:
    enum class EShape { Number, Pair, Color };
    /// The components in order; those the shape lacks are 0.
    using Value = std::array<float, 4>;

    Keyframes() = default;
    /// Throws `Error` when the text does not fit the shape. One number serves for both halves of a pair.
    Keyframes(std::string_view text, EShape shape);

    float Length() const { return m_components[0].Length(); }
    Value Evaluate(float time) const;

private:
    std::array<Curve, 4> m_components;
};

/// An event, or a key whose value is a name.
struct TimedName {
    float time;
    std::string name;
};

/// As `ParseKeys`. The name "-" stands for an empty one.
List<TimedName> ParseNames(std::string_view text);
/// Reads "TIME NAME" into the list, which stays in the order of the times.
void AddEvent(List<TimedName>& events, std::string_view text);
/// The last one at or before the time; null before the first.
const TimedName* NameAt(const List<TimedName>& names, float time);

/// Takes the first word off `text`, and the blanks around it.
std::string_view TakeWord(std::string_view& text);

/// The "key=value" words and lone flags at the end of a statement. Each read throws `Error` for a value that is unfit.
class StatementOptions {
public:
    explicit StatementOptions(std::string_view text);

    bool Flag(std::string_view key) { return m_unread.Remove(key); }
    /// Leaves `value` alone when the key is not there.
    template <class T>
    void Read(std::string_view key, T& value) {
        ReadInto(key, &value, CodecOf<T>());
    }
    /// Throws for a word that nobody asked for.
    void Finish() const;

private:
    void ReadInto(std::string_view key, void* value, const Codec& codec);

    Dict<std::string, std::string> m_unread;
};

/// Gives `read` each line that is neither blank nor a comment. An `Error` from it is thrown on as "name:line: why".
void ReadStatements(std::string_view name, std::string_view text, const std::function<void(std::string_view)>& read);

} // namespace Engine
