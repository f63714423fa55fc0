#pragma once

#include "game/config/shop/ConfigStoreProduct.h"

namespace Zandrel {

/// A gift pack.
struct ConfigGift : ConfigStoreProduct {
    /// Also the pay id that its purchases are counted under.
    int giftId = 0;
    std::string name;
    int type = 0;
    std::string awardStr;
    int payItem = 0;
    int srcPayUsd = 0;
    /// The numbers on the discount badge and on the value badge.
    int offRate = 0;
    int valueRate = 0;
    std::string iosPayId;
    std::string googlePlayId;
    std::string rewardIconName1;
    std::string rewardIconName2;
    FIELDS(ConfigGift, giftId, name, type, awardStr, payItem, srcPayUsd, offRate, valueRate, iosPayId, googlePlayId,
           rewardIconName1, rewardIconName2)
};

class ConfigGiftList : public TConfigList<ConfigGift> {
public:
    bool IsExist(int _giftId) const;
    Shared<ConfigGift> GetGiftConfigById(int _giftId) const;
    Shared<ConfigGift> GetGiftConfigByGoogleId(std::string_view _id) const;
    Shared<ConfigGift> GetGiftConfigByIosId(std::string_view _id) const;

    /// Both give the gift that is on offer to the player for a limited time, if there is one.
    Shared<ConfigGift> GetGuideGift() const;
    Shared<ConfigGift> GetFloatGift() const;
    /// `awardStr`, or what the player's reward index puts in its place; empty without a gift.
    std::string GetRewardStr(const Shared<ConfigGift>& configGift) const;

private:
    void OnLoaded() override;

    AdjustedRewards adjustRewards;
};

/// What the random gift may hold. Its window shows the first row's diamonds.
struct ConfigGift306 : ConfigRowAutoParse {
    int diamond = 0;
    int rate = 0;
    FIELDS(ConfigGift306, diamond, rate)
};

class ConfigGift306List : public TConfigList<ConfigGift306> {};

} // namespace Zandrel
