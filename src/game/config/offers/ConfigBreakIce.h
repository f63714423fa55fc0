#pragma once

#include "game/config/core/Segment.h"

namespace Zandrel {

/// A tier of the offer.
struct IceItem {
    int rewardNum = 0;
    int discount = 0;
    int payId = 0;
};

/// The offer to a segment's players who have never paid.
struct ConfigBreakIce : ConfigSegmentRow {
    void LinkInfo() override;
    /// Reads a tier's text. One with fewer than three numbers is logged, and gives nothing.
    Shared<IceItem> GetIceItem(std::string_view layer) const;
    /// The three tiers; a faulty one leaves its place empty.
    const List<Shared<IceItem>>& GetIceItemList() const;

    /// Each has an `IceItem`'s numbers, apart by commas.
    std::string layer1;
    std::string layer2;
    std::string layer3;
    FIELDS(ConfigBreakIce, layer1, layer2, layer3)

private:
    List<Shared<IceItem>> m_tiers;
};

class ConfigBreakIceList : public ConfigSegmentList<ConfigBreakIce> {};

} // namespace Zandrel
