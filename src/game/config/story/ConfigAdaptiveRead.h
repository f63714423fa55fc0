#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

struct ConfigAdaptiveRead : ConfigRowAutoParse {
    /// The screen's height over its width, as `ConfigAdaptiveReadList::RatioOf` writes it.
    std::string ratio;
    float roleScale = 0;
    float roleOffsetY = 0;
    FIELDS(ConfigAdaptiveRead, ratio, roleScale, roleOffsetY)
};

/// How roles are scaled and placed on the stage, by the shape of the screen.
class ConfigAdaptiveReadList : public TConfigList<ConfigAdaptiveRead> {
public:
    /// To three decimals, in the shortest form: "1.778", "2".
    static std::string RatioOf(float width, float height);

    /// Empty for a ratio without a row.
    Shared<ConfigAdaptiveRead> GetConfig(std::string_view ratio) const;

private:
    void OnLoaded() override;

    Dict<std::string, Shared<ConfigAdaptiveRead>> dicAdaptiveReads;
};

} // namespace Zandrel
