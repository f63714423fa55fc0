#pragma once

#include "game/config/core/Segment.h"

namespace Zandrel {

/// The offer to a segment's players who have run out of diamonds.
struct ConfigBrokeUp : ConfigSegmentRow {
    void LinkInfo() override;
    const List<int>& GetPayIdList() const;

    int banner = 0;
    /// The pay ids on offer, apart by commas.
    std::string icon;
    FIELDS(ConfigBrokeUp, banner, icon)

private:
    List<int> m_payIds;
};

class ConfigBrokeUpList : public ConfigSegmentList<ConfigBrokeUp> {};

} // namespace Zandrel
