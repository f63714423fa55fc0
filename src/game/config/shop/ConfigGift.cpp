/*
 * Finds gift packs by gift id or store id, picks the one on limited offer to the player, and gives
 * out reward texts. Which gift is on offer comes from the player's data and not from the rows; the
 * adjusted rewards are collected from the rows in OnLoaded.
 */
#include "game/config/shop/ConfigGift.h"

#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {

namespace {

bool SellsOnlyOnce(const ConfigGift& gift) {
    return gift.type == 2 || gift.type == 5;
}

} // namespace

bool ConfigGiftList::IsExist(int _giftId) const {
    return static_cast<bool>(GetGiftConfigById(_giftId));
}

Shared<ConfigGift> ConfigGiftList::GetGiftConfigById(int _giftId) const {
    return FindBy(&ConfigGift::giftId, _giftId);
}

Shared<ConfigGift> ConfigGiftList::GetGiftConfigByGoogleId(std::string_view _id) const {
    return FindBy(&ConfigGift::googlePlayId, _id);
}

Shared<ConfigGift> ConfigGiftList::GetGiftConfigByIosId(std::string_view _id) const {
    return FindBy(&ConfigGift::iosPayId, _id);
}

Shared<ConfigGift> ConfigGiftList::GetGuideGift() const {
    DataCenterUser& user = *DataCenter::Get()->m_dataCenterUser;
    const auto gift = GetGiftConfigById(user.m_iLimitGiftId);
    if (!gift || !user.IsValidLimitGiftTime()) return nullptr;
    // Types 2 and 5 go off offer after the first purchase, while the others stay until their time
    // is over.
    return SellsOnlyOnce(*gift) && user.GetPayIdBuyCount({gift->giftId}) >= 1 ? nullptr : gift;
}

Shared<ConfigGift> ConfigGiftList::GetFloatGift() const {
    return GetGuideGift();
}

std::string ConfigGiftList::GetRewardStr(const Shared<ConfigGift>& configGift) const {
    return configGift ? adjustRewards.ForPlayer(configGift->giftId, configGift->awardStr) : "";
}

void ConfigGiftList::OnLoaded() {
    // Without the clearing, entries of rows that a reload dropped would remain.
    adjustRewards.Clear();
    for (const auto& row : values()) adjustRewards.Add(row->giftId, *row);
}

} // namespace Zandrel
