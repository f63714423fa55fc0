// The cards, videos, purchases and gifts of `DataCenterUser`.

#include "game/config/Texts.h"
#include "game/config/WorldParam.h"
#include "game/config/ads/ConfigAdShop.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/shop/CurrencyRecords.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/PayManager.h"
#include "game/shop/UIGiftLogic.h"

namespace Zandrel {
namespace {

/// The limit-gift model under which the gift logic keeps the state.
constexpr int PhasedLimitGiftModel = 2;
/// The award types of top-ups whose first purchase is always doubled.
constexpr int FirstDoubleAwardTypes[] = {6, 7};

// The stamp is 64-bit so that callers can add a day to an int time without overflow. A time
// already past gives 0, not a negative number.
int SecondsUntil(int64_t stamp) {
    return Numbers::Narrow(std::max<int64_t>(0, stamp - UtilTime::GetServerTime()));
}

// A running card is extended from its own end, so unused time is kept. A new one starts at the
// day's zero hour, not at the purchase: one day bought at 18:00 UTC ends 6 hours later.
int CardEnd(bool isRunning, int end, int days) {
    return Numbers::Narrow((isRunning ? end : UtilTime::GetDayZeroHourSecond()) + int64_t{days} * UtilTime::DAY_SECOND);
}

int WindowRemainTime(int start) {
    return SecondsUntil(int64_t{start} + UtilTime::DAY_SECOND);
}

// The stored count is left alone when its window lapses. It merely reads as 0 from then on, until
// `AddToWindow` overwrites it.
int CountInWindow(int count, int start) {
    return WindowRemainTime(start) > 0 ? count : 0;
}

// The reward that finds no window running opens one, and later rewards do not move it. With a
// first reward at 10:00, one at 20:00 is the second, and one at 10:00 the next day opens a new
// window with a count of 1. A start of 0 counts as lapsed, so the very first reward needs no
// special case.
void AddToWindow(int& count, int& start) {
    if (WindowRemainTime(start) == 0) {
        count = 0;
        start = UtilTime::GetServerTime();
    }
    count = Numbers::Narrow(int64_t{count} + 1);
}

// Using more than the limit gives 0: a limit cut to 3 after 4 uses leaves 0, not -1.
int Remaining(int limit, int used) {
    return Numbers::Narrow(std::max<int64_t>(0, int64_t{limit} - used));
}

} // namespace

bool DataCenterUser::IsVip() {
    if (UtilTime::GetServerTime() < m_iMonthCardOver) return true;
    // The purchase flow asks this too.
    if (!std::exchange(m_isContinuingSubscription, true)) {
        // While this runs, a nested call finds the flag set and answers false without a second
        // attempt. The outer call answers false too, whatever the attempt achieves; a new end is
        // seen by the next call.
        Guarded([] { PayManager::TryContinueSubscription(false); });
        m_isContinuingSubscription = false;
    }
    return false;
}

bool DataCenterUser::isDiamondVip() const {
    return UtilTime::GetServerTime() < m_iMonthDiamondCardOver;
}

void DataCenterUser::SetVip(int days) {
    m_iMonthCardOver = CardEnd(IsVip(), m_iMonthCardOver, days);
    // The purchase sets the award date as well, so `IsCanGetVipAward` stays false until the day
    // difference exceeds 0.
    m_iMonthCardAwardDate = UtilTime::GetServerTime();
}

void DataCenterUser::SetDiamondVip(int days, int paidAt) {
    m_iMonthDiamondCardOver = CardEnd(isDiamondVip(), m_iMonthDiamondCardOver, days);
    m_iDiamondCardLastRewardTime = paidAt > 0 ? paidAt : UtilTime::GetServerTime();
    m_diamondCard312 = true;
}

bool DataCenterUser::IsNewVip() const {
    return newVip == 1;
}

void DataCenterUser::SetNewVip() {
    newVip = 1;
}

bool DataCenterUser::IsCanGetVipAward() {
    // `IsNewVip` is tested first, so that `IsVip`, which may start a subscription attempt, is not
    // asked needlessly.
    return !IsNewVip() && IsVip() &&
           UtilTime::GetAbsDaysDifference(UtilTime::GetServerTime(), m_iMonthCardAwardDate) > 0;
}

bool DataCenterUser::IsCanGetExperienceVip() const {
    return m_iEnableVip == 1 && m_iHaveFreeVip == 1;
}

std::string DataCenterUser::GetVipRemainTimeStr() const {
    return UtilString::GetRemainTimeStr(m_iMonthCardOver, 2, EMulTextType::FirstUpper);
}

void DataCenterUser::AddVideoGetCount() {
    AddToWindow(m_iVideoRewardGetCount, m_iVideoRewardStartDate);
    m_iVideoRewardLastDate = UtilTime::GetServerTime();
}

int DataCenterUser::GetRealVideoGetCount() const {
    return CountInWindow(m_iVideoRewardGetCount, m_iVideoRewardStartDate);
}

int DataCenterUser::GetVideoRemainCount() const {
    return Remaining(Config::Get()->video_reward->values().Count(), GetRealVideoGetCount());
}

int DataCenterUser::GetVideoResetRemainTime() const {
    return WindowRemainTime(m_iVideoRewardStartDate);
}

void DataCenterUser::AddVideoTicketGetCount() {
    AddToWindow(m_iVideoTicketCount, m_iVideoTicketDate);
}

int DataCenterUser::GetRealVideoTicketGetCount() const {
    return CountInWindow(m_iVideoTicketCount, m_iVideoTicketDate);
}

int DataCenterUser::GetVideoTicketRemainCount() const {
    return Remaining(WorldParam("max_video_ticket_287", 0), GetRealVideoTicketGetCount());
}

int DataCenterUser::GetVideoTicketResetRemainTime() const {
    return WindowRemainTime(m_iVideoTicketDate);
}

int DataCenterUser::GetBigVideoRemainTime() const {
    return SecondsUntil(m_iVideoBigExpireDate);
}

int DataCenterUser::GetPayIdBuyCount(const List<int>& payId) const {
    int64_t count = 0;
    // An id listed twice is counted twice.
    for (int id : payId) count += m_dicInfullJson.Get(Concat(id));
    return Numbers::Narrow(count);
}

void DataCenterUser::AddPayIdBuyCount(int payId, bool isDouble) {
    const std::string key = Concat(payId);
    m_dicInfullJson.Set(key, Numbers::Narrow(int64_t{m_dicInfullJson.Get(key)} + 1));
    m_dicInfullTime.Set(key, UtilTime::GetServerTime());
    if (isDouble) m_dicInfullDouble.Set(key, 1);
}

int DataCenterUser::GetBuyGiftTme(int payId) const {
    return m_dicInfullTime.Get(Concat(payId));
}

int DataCenterUser::GetBuyHasDouble(int payId) const {
    return m_dicInfullDouble.Get(Concat(payId));
}

bool DataCenterUser::IsRechargeFirstDouble(int itemId) const {
    const auto row = Config::Get()->infull_config->GetInfullConfigById(itemId);
    // The flag covers every item, even one without a row. Whether the double has been used up is
    // not looked at here; `GetBuyHasDouble` tells that.
    return m_iIsGiftFirstDouble == 1 || (row && std::ranges::count(FirstDoubleAwardTypes, row->awardType) > 0);
}

bool DataCenterUser::IsShowRemoveAd() const {
    return GetPayIdBuyCount({RemoveAdPayId}) < 1 && m_iAdPushProbability != 0;
}

int DataCenterUser::GetRExchagneCount(int itemId) const {
    const auto record = m_iRExchangeDic.Get(Concat(itemId));
    return record ? record->GetCount() : 0;
}

void DataCenterUser::AddRExchangeCount(int itemId, int count) {
    auto& record = m_iRExchangeDic.GetOrAdd(Concat(itemId));
    // An item not exchanged before has an empty pointer here. `record` is a reference, so the new
    // record lands in the map itself.
    if (!record) record = MakeShared<DataRExchange>(DataRExchange{.itemId = itemId});
    record->AddCount(count);
}

bool DataCenterUser::IsValidLimitGiftTime() const {
    // An end of 0 has to be tested apart, as `IsLimitGiftTime` compares it with the clock and
    // would take the gift for over.
    return m_iLimitGiftId != 0 && (m_iLimitGiftEndTime == 0 || IsLimitGiftTime());
}

bool DataCenterUser::IsLimitGiftTime() const {
    return m_iLimitGiftId != 0 && UtilTime::GetServerTime() < m_iLimitGiftEndTime;
}

bool DataCenterUser::IsUnlimitGiftTime() const {
    // Under the phased model the stored id and end time are not consulted; the gift logic alone
    // decides.
    if (m_iLimitGiftModel != PhasedLimitGiftModel) return m_iLimitGiftId != 0 && m_iLimitGiftEndTime == 0;
    UIGiftLogic& gifts = *LogicMgr::Get()->m_GiftLogic;
    return gifts.IsLimitGiftEnable() && !gifts.IsLimitGiftLimit();
}

std::string DataCenterUser::GetLimitGiftTimeStr() const {
    if (m_iLimitGiftEndTime == 0) return "";
    return UtilString::GetRemainTimeStr(m_iLimitGiftEndTime, -1, EMulTextType::FirstUpper);
}

void DataCenterUser::ClearLimitGift() {
    // The end is reset too because `GetLimitGiftTimeStr` looks at nothing else and would go on
    // giving the old gift's time.
    m_iLimitGiftId = m_iLimitGiftEndTime = 0;
}

} // namespace Zandrel
