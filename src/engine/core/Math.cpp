/*
 * Implements the geometry too long for the header, and reads vectors and colours from text. The
 * parsers write to their target only once the whole text has proved valid, so a failure leaves it
 * unchanged.
 */
#include "engine/core/Math.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace Engine {
namespace {

/// Fills at least `least` of the axes, or all of them from a single number.
bool ParseAxes(std::string_view text, size_t least, std::initializer_list<float*> axes) {
    List<float> numbers;
    for (const std::string& piece : Strings::SplitNonEmpty(Strings::Replace(text, ",", " "), ' ')) {
        const std::optional<float> number = Numbers::ParseFloat(piece);
        if (!number) return false;
        numbers.push_back(*number);
    }
    // "5" read into three axes becomes 5, 5, 5. This precedes the count check, so a single number
    // passes whatever `least` is.
    if (numbers.size() == 1) numbers.resize(axes.size(), float{numbers[0]});
    if (numbers.size() < least || numbers.size() > axes.size()) return false;
    for (int i = 0; i < numbers.Count(); ++i) *axes.begin()[i] = numbers[i];
    return true;
}

} // namespace

// Rectangles that do not meet give a `min` beyond `max`, which `IsEmpty` reports: spans 0 to 1 and
// 2 to 3 give 2 to 1.
Rect Rect::Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Rect Rect::Union(const Rect& other) const {
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Affine Affine::Place(Vec2 position, float angle, Vec2 scale) {
    if (angle == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(angle * DegreesToRadians), sin = std::sin(angle * DegreesToRadians);
    // With angle 90 and scale (2, 1) the axes land at about (0, 2) and (-1, 0).
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

// Adds up how far both half-sides reach along x and y, which avoids transforming four corners. The
// absolute values keep `min` below `max` under mirroring: a unit square turned by 45 degrees has a
// reach of about 0.707 each way.
Rect Affine::Apply(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center()), half = rect.Size() / 2;
    const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
    return {center - reach, center + reach};
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    // The empty braces are needed, as the default axes are those of the identity.
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Undoes the move after the axes are inverted: scale 2 at (4, 0) gives axes of 0.5 and the
    // origin (-2, 0).
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

bool ParseValue(std::string_view text, Vec2& value) {
    return ParseAxes(text, 2, {&value.x, &value.y});
}

bool ParseValue(std::string_view text, Vec3& value) {
    return ParseAxes(text, 2, {&value.x, &value.y, &value.z});
}

bool ParseValue(std::string_view text, Vec4& value) {
    return ParseAxes(text, 4, {&value.x, &value.y, &value.z, &value.w});
}

bool ParseValue(std::string_view text, Color& value) {
    if (!text.starts_with('#')) return false;
    text.remove_prefix(1);
    std::string digits;
    // Short forms double each digit: "#F80" becomes FF8800, then FF8800FF with the opaque alpha
    // added. Any length that does not end up as eight digits is refused.
    for (char digit : text) digits.append(text.size() <= 4 ? 2 : 1, digit);
    if (text.size() == 3 || text.size() == 6) digits += "FF";
    const std::optional<uint32_t> bits = digits.size() == 8 ? Numbers::ParseHex(digits) : std::nullopt;
    if (bits) value = Color::FromBytes(*bits >> 24, *bits >> 16 & 0xFF, *bits >> 8 & 0xFF, *bits & 0xFF);
    return bits.has_value();
}

} // namespace Engine
