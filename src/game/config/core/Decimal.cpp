/*
 * Keeps an amount as a whole count of millionths in an int64_t, so adding up decimals never meets
 * binary rounding. Parse turns text into that count, ToString turns it back, and the operators
 * work on the count directly. Only ToFloat leaves exact numbers.
 */
#include "game/config/core/Decimal.h"

namespace Zandrel {
namespace {

constexpr int Decimals = 6;

bool IsAllDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    text = Strings::TrimView(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    // Without a point this is the text's size, so all of it is the whole part. The second min
    // below keeps substr from starting past the end, which would throw.
    const std::size_t point = std::min(text.find('.'), text.size());
    const std::string whole = Strings::Replace(text.substr(0, point), ",", "");
    std::string fraction(text.substr(std::min(point + 1, text.size())));
    if (!IsAllDigits(whole) || !IsAllDigits(fraction) || (whole.empty() && fraction.empty())) return std::nullopt;

    // Pads or cuts to six digits, so joining the parts gives millionths: "1,234.5" becomes "1234"
    // and "500000", then 1234500000.
    fraction.resize(Decimals, '0');
    const auto millionths = Numbers::ParseInt64(whole + fraction);
    if (!millionths) return std::nullopt;
    Decimal value;
    value.m_millionths = negative ? -*millionths : *millionths;
    return value;
}

int64_t Decimal::Hundredths() const {
    constexpr int64_t Hundredth = Unit / 100;
    // The remainder divided by half a hundredth is -1, 0 or 1. So 4995000 gives 499 + 1 = 500, and
    // -4995000 gives -500.
    return m_millionths / Hundredth + m_millionths % Hundredth / (Hundredth / 2);
}

float Decimal::ToFloat() const {
    return static_cast<float>(static_cast<double>(m_millionths) / Unit);
}

std::string Decimal::ToString() const {
    const int64_t size = std::abs(m_millionths);
    // The sign is written apart because the whole part of -0.5 is 0 and would lose it.
    std::string text = Format("{}{}.{:06}", m_millionths < 0 ? "-" : "", size / Unit, size % Unit);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

Decimal Decimal::operator*(Decimal other) const {
    // The raw product of two counts can exceed 64 bits before the division brings it back to
    // scale.
    const __int128 exact = static_cast<__int128>(m_millionths) * other.m_millionths / Unit;
    Decimal product;
    product.m_millionths = static_cast<int64_t>(std::clamp<__int128>(exact, -INT64_MAX, INT64_MAX));
    return product;
}

bool ParseValue(std::string_view text, Decimal& value) {
    const auto parsed = Decimal::Parse(text);
    value = parsed.value_or(Decimal());
    return parsed.has_value();
}

Decimal Decimal::operator/(int divisor) const {
    Decimal result;
    result.m_millionths = divisor < 1 ? 0 : m_millionths / divisor;
    return result;
}

} // namespace Zandrel
