#pragma once

#include <compare>

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// An exact number with six decimals, for money.
class Decimal {
public:
    Decimal() = default;
    Decimal(int whole) : m_millionths(whole * Unit) {}
    /// Takes white space, a sign, a point and "," between groups, but no exponent. Further decimals are cut off.
    static std::optional<Decimal> Parse(std::string_view text);

    /// Halves go away from zero.
    int64_t Hundredths() const;
    float ToFloat() const;
    /// Without trailing zeros: "4.99", "5".
    std::string ToString() const;

    /// Clamped to the range of the type.
    Decimal operator*(Decimal other) const;
    /// Cut off at the sixth decimal; a divisor below 1 gives 0.
    Decimal operator/(int divisor) const;
    auto operator<=>(const Decimal&) const = default;

private:
    static constexpr int64_t Unit = 1'000'000;

    int64_t m_millionths = 0;
};

/// What does not parse leaves 0.
bool ParseValue(std::string_view text, Decimal& value);

} // namespace Zandrel
