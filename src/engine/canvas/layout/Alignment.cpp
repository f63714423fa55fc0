/*
 * Reads insets from one to four numbers split by spaces or commas, in the order top, right,
 * bottom, left.
 */
#include "engine/canvas/layout/Alignment.h"

#include <charconv>

namespace Engine {

bool ParseValue(std::string_view text, Insets& value) {
    List<float> numbers;
    for (const char* next = text.begin(); next != text.end();) {
        if (*next == ' ' || *next == ',') {
            ++next;
            continue;
        }
        const auto [end, fault] = std::from_chars(next, text.end(), numbers.emplace_back());
        if (fault != std::errc()) return false;
        next = end;
    }
    const int count = numbers.Count();
    // The value is written only after this check, so failed input leaves it untouched.
    if (count < 1 || count > 4) return false;
    value.top = numbers[0];
    // "2 8" gives 2 at top and bottom and 8 at both sides.
    value.right = count > 1 ? numbers[1] : value.top;
    value.bottom = count > 2 ? numbers[2] : value.top;
    value.left = count > 3 ? numbers[3] : value.right;
    return true;
}

} // namespace Engine
