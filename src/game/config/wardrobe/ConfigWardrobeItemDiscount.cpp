/*
 * Picks the player's wardrobe discount by country, user layer and account age.
 */
#include "game/config/wardrobe/ConfigWardrobeItemDiscount.h"

#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {

void ConfigWardrobeItemDiscount::LinkInfo() {
    m_segment = {country, userLayer};
}

bool ConfigWardrobeItemDiscount::MatchCountry() const {
    return m_segment.ListsPlayersCountry();
}

bool ConfigWardrobeItemDiscount::MatchNormal() const {
    return MatchCountry() && MatchLayerAndAge();
}

bool ConfigWardrobeItemDiscount::MatchDefault() const {
    return m_segment.ListsDefaultCountry() && MatchLayerAndAge();
}

bool ConfigWardrobeItemDiscount::MatchLayerAndAge() const {
    const int day = DataCenter::Get()->m_dataCenterUser->GetLifeDay();
    // With minLife 3 and maxLife 7, days 3 to 7 pass; with maxLife 0, day 3 and later.
    return day >= minLife && (maxLife < 1 || day <= maxLife) && m_segment.AdmitsPlayersLayer();
}

Shared<ConfigWardrobeItemDiscount> ConfigWardrobeItemDiscountDic::GetDiscountConfig() const {
    const auto rules = values().Values();
    // The country alone decides this. A player whose country is listed, but whose layer or age
    // fits none of its rules, is not offered a default rule.
    const bool hasOwnRules = rules.Any([](const auto& rule) { return rule->MatchCountry(); });
    return rules.Find([=](const auto& rule) { return hasOwnRules ? rule->MatchNormal() : rule->MatchDefault(); });
}

} // namespace Zandrel
