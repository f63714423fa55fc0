#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// A row whose price is a cost type and a count apart by a comma, or "-1" for free.
struct ConfigPricedRow : ConfigRowAutoParse {
    /// Both are 0 unless the price has two numbers.
    int GetCostType() const;
    int GetCostCount() const;
    List<int> GetCost() const;
    bool IsFree() const;

private:
    virtual const std::string& CostText() const = 0;
};

/// A frame around the player's picture.
struct ConfigHeadFrame : ConfigPricedRow {
    /// A prop id.
    int frameId = 0;
    std::string frameName;
    std::string intro;
    /// The category, whose title is the text "^text_head_title" + type.
    int type = 0;
    std::string icon;
    /// A text key, or "0".
    std::string unlockTip;
    std::string costNew;
    FIELDS(ConfigHeadFrame, frameId, frameName, intro, type, icon, unlockTip, costNew)

private:
    const std::string& CostText() const override;
};

class ConfigFrameList : public TConfigList<ConfigHeadFrame> {
public:
    Shared<ConfigHeadFrame> GetFrameById(int id) const;
};

} // namespace Zandrel
