/*
 * Tests segments in two ways. Table rows look for the player's country and layer as parts of their
 * cells, while a SegmentRule splits its lists once and compares whole items. The rule reads the
 * signed-in player afresh on each call, so its answers follow a change of player.
 */
#include "game/config/core/Segment.h"

#include "game/kernel/util/UtilString.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {

// The data center must already hold a user, for the pointer is followed without a test.
Segment Segment::OfPlayer() {
    const DataCenterUser& user = *DataCenter::Get()->m_dataCenterUser;
    return {user.m_RegCountry, user.m_UserLayer};
}

bool ConfigSegmentRow::Mentions(std::string_view userCountry, std::string_view userLayer) const {
    return Strings::Contains(country, userCountry) && Strings::Contains(label, userLayer);
}

bool ConfigCalendarRow::IsMatch(std::string_view _country, std::string_view _layer) const {
    return Strings::Contains(country, _country) && Strings::Contains(layer, _layer);
}

// Leaves out the exact match, which FindCalendarRow tries over all rows first.
bool ConfigCalendarRow::IsMatchDefault(std::string_view _country, std::string_view _layer) const {
    return IsMatch(_country, Segment::Default) || IsMatch(Segment::Default, _layer) ||
           IsMatch(Segment::Default, Segment::Default);
}

SegmentRule::SegmentRule(std::string_view countries, std::string_view layers)
    : m_countries(UtilString::SplitStr2Arr(countries, ',')), m_layers(UtilString::SplitStr2Arr(layers, ',')) {}

bool SegmentRule::ListsPlayersCountry() const {
    return m_countries.Contains(Segment::OfPlayer().country);
}

// Kept apart from the player's own country, whereas AdmitsPlayersLayer joins both tests.
bool SegmentRule::ListsDefaultCountry() const {
    return m_countries.Contains(Segment::Default);
}

bool SegmentRule::AdmitsPlayersLayer() const {
    return m_layers.Contains(Segment::OfPlayer().layer) || m_layers.Contains(Segment::Default);
}

} // namespace Zandrel
