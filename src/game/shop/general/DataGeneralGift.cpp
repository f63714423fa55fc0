/*
 * Turns a gift table row, and the service's record when there is one, into one snapshot that tells
 * whether the gift can be offered now and where its pictures lie. The row is read first and the
 * record written over it; `IsValid` then judges the result by the server's clock. In the time
 * fields and the limit 0 means unbounded, so the checks pass over it.
 */
#include "game/shop/general/DataGeneralGift.h"

#include "game/config/Texts.h"
#include "game/config/offers/ConfigGeneralGift.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/shop/GiftRecords.h"

namespace Zandrel {
namespace {

constexpr std::string_view BannerFolder = "lobby/common/general_gift/292_banner/";

// A negative stamp becomes 0, which the checks read as no bound; one past 2147483647 stays at that
// value instead of wrapping.
int Seconds(int64_t stamp) {
    return static_cast<int>(std::clamp<int64_t>(stamp, 0, std::numeric_limits<int>::max()));
}

} // namespace

void DataGeneralGift::Parse(ConfigGeneralGiftCommon& row) {
    giftId = row.giftId;
    subId = row.subId;
    countries = row.countries;
    layers = row.layers;
    lifeDay = row.lifeDay;
    maxLifeDay = row.maxLifeDay;
    reward = row.reward;
    payId = row.payId;
    popup.clear();
    // Blank parts are dropped, while unreadable ones count as 0: "3,,x" gives 3 and 0.
    for (const std::string& scene : Strings::SplitNonEmpty(row.popup, ','))
        popup.push_back(Numbers::ParseInt(scene).value_or(0));
    title = TryText(row.title);
    bg = row.bg;
    role = row.role;
    propIcon.clear();
    for (const std::string& icons : Strings::Split(row.propIcon, '|')) propIcon.push_back(Strings::Split(icons, ','));
    offRate = row.offRate;
    originPrice = row.originalPrice;
    note.clear();
    generalGiftType = EGeneralGiftType::Common;

    if (auto* cyclic = dynamic_cast<ConfigGeneralGiftCyclic*>(&row)) {
        cyclic->SetCycleTime();
        startTime = Seconds(cyclic->GetStartTime());
        endTime = Seconds(cyclic->GetEndTime());
        limitTimes = cyclic->limitTimes;
        buyCount = 0;
        generalGiftType = EGeneralGiftType::Cyclic;
        // Summed in 64 bits and clamped afterwards, so that a long duration can't overflow the
        // int.
        expireTime = Seconds(int64_t{startTime} + int64_t{cyclic->validDuration} * UtilTime::HOUR_SECOND);
    } else if (auto* once = dynamic_cast<ConfigGeneralGiftOnce*>(&row)) {
        startTime = endTime = expireTime = 0;
        limitTimes = once->limitTimes;
        buyCount = 0;
        generalGiftType = EGeneralGiftType::Once;
    } else if (auto* operate = dynamic_cast<ConfigGeneralGiftOperate*>(&row)) {
        startTime = Seconds(operate->GetStartTime());
        endTime = Seconds(operate->GetEndTime());
        limitTimes = operate->limitTimes;
        buyCount = 0;
        expireTime = endTime;
        generalGiftType = EGeneralGiftType::Operate;
    }
}

void DataGeneralGift::Parse(const GeneralGift& record, ConfigGeneralGiftCommon& row) {
    // The row must go first: for three of its kinds it zeroes the count and writes its own limit
    // and expiry, which would wipe out the record's.
    Parse(row);
    RefreshGift(record);
}

void DataGeneralGift::RefreshGift(const GeneralGift& record) {
    expireTime = record.expireTime;
    limitTimes = record.limitTimes;
    buyCount = record.buyTimes;
}

bool DataGeneralGift::IsValid() const {
    const int now = UtilTime::GetServerTime();
    if (m_bIsRemove || !CanBuy()) return false;
    // The earlier bound decides: with `endTime` 100 and `expireTime` 90 the gift is valid at 90
    // and no longer at 91.
    if (endTime != 0 && endTime < now) return false;
    if (startTime != 0 && now < startTime) return false;
    return expireTime == 0 || expireTime >= now;
}

std::string DataGeneralGift::GetBottomPath() const {
    return Concat(BannerFolder, "gift_pack_", bg, "_bg");
}

std::string DataGeneralGift::GetBannerPath() const {
    return Concat(BannerFolder, "gift_banner_", bg, "_bg");
}

std::string DataGeneralGift::GetRolePath() const {
    return Concat(BannerFolder, role);
}

List<std::string> DataGeneralGift::GetPropIcon(int index) const {
    if (propIcon.empty()) return {};
    return propIcon.HasIndex(index) ? propIcon[index] : propIcon[0];
}

} // namespace Zandrel
