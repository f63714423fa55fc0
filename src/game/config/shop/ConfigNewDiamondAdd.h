#pragma once

#include "game/config/core/Segment.h"

namespace Zandrel {

/// What comes on top of one top-up.
struct NewShopAdd {
    int payId = 0;
    int addDiamond = 0;
    int addPercent = 0;
};

/// The extra diamonds of a segment's top-ups.
struct ConfigNewDiamondAdd : ConfigSegmentRow {
    void LinkInfo() override;
    Shared<NewShopAdd> GetShopAdd(int payId) const;

    /// The three numbers of each `NewShopAdd`: "201,10,20|202,40,30".
    std::string discount;
    FIELDS(ConfigNewDiamondAdd, discount)

private:
    List<Shared<NewShopAdd>> m_extras;
};

class ConfigNewDiamondAddList : public ConfigSegmentList<ConfigNewDiamondAdd> {
public:
    /// For the player. Outside the layers A1 to A3 a player keeps the extras of the layer they were last noted in,
    /// and this is where it is noted.
    Shared<NewShopAdd> GetShopAdd(int payId) const;
    /// 0 without an extra.
    int GetAddDiamond(int payId) const;
    int GetAddPercent(int payId) const;
};

} // namespace Zandrel
