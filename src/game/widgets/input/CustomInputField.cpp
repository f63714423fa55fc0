/*
 * Filters typed text one UTF-16 unit at a time: the validator set in OnCreated runs each unit
 * through the patterns and returns either the unit or a white square.
 */
#include "game/widgets/input/CustomInputField.h"

#include <regex>

namespace Zandrel {

REGISTER_COMPONENT(CustomInputField)

namespace {

// Used as a key that AddPatterns compares, since std::wregex does not know \p classes.
constexpr auto SurrogatePattern = "\\p{Cs}";
constexpr auto DingbatPattern = "[\\u2702-\\u27B0]";
constexpr std::u16string_view ChineseMarks = u"\u3002\u3001\u201c\u201d\u2018\u2019\u300a\u300b\u3010\u3011~|";

bool IsSurrogate(char16_t unit) {
    // An emoji such as U+1F600 arrives as the two units D83D and DE00, and each is replaced.
    return unit >= 0xD800 && unit <= 0xDFFF;
}

} // namespace

void CustomInputField::OnCreated() {
    Input::OnCreated();
    AddPatterns(SurrogatePattern);
    AddPatterns(DingbatPattern);
    SetValidator([this](const std::u16string&, int, char16_t unit) { return MyOnValidateInput(unit); });
}

void CustomInputField::AddPatterns(const std::string& pattern) {
    if (pattern == SurrogatePattern) return patterns.push_back(IsSurrogate);
    const std::u16string units = Strings::ToUtf16(pattern);
    // Compiled once and kept. A malformed pattern throws std::regex_error here, and one that needs
    // two units in a row never matches.
    patterns.push_back([expression = std::wregex(std::wstring(units.begin(), units.end()))](char16_t unit) {
        return std::regex_search(std::wstring(1, unit), expression);
    });
}

void CustomInputField::ClearPatterns() {
    patterns.clear();
}

char16_t CustomInputField::MyOnValidateInput(char16_t unit) const {
    if (patterns.empty()) return unit;
    return BEmoji(unit) || (isBlockChinese && BlockChinese(unit)) ? specialChar : unit;
}

bool CustomInputField::BEmoji(char16_t unit) const {
    return patterns.Any([unit](const auto& matches) { return matches(unit); });
}

bool CustomInputField::BlockChinese(char16_t unit) {
    const bool fullWidth = unit >= 0xFF01 && unit <= 0xFF65, ideograph = unit >= 0x4E00 && unit <= 0x9FA5;
    return fullWidth || ideograph || ChineseMarks.find(unit) != ChineseMarks.npos;
}

} // namespace Zandrel
