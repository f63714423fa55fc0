/*
 * Looks up top-up products and turns one into what the player sees: a price text and a reward
 * amount. OnLoaded rebuilds the rewards per index, which GetRewardNum, and through it
 * ScaleDiamonds, reads for the player's current index. The price for the font depends on
 * `splitCurrency`, so ParseLocalPirce has to run again whenever a row's `localPrice` changes.
 */
#include "game/config/shop/ConfigInfull.h"

#include "game/kernel/Constant.h"
#include "game/kernel/FeatureCalls.h"
#include "game/kernel/util/Util.h"
#include "game/kernel/util/UtilString.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {

namespace {

constexpr int DiamondPropId = 1;

} // namespace

std::string ConfigInfull::GetShowPrice(bool useCurrecyTable) const {
    std::string price = GetShowPrice();
    if (!useCurrecyTable || splitCurrency.empty()) return price;
    const std::string* letter = Constant::CURRENCY_COMPARISON_TABLE.Find(splitCurrency);
    return letter ? Strings::Replace(price, splitCurrency, *letter)
                  : Strings::Trim(Strings::Replace(price, splitCurrency, ""));
}

bool ConfigInfull::IsSubscription() const {
    return FeatureCalls::Get().isSubscription(payId);
}

// "$4.99" gives "$" and "4.99"; "4,99 €" gives an empty sign and keeps the whole text as the
// price.
void ConfigInfull::ParseLocalPirce() {
    const std::size_t firstDigit = localPrice.find_first_of("0123456789");
    // Without a digit, as in an empty price, both parts keep what they held before.
    if (firstDigit == std::string::npos) return;
    splitCurrency = localPrice.substr(0, firstDigit);
    splitPrice = localPrice.substr(firstDigit);
}

bool ConfigInfullList::IsExist(int itemId) const {
    return static_cast<bool>(GetInfullConfigById(itemId));
}

Shared<ConfigInfull> ConfigInfullList::GetInfullConfigById(int itemId) const {
    return FindBy(&ConfigInfull::payId, itemId);
}

Shared<ConfigInfull> ConfigInfullList::GetInfullConfigByGoogleId(std::string_view id) const {
    return FindBy(&ConfigInfull::googlePlayItemId, id);
}

Shared<ConfigInfull> ConfigInfullList::GetInfullConfigByIosId(std::string_view id) const {
    return FindBy(&ConfigInfull::iosItemId, id);
}

List<Shared<ConfigInfull>> ConfigInfullList::GetInfullConfigsByType(int type) const {
    return FindAllBy(&ConfigInfull::awardType, type);
}

List<Shared<ConfigInfull>> ConfigInfullList::GetInfullConfigsByType(ERewardType type) const {
    return GetInfullConfigsByType(static_cast<int>(type));
}

std::string ConfigInfullList::GetRewardNum(const Shared<ConfigInfull>& configInfull) const {
    if (!configInfull) return "";
    if (!FeatureCalls::Get().rewardFollowsIndex(configInfull->awardType, configInfull->payId))
        return configInfull->awardNum;
    return adjustRewards.ForPlayer(configInfull->payId, configInfull->awardNum);
}

std::string ConfigInfullList::ScaleDiamonds(const std::string& rewards, int payId) const {
    if (DataCenter::Get()->m_dataCenterUser->m_iInfullRewardIndex == 0) return rewards;
    const float factor = UtilString::StrToFloat(GetRewardNum(GetInfullConfigById(payId)));
    // A factor of 0 would wipe out the diamonds, so the rewards stay as they are.
    if (factor == 0) return rewards;

    List<std::string> scaled;
    for (List<int>& entry : UtilString::SplitStrToIntArr2(rewards)) {
        if (entry.Count() >= 2 && entry[0] == DiamondPropId)
            entry[1] = Util::Get5Approximate(Numbers::Truncate(factor * static_cast<float>(entry[1])));
        scaled.push_back(UtilString::IntArrToStr(entry, ','));
    }
    return Strings::Join(scaled, "|");
}

void ConfigInfullList::OnLoaded() {
    // Add keeps the first entry of an id, so without this a second load would leave the old
    // rewards in place.
    adjustRewards.Clear();
    for (const auto& row : values()) adjustRewards.Add(row->payId, *row);
}

} // namespace Zandrel
