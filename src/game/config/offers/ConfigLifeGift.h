#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// An offer of several boxes, which the service picks for a player.
struct ConfigLifeGift : ConfigRowAutoParse {
    int label = 0;
    /// The boxes, and how often each may be bought; both apart by commas.
    std::string boxId;
    std::string numberOfBuy;
    int limitHour = 0;
    /// By these the service picks.
    int userCycle = 0;
    int purchaseCountLast30Lower = 0;
    int purchaseCountLast30Upper = 0;
    int diamondLower = 0;
    int diamondUpper = 0;
    FIELDS(ConfigLifeGift, id, label, boxId, numberOfBuy, limitHour, userCycle, purchaseCountLast30Lower,
           purchaseCountLast30Upper, diamondLower, diamondUpper)
};

class ConfigLifeGiftDic : public TConfigDictionary<ConfigLifeGift> {};

struct ConfigLifeGiftBox : ConfigRowAutoParse {
    /// Forgets the scaled award: the row outlives a reload, after which another player may be signed in.
    void LinkInfo() override;
    /// With its diamonds scaled by the reward index that the player has at the first call.
    std::string GetBaseAward();

    std::string baseAward;
    /// The prop of the extra whose amount the service sets.
    int floatPropType = 0;
    std::string floatPropAmount;
    int payId = 0;
    float price = 0;
    /// A reward string.
    std::string giveaway;
    FIELDS(ConfigLifeGiftBox, id, baseAward, floatPropType, floatPropAmount, payId, price, giveaway)

private:
    std::optional<std::string> m_scaledAward;
};

class ConfigLifeGiftBoxDic : public TConfigDictionary<ConfigLifeGiftBox> {
public:
    Shared<ConfigLifeGiftBox> GetConfigByPayId(int payId) const;
};

/// The odds of a box's extra, which only the service uses.
struct ConfigLifeGiftBoxWeights : ConfigRowAutoParse {
    int step = 0;
    int weights = 0;
    FIELDS(ConfigLifeGiftBoxWeights, step, weights)
};

class ConfigLifeGiftBoxWeightsList : public TConfigList<ConfigLifeGiftBoxWeights> {};

} // namespace Zandrel
