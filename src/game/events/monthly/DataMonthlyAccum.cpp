/*
 * Holds the player's month of sign-ins and answers what can be signed, made up or claimed. Init
 * fills it from the service's record, the questions compare the counters with the day of the
 * month, and Signin, SupplySignin, AccumReward and GetVipReward move the counters on. Days are
 * signed strictly in order, so the single count m_iAccumDay tells the state of every cell.
 * ResetData starts a new month.
 */
#include "game/events/monthly/DataMonthlyAccum.h"

#include "game/config/Config.h"
#include "game/config/signin/ConfigMonthlyAccum.h"
#include "game/events/MonthlyAccumLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/SignInRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {

void DataMonthlyAccumConfig::Init(const Shared<MonthlyAccumConfig>& config) {
    // Without a config the settings keep their earlier values.
    if (!config) return;
    monthlyAccumLimitConfig = config->monthlySigninLimitList;
    monthlyAccumVipConfig = config->monthlySigninVipList;
    for (DataMonthlyAccumLimit& entry : monthlyAccumLimitConfig) entry.Init();
    for (DataMonthlyAccumVip& entry : monthlyAccumVipConfig) entry.Init();
    normalSupplyParam1 = config->normalSupplyParam1;
    normalSupplyParam2 = config->normalSupplyParam2;
    vipSupplyParam1 = config->vipSupplyParam1;
    vipSupplyParam2 = config->vipSupplyParam2;
    vipFreeCount = config->vipFreeCount;
}

void DataMonthlyAccum::Init(const MonthlyAccum& record) {
    m_iMonth = record.m;
    // The record counts milliseconds, while CanSignin compares seconds: 1700000000000 becomes
    // 1700000000. The division comes before the cast because an int could not hold the longer
    // number.
    m_iLastSigninTime = int(record.lst / 1000);
    m_iAccumDay = record.ad;
    m_iSupplyDay = record.sd;
    m_iVipSupplyDay = record.vsd;
    m_AccumDayReward = record.adr;
    m_iGroupId = record.gid;
    m_iVipExtra = record.vr;
}

bool DataMonthlyAccum::IsSigned(int day) const {
    return m_iAccumDay >= day;
}

// On the 10th with 7 days signed, the last one yesterday, this is true. Signing makes the count 8
// and moves the last time past today's start, so it turns false until midnight, while CanSupply
// stays true because 8 is still below 10.
bool DataMonthlyAccum::CanSignin() const {
    const int todayStart = UtilTime::GetDayZeroHourSecond(UtilTime::GetServerTime(), UserData().m_TimeZoneOffset);
    return m_iAccumDay < MonthlyAccumLogic::GetRealDay() && m_iLastSigninTime < todayStart;
}

bool DataMonthlyAccum::CanSignin(int day) const {
    return CanSignin() && day == m_iAccumDay + 1;
}

// Takes no account of the last sign-in time, so it is also true while the ordinary sign-in is
// open; a caller that must tell them apart asks CanSignin first.
bool DataMonthlyAccum::CanSupply() const {
    return m_iAccumDay < MonthlyAccumLogic::GetRealDay();
}

bool DataMonthlyAccum::CanVipSupply(const DataMonthlyAccumConfig& config) const {
    return m_iVipSupplyDay < config.vipFreeCount;
}

bool DataMonthlyAccum::IsExtraClaiemd(int day) const {
    return m_AccumDayReward.Contains(day);
}

bool DataMonthlyAccum::IsExtraClaimable(int day) const {
    return !IsExtraClaiemd(day) && m_iAccumDay >= day;
}

bool DataMonthlyAccum::IsVipRewardClaimed() const {
    return m_iVipExtra != 0;
}

bool DataMonthlyAccum::IsVipRewardClaimable(int day) const {
    return m_iAccumDay >= day && !IsVipRewardClaimed();
}

bool DataMonthlyAccum::HaveRedPoint() const {
    if (CanSignin()) return true;
    for (const auto& extra :
         Config::Get()->monthly_accum_extra->GetConfigMonthlyAccumExtras(m_iGroupId, MonthlyAccumLogic::GetRealMonth()))
        if (extra && IsExtraClaimable(extra->day)) return true;
    const DataMonthlyAccumVip* vip = LogicMgr::Get()->m_MonthlyAccumLogic->GetDataMonthlyAccumVip();
    return vip && IsVipRewardClaimable(vip->GetDay());
}

void DataMonthlyAccum::Signin(int signedAt) {
    m_iLastSigninTime = signedAt > 0 ? signedAt : UtilTime::GetServerTime();
    m_iAccumDay += 1;
}

// A make-up signs the next cell just as a sign-in does and also sets the last time, so it uses up
// an ordinary sign-in still open today.
void DataMonthlyAccum::SupplySignin(int supplyType, int signedAt) {
    m_iLastSigninTime = signedAt > 0 ? signedAt : UtilTime::GetServerTime();
    m_iAccumDay += 1;
    if (supplyType == 2) m_iVipSupplyDay += 1;
    if (supplyType == 1) m_iSupplyDay += 1;
}

void DataMonthlyAccum::AccumReward(int day) {
    m_AccumDayReward.push_back(day);
}

void DataMonthlyAccum::GetVipReward() {
    m_iVipExtra = 1;
}

void DataMonthlyAccum::ResetData() {
    // The last sign-in time is left alone on purpose: with the count back at 0 it is all that
    // stops a second sign-in on a day already signed.
    m_iMonth = MonthlyAccumLogic::GetMonth();
    m_iAccumDay = m_iSupplyDay = m_iVipSupplyDay = 0;
    m_AccumDayReward.clear();
    const DataCenterUser& user = UserData();
    // The group is chosen anew from country and layer, so the new month may use other cells and
    // extras.
    m_iGroupId = Config::Get()->monthly_accum_group->GetGroupId(user.m_RegCountry, user.m_UserLayer);
    m_iVipExtra = 0;
}

} // namespace Zandrel
