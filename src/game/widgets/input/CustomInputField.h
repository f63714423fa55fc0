#pragma once

#include "engine/canvas/text/Input.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

/// A field that turns emoji and dingbats, and if told Chinese too, into white squares as they are typed.
class CustomInputField : public Input {
public:
    /// A regular expression that is tried on each UTF-16 unit; "\p{Cs}" stands for the halves of a pair.
    void AddPatterns(const std::string& pattern);
    /// Switches the whole filter off, that for Chinese too.
    void ClearPatterns();
    char16_t MyOnValidateInput(char16_t unit) const;
    /// Whether any pattern matches.
    bool BEmoji(char16_t unit) const;
    static bool BlockChinese(char16_t unit);

    bool isBlockChinese = false;
    FIELDS(CustomInputField, isBlockChinese)

protected:
    void OnCreated() override;

private:
    static constexpr char16_t specialChar = u'\u25A1';

    List<std::function<bool(char16_t)>> patterns;
};

} // namespace Zandrel
