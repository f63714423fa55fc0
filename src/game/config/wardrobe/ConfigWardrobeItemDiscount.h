#pragma once

#include "game/config/core/Segment.h"

namespace Zandrel {

/// A discount on wardrobe items, for a segment and an age of the account.
struct ConfigWardrobeItemDiscount : ConfigRowAutoParse {
    void LinkInfo() override;
    /// Against the player: the country alone; country, layer and age; the default country, layer and age.
    bool MatchCountry() const;
    bool MatchNormal() const;
    bool MatchDefault() const;

    /// The factor of each price.
    float discount = 0;
    std::string country;
    std::string userLayer;
    /// The first and last day of the account; 0 sets no bound.
    int minLife = 0;
    int maxLife = 0;
    FIELDS(ConfigWardrobeItemDiscount, id, discount, country, userLayer, minLife, maxLife)

private:
    bool MatchLayerAndAge() const;

    SegmentRule m_segment;
};

class ConfigWardrobeItemDiscountDic : public TConfigDictionary<ConfigWardrobeItemDiscount> {
public:
    /// The first rule for the player. A country that has rules of its own never falls back to the default ones.
    Shared<ConfigWardrobeItemDiscount> GetDiscountConfig() const;
};

} // namespace Zandrel
