#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// A style of the feedback that shows on a story's option.
struct ConfigOptionFB : ConfigRowAutoParse {
    /// Pictures in "lobby/common/icon/optionFB/".
    std::string bgName;
    std::string iconName;
    /// One hexadecimal colour, or the top and bottom of a gradient.
    List<std::string> wordsColor;
    /// Of the number's outline.
    std::string numberColor;
    FIELDS(ConfigOptionFB, bgName, iconName, wordsColor, numberColor)
};

class ConfigOptionFBList : public TConfigList<ConfigOptionFB> {
public:
    Shared<ConfigOptionFB> GetConfig(int _id) const;
};

} // namespace Zandrel
