#pragma once

#include <string>

#include "engine/core/EAlignment.h"

namespace Engine {

/// What becomes of text that its box cannot hold. The first line is never dropped.
enum class ETextOverflow { Overflow, Truncate, Ellipsis };
ENUM_NAMES(ETextOverflow, Overflow, Truncate, Ellipsis)

/// Everything but the text and the box that decides where glyphs go.
struct TextStyle {
    std::string font = "sans";
    float fontSize = 40;
    EAlignment align = EAlignment::Left;
    bool wrap = true;
    ETextOverflow overflow = ETextOverflow::Overflow;
    /// 0 for no limit.
    int maxLines = 0;
    /// A factor on the font's line height, which is 1.2 sizes.
    float lineSpacing = 1;
    /// Units added between characters.
    float letterSpacing = 0;
    /// Takes the largest whole size at which all of the text fits. A largest size of 0 stands for `fontSize`.
    bool bestFit = false;
    float minFontSize = 20, maxFontSize = 0;
    bool richText = true;
    bool upperCase = false;

    bool operator==(const TextStyle&) const = default;
};

} // namespace Engine
