/*
 * Runs the monthly sign-in calendar on a record of the player's month and the service's
 * configuration, both set by Init. Requests go out without touching the record; a successful reply
 * reaches one of the HandleMonthlyAccum methods, which updates the record and then shows the
 * award. Months are compared as year * 100 + month in the player's own time zone.
 * GetDataMonthlyAccum resets a record whose month has passed, so code that needs the current month
 * takes the record from there.
 */
#include "game/events/MonthlyAccumLogic.h"

#include "engine/canvas/text/Label.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/signin/ConfigMonthlyAccum.h"
#include "game/events/monthly/DataMonthlyAccum.h"
#include "game/events/monthly/UIMonthlyAccumWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/events/SignInRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

/// The player's date at that time of the service's clock.
DateTime PlayersDateAt(int stamp) {
    // Shifts the stamp by the player's offset and reads the result as UTC. With an offset of -5,
    // 03:00 UTC on 1 March is still 22:00 on the last day of February. The 64-bit terms keep the
    // sum from overflowing an int.
    return UtilTime::ConvertToUtcDateTime(int64_t{stamp} +
                                          int64_t{UserData().m_TimeZoneOffset} * UtilTime::HOUR_SECOND);
}

/// The player's date now, by the service's clock.
DateTime PlayersDate() {
    return PlayersDateAt(UtilTime::GetServerTime());
}

/// Whether the service decided at that time (0: now) within the month that the record holds. An answer that comes
/// after the player's month ended belongs to the month before, which the record has left: counted there, the new
/// month would show a day signed or a reward taken that its record at the service does not hold.
bool InRecordsMonth(const DataMonthlyAccum& data, int decidedAt) {
    // Without a time the decision counts as made now, which fits because the handlers get the
    // record from GetDataMonthlyAccum, where an outdated one has just been reset.
    if (decidedAt <= 0) return true;
    const DateTime date = PlayersDateAt(decidedAt);
    return date.Year() * 100 + date.Month() == data.m_iMonth;
}

MonthlyAccumLogic& Monthly() {
    return *LogicMgr::Get()->m_MonthlyAccumLogic;
}

void HandleSignin(const MonthlyAccumSigninRes& res) {
    // A failed request changes no record and shows nothing, here and in the three handlers below.
    if (res.code == HttpResultCode::SUCCESS) Monthly().HandleMonthlyAccumSignin(res.awardStr, res._pt);
}
REPLY_HANDLER(MONTHLY_ACCUM_SIGNIN, HandleSignin)

void HandleSupply(const MonthlyAccumSupplyRes& res, const MonthlyAccumSupplyReq& req) {
    // The request is passed along because the supply type and the cost are taken from it, not from
    // the reply.
    if (res.code == HttpResultCode::SUCCESS) Monthly().HandleMonthlyAccumSupply(req, res.awardStr, res._pt);
}
REPLY_HANDLER(MONTHLY_ACCUM_SUPPLY, HandleSupply)

void HandleReward(const MonthlyAccumRewardRes& res, const MonthlyAccumRewardReq& req) {
    if (res.code == HttpResultCode::SUCCESS) Monthly().HandleMonthlyAccumReward(req.day, res.awardStr, res._pt);
}
REPLY_HANDLER(MONTHLY_ACCUM_REWARD, HandleReward)

void HandleVipReward(const MonthlyAccumVipRewardRes& res) {
    if (res.code == HttpResultCode::SUCCESS) Monthly().HandleMonthlyAccumVipReward(res.awardStr, res._pt);
}
REPLY_HANDLER(MONTHLY_ACCUM_VIP_REWARD, HandleVipReward)

} // namespace

void MonthlyAccumLogic::Init(const Shared<MonthlyAccum>& progress, const Shared<MonthlyAccumConfig>& config) {
    // Without progress, whatever is already held stays, the configuration included.
    if (!progress) return;
    m_DataMonthlyAccum = MakeShared<DataMonthlyAccum>();
    m_DataMonthlyAccum->Init(*progress);
    m_DataMonthlyAccumConfig = MakeShared<DataMonthlyAccumConfig>();
    m_DataMonthlyAccumConfig->Init(config);
}

// Not a plain getter: it resets the held record when the player's month is no longer the record's.
// It returns null until Init has received progress.
Shared<DataMonthlyAccum> MonthlyAccumLogic::GetDataMonthlyAccum() {
    if (m_DataMonthlyAccum && !IsDataValid()) m_DataMonthlyAccum->ResetData();
    return m_DataMonthlyAccum;
}

const DataMonthlyAccumVip* MonthlyAccumLogic::GetDataMonthlyAccumVip() {
    const auto data = GetDataMonthlyAccum();
    if (!data || !m_DataMonthlyAccumConfig) return nullptr;
    // The result points into the configuration's list, so it lasts only until Init replaces the
    // configuration. Null means that the record's month has no entry.
    for (const DataMonthlyAccumVip& entry : m_DataMonthlyAccumConfig->monthlyAccumVipConfig)
        if (entry.GetYear() * 100 + entry.GetMonth() == data->m_iMonth) return &entry;
    return nullptr;
}

const DataMonthlyAccumLimit* MonthlyAccumLogic::GetMonthlyAccumLimitConfig(const ConfigMonthlyAccum& cell) {
    const auto data = GetDataMonthlyAccum();
    if (!data || !m_DataMonthlyAccumConfig) return nullptr;
    for (const DataMonthlyAccumLimit& entry : m_DataMonthlyAccumConfig->monthlyAccumLimitConfig)
        if (entry.GetYear() * 100 + entry.GetMonth() == data->m_iMonth && entry.GetDay() == cell.day) return &entry;
    return nullptr;
}

int MonthlyAccumLogic::GetRealDay() {
    return PlayersDate().Day();
}

int MonthlyAccumLogic::GetRealMonth() {
    return PlayersDate().Month();
}

int MonthlyAccumLogic::GetMonth() {
    const DateTime date = PlayersDate();
    // March 2024 becomes 202403. The year keeps the same month of two years apart, which
    // GetRealMonth alone cannot do.
    return date.Year() * 100 + date.Month();
}

bool MonthlyAccumLogic::IsDataValid() const {
    // False without a record as well, so a false answer does not by itself mean that the month has
    // changed.
    return m_DataMonthlyAccum && m_DataMonthlyAccum->m_iMonth == GetMonth();
}

int MonthlyAccumLogic::GetMonthDays() const {
    // Uses the record's month as it stands, without the renewal in GetDataMonthlyAccum, and the
    // player's current month when there is no record.
    const int key = m_DataMonthlyAccum ? m_DataMonthlyAccum->m_iMonth : GetMonth();
    const int year = key / 100, month = key % 100;
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    // 202402 gives 2024 and 2, a leap year, so 29 days. 2000 is a leap year through the rule of
    // 400, and 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return Days[month - 1] + (month == 2 && leap ? 1 : 0);
}

int MonthlyAccumLogic::GetSupplyCost() const {
    if (!m_DataMonthlyAccum || !m_DataMonthlyAccumConfig) return 0;
    const DataMonthlyAccumConfig& config = *m_DataMonthlyAccumConfig;
    const int paid = m_DataMonthlyAccum->m_iSupplyDay;
    // The price rises by a fixed step with each supplied day in m_iSupplyDay, and the step is
    // charged from the first one. With a base of 10, a step of 5 and 2 days supplied, the next
    // costs 10 + 3 * 5 = 25.
    if (UserData().IsVip()) return config.vipSupplyParam2 + (paid + 1) * config.vipSupplyParam1;
    return config.normalSupplyParam2 + (paid + 1) * config.normalSupplyParam1;
}

int MonthlyAccumLogic::GetVipTotalFreeCount() const {
    return m_DataMonthlyAccumConfig ? m_DataMonthlyAccumConfig->vipFreeCount : 0;
}

bool MonthlyAccumLogic::HaveRedPoint() {
    const auto data = GetDataMonthlyAccum();
    // Asked through GetDataMonthlyAccum, so that a record left over from last month is reset
    // before it answers.
    return data && data->HaveRedPoint();
}

bool MonthlyAccumLogic::IsShow() {
    // The entry stays hidden until Init has received the player's progress.
    return SystemActivityLogic::IsShow() && m_DataMonthlyAccum;
}

void MonthlyAccumLogic::InitShow(const Ref<UIActivityItem>& activityItem) {
    SystemActivityLogic::InitShow(activityItem);
    if (activityItem->txtBtn) activityItem->txtBtn->SetText(Text("^text_monthly_sign_info"));
}

void MonthlyAccumLogic::OnClickItem(const Ref<UIActivityItem>& activityItem) {
    UI::Get()->GetWindow<UIMonthlyAccumWindow>()->Show();
}

void MonthlyAccumLogic::MonthlyAccumSingin(const ConfigMonthlyAccum& cell) {
    // The record is left alone here; the day is marked when the reply arrives in
    // HandleMonthlyAccumSignin.
    SendAgainWhenLost(HttpMsgReq::SendMonthlyAccumSignin(cell.groupId, cell.day), HttpMsgId::MONTHLY_ACCUM_SIGNIN);
}

void MonthlyAccumLogic::MonthlyAccumSupply(const ConfigMonthlyAccum& cell, int supplyType, int cost) {
    // The cost travels with the request, and HandleMonthlyAccumSupply later deducts that same
    // number.
    SendAgainWhenLost(HttpMsgReq::SendMonthlyAccumSupply(cell.groupId, cell.day, supplyType, cost),
                      HttpMsgId::MONTHLY_ACCUM_SUPPLY);
}

void MonthlyAccumLogic::MonthlyAccumReward(const ConfigMonthlyAccumExtra& extra) {
    SendAgainWhenLost(HttpMsgReq::SendMonthlyAccumReward(extra.groupId, extra.day, extra.month),
                      HttpMsgId::MONTHLY_ACCUM_REWARD);
}

void MonthlyAccumLogic::MonthlyAccumVipExtraReward(int day) {
    SendAgainWhenLost(HttpMsgReq::SendMonthlyAccumVipReward(day), HttpMsgId::MONTHLY_ACCUM_VIP_REWARD);
}

void MonthlyAccumLogic::HandleMonthlyAccumSignin(const std::string& awardStr, int propTime) {
    if (const auto data = GetDataMonthlyAccum()) {
        if (InRecordsMonth(*data, propTime))
            data->Signin(propTime);
        else
            data->m_iLastSigninTime = propTime;
    }
    ShowReward(awardStr, propTime);
}

void MonthlyAccumLogic::HandleMonthlyAccumSupply(const MonthlyAccumSupplyReq& req, const std::string& awardStr,
                                                 int propTime) {
    if (const auto data = GetDataMonthlyAccum()) {
        if (InRecordsMonth(*data, propTime))
            data->SupplySignin(req.supplyType, propTime);
        else
            data->m_iLastSigninTime = propTime;
    }
    // Deducts the price that was sent. Asking GetSupplyCost at this point could give a different
    // one, as it depends on the record that has just been updated. The deduction applies whichever
    // month the reply belongs to.
    UserData().AddDiamond(-req.cost);
    ShowReward(awardStr, propTime);
}

void MonthlyAccumLogic::HandleMonthlyAccumReward(int day, const std::string& awardStr, int propTime) {
    // The record is skipped for a reply from another month, but the award is still shown, because
    // the service has granted it.
    if (const auto data = GetDataMonthlyAccum(); data && InRecordsMonth(*data, propTime)) data->AccumReward(day);
    ShowReward(awardStr, propTime);
}

void MonthlyAccumLogic::HandleMonthlyAccumVipReward(const std::string& awardStr, int propTime) {
    if (const auto data = GetDataMonthlyAccum(); data && InRecordsMonth(*data, propTime)) data->GetVipReward();
    ShowReward(awardStr, propTime);
}

// Called last by each handler, because the open calendar is redrawn here and must find the record
// already updated. Without a UI the record's changes stand and nothing is shown.
void MonthlyAccumLogic::ShowReward(const std::string& awardStr, int propTime) {
    if (!UI::Get()) return;
    UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(awardStr, propTime);
    if (const auto calendar = UI::Get()->FindVisibleWindow<UIMonthlyAccumWindow>()) calendar->RefreshShow();
}

} // namespace Zandrel
