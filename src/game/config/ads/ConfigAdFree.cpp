/*
 * Chooses the ad-free rule for the player from the segment that LinkInfo builds out of each row's
 * country and layer, so linking must come before matching.
 */
#include "game/config/ads/ConfigAdFree.h"

namespace Zandrel {

void ConfigAdFree::LinkInfo() {
    m_segment = {country, layer};
}

bool ConfigAdFree::MatchCountry() const {
    return m_segment.ListsPlayersCountry();
}

bool ConfigAdFree::MatchNormal() const {
    return MatchCountry() && m_segment.AdmitsPlayersLayer();
}

bool ConfigAdFree::MatchDefault() const {
    return m_segment.ListsDefaultCountry() && m_segment.AdmitsPlayersLayer();
}

Shared<ConfigAdFree> ConfigAdFreeDic::GetAdFreeConfig() const {
    auto rules = values().Values();
    if (auto own = rules.Find([](const auto& rule) { return rule->MatchNormal(); })) return own;
    // Group ranks only the default rules; the search above takes the rows unsorted.
    rules.Sort([](const auto& a, const auto& b) { return a->group < b->group; });
    return rules.Find([](const auto& rule) { return rule->MatchDefault(); });
}

} // namespace Zandrel
