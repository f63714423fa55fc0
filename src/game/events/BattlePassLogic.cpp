/*
 * Runs a season of levels that lasts one UTC month. The season's figures live in the shared user
 * data, while this object keeps the season number, the seasons paid for ahead and the details of
 * pending requests. The user information fills the figures through the second Init; claims and
 * purchases go out as requests, and the reply handlers pass successful answers to the Handle
 * methods. Those ask OfShownSeason before they write, since an answer may belong to an ended
 * season or to one not yet begun on screen. StartSeason clears the figures for a new season.
 */
#include "game/events/BattlePassLogic.h"

#include "engine/canvas/text/Label.h"
#include "game/activities/EActivityType.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/activities/ConfigBattlePass.h"
#include "game/events/battlepass/UIBattlePassPurchases.h"
#include "game/events/battlepass/UIBattlePassWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/events/EventRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/LocalSwitch.h"
#include "game/shop/ShopLogic.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

const List<Shared<ConfigBattlePass>>& Levels() {
    return Config::Get()->battle_pass->values();
}

/// Levels past the end of a claim list count as claimed.
bool Unclaimed(const List<int>& claims, int level) {
    // Level 1 is at index 0. In a list of 5 entries, level 6 has no entry and so offers nothing to
    // claim.
    return level >= 1 && level <= int(claims.size()) && claims[level - 1] == 0;
}

void MarkClaimed(List<int>& claims, int level) {
    if (level >= 1 && level <= int(claims.size())) claims[level - 1] = 1;
}

BattlePassLogic& Pass() {
    return *LogicMgr::Get()->m_BattlePassLogic;
}

void HandleBpGetRewardRes(const BpGetRewardResDef& res) {
    if (res.code == HttpResultCode::SUCCESS) Pass().HandleBpGetReward(res);
}
REPLY_HANDLER(HANDLE_BP_GET_REWARD, HandleBpGetRewardRes)

void HandleBpUpgradeLevelRes(const BpUpgradeLevelResDef& res, const BpUpgradeLevelReqDef& req) {
    if (res.code != HttpResultCode::SUCCESS) return;
    // The price is taken from the request that this answer belongs to. It is deducted before the
    // handler runs, so the caller's callback already sees the new balance.
    UserData().AddDiamond(-req.price);
    Pass().HandleBpUpgradeLevel(res._pt);
}
REPLY_HANDLER(HANDLE_BP_UPGRADE_LEVEL, HandleBpUpgradeLevelRes)

void HandleBpGetAllRewardRes(const BpGetAllRewardResDef& res) {
    if (res.code == HttpResultCode::SUCCESS) Pass().HandleBpGetAllReward(res);
}
REPLY_HANDLER(HANDLE_BP_GET_ALL_REWARD, HandleBpGetAllRewardRes)

} // namespace

void BattlePassLogic::Init(const Shared<ConfigActivity>& row, bool dayFirstLogin) {
    SystemActivityLogic::Init(row, dayFirstLogin);
    m_battlePassPoint = MakeShared<LocalSwitch>(ISavedPrefs::ActivityBattlePassPoint, true, true);
}

bool BattlePassLogic::HaveRedPoint() {
    // The switch keeps the point lit until the item is clicked; after that only a reward to claim
    // lights it.
    return (m_battlePassPoint && m_battlePassPoint->State()) || HaveRewards();
}

int BattlePassLogic::Remaining() {
    return UtilTime::GetNextFirstDayOfMonth() - UtilTime::GetServerTime();
}

int BattlePassLogic::GetEndTime() {
    return Remaining() <= ShowEndSeconds ? UtilTime::GetNextFirstDayOfMonth() : 0;
}

void BattlePassLogic::ShowTime(const Ref<UIActivityItem>& item, bool shown) {
    item->txtTime->GetNode()->SetActive(shown);
    item->imgTime->SetActive(shown);
}

void BattlePassLogic::WriteTime(const Ref<UIActivityItem>& item) {
    item->txtTime->SetText(
        UtilString::GetRemainTimeStr(UtilTime::GetNextFirstDayOfMonth(), 1, EMulTextType::FirstUpper));
}

void BattlePassLogic::InitShow(const Ref<UIActivityItem>& item) {
    SystemActivityLogic::InitShow(item);
    ShowTime(item, false);
    const int remaining = Remaining();
    // 700000 seconds left give Hidden, 650000 Pending, 604799 Counting and 50000 LastDay. Hidden
    // lasts until the next InitShow, as UpdateShow does nothing for it.
    if (remaining > ShowEndSeconds) {
        countTimeType = Hidden;
    } else if (remaining >= WeekSeconds) {
        countTimeType = Pending;
    } else {
        countTimeType = remaining >= UtilTime::DAY_SECOND ? Counting : LastDay;
        ShowTime(item, true);
        WriteTime(item);
    }
}

void BattlePassLogic::UpdateShow(const Ref<UIActivityItem>& item) {
    SystemActivityLogic::UpdateShow(item);
    switch (countTimeType) {
        case Pending:
            // Waits while 604800 seconds or more remain, the same boundary that InitShow draws
            // between Pending and Counting.
            if (Remaining() > WeekSeconds - 1) break;
            ShowTime(item, true);
            countTimeType = Counting;
            WriteTime(item);
            break;
        case Counting: WriteTime(item); break;
        case LastDay:
            WriteTime(item);
            if (Remaining() < 1) {
                countTimeType = Hidden;
                ShowTime(item, false);
            }
            break;
        default: break;
    }
}

void BattlePassLogic::OnClickItem(const Ref<UIActivityItem>& activityItem) {
    TATools::SetPopupWindowSource(GiftSource::BannerOffer, "");
    if (m_battlePassPoint) m_battlePassPoint->Set(false);
    UI::Get()->GetWindow<UIBattlePassWindow>()->ShowWindow({});
}

void BattlePassLogic::Init(int exp, int buyAdvanced, const List<int>& baseReward, const List<int>& advancedReward,
                           int weekExp, int weekMax) {
    DataCenterUser& user = UserData();
    user.m_iBpExp = exp;
    user.m_iBuyAdvancement = buyAdvanced;
    user.m_BpBaseReward = baseReward;
    user.m_BpAdvancedReward = advancedReward;
    user.m_iBpWeekExp = weekExp;
    user.m_iBpWeekMax = weekMax;
    m_iShownSeason = SeasonOf(UtilTime::GetServerTime());
    // Short lists are filled up with 0, unclaimed. Without this, Unclaimed would take the levels
    // past the end as claimed: with 30 levels and 28 entries, levels 29 and 30 could not be
    // claimed.
    const size_t levels = Levels().size();
    while (user.m_BpBaseReward.size() < levels) user.m_BpBaseReward.push_back(0);
    while (user.m_BpAdvancedReward.size() < levels) user.m_BpAdvancedReward.push_back(0);
}

void BattlePassLogic::Reset() {
    // Moves on by at least one season, even if the clock still reads the old month.
    StartSeason(std::max(m_iShownSeason + 1, SeasonOf(UtilTime::GetServerTime())));
}

void BattlePassLogic::EndSeason(int end) {
    if (SeasonOf(end) > m_iShownSeason) StartSeason(SeasonOf(end));
}

int BattlePassLogic::SeasonOf(int time) {
    constexpr int MonthsAYear = 12;
    const DateTime date = UtilTime::ConvertToUtcDateTime(time);
    // Consecutive months give consecutive numbers across a year's end: December of year Y is 12Y +
    // 11, and the January after it 12Y + 12.
    return date.Year() * MonthsAYear + date.Month() - 1;
}

void BattlePassLogic::StartSeason(int season) {
    DataCenterUser& user = UserData();
    user.m_iBpExp = 0;
    user.m_iBuyAdvancement = 0;
    for (int& claim : user.m_BpBaseReward) claim = 0;
    for (int& claim : user.m_BpAdvancedReward) claim = 0;
    user.m_iBpWeekExp = 0;
    user.m_iBpWeekMax = 0;
    m_iShownSeason = season;
    // Looked up before the next line removes this season, along with the earlier ones, from the
    // list.
    const bool paid = m_passSeasons.Contains(season);
    m_passSeasons.RemoveIf([season](int ahead) { return ahead <= season; });
    if (!paid) return;
    // Set after the clearing above, which would otherwise wipe the pass that was paid for ahead.
    user.m_iBuyAdvancement = 1;
    onHandleButtlePassUpgrage();
}

// More than a test: an answer from a later season starts that season and clears the user's
// figures. Callers therefore have to ask before they write claims or experience, not after. Before
// the user information has come, the first stamped answer sets the season.
bool BattlePassLogic::OfShownSeason(int time) {
    if (time == 0) return true;
    const int season = SeasonOf(time);
    if (m_iShownSeason == 0) m_iShownSeason = season;
    if (season < m_iShownSeason) return false;
    if (season > m_iShownSeason) StartSeason(season);
    return true;
}

int BattlePassLogic::GetTargetLevel() const {
    int level = 0;
    // There is no early exit, so the last row within reach wins, which relies on rows in rising
    // order. With totals of 0, 100 and 250 for levels 1 to 3, 120 experience gives level 2.
    for (const auto& row : Levels())
        if (row->totalExp <= UserData().m_iBpExp) level = row->id;
    return level;
}

int BattlePassLogic::GetMaxLevel() const {
    return int(Levels().size());
}

int BattlePassLogic::GetPayMaxExp() const {
    // The number of rows serves as the id of the top level, so ids have to run from 1 without
    // gaps. The result turns negative once experience passes the top total.
    const auto top = Config::Get()->battle_pass->Find(GetMaxLevel());
    return (top ? top->totalExp : 0) - UserData().m_iBpExp;
}

int BattlePassLogic::GetNowLevelExp() const {
    const int level = GetTargetLevel();
    const auto row = level > 0 ? Config::Get()->battle_pass->Find(level) : nullptr;
    // With totals of 100 for level 2 and 120 experience this gives 20. Below the first level all
    // experience counts.
    return UserData().m_iBpExp - (row ? row->totalExp : 0);
}

int BattlePassLogic::GetWeeklyExpPool() const {
    return UserData().m_iBpWeekMax - UserData().m_iBpWeekExp;
}

bool BattlePassLogic::HaveRewards() const {
    const int reached = GetTargetLevel();
    for (int level = 1; level <= reached; ++level)
        if (CanGetReward(level, false) || CanGetReward(level, true)) return true;
    return false;
}

int BattlePassLogic::GetTopRewards() const {
    const int reached = GetTargetLevel();
    for (int level = 1; level <= reached; ++level)
        if (CanGetReward(level, false) || CanGetReward(level, true)) return level;
    return reached;
}

bool BattlePassLogic::CanGetReward(int level, bool upgrade) const {
    const DataCenterUser& user = UserData();
    // Advanced rewards stay closed, whatever the level, until the upgrade is bought.
    if (upgrade && user.m_iBuyAdvancement != 1) return false;
    if (level > GetTargetLevel()) return false;
    return Unclaimed(upgrade ? user.m_BpAdvancedReward : user.m_BpBaseReward, level);
}

void BattlePassLogic::SelectBookOption(int addExp) {
    DataCenterUser& user = UserData();
    // The week's experience may come in above its cap; the season's experience never falls for it.
    const int pool = std::max(0, GetWeeklyExpPool());
    // With 90 of 100 used this week, a choice worth 15 adds 10 and fills the week. With 110 of 100
    // the pool is 0: the season gains nothing, and the week's figure is set to 100.
    if (pool < addExp) {
        user.m_iBpExp += pool;
        user.m_iBpWeekExp = user.m_iBpWeekMax;
    } else {
        user.m_iBpExp += addExp;
        user.m_iBpWeekExp += addExp;
    }
    onSelectBookOption();
}

void BattlePassLogic::MinusParagraph() {
    m_iParagraph = std::max(0, m_iParagraph - 1);
}

void BattlePassLogic::SendBpGetReward(int type, int level, Action<std::string> callback) {
    // The callback, type and level wait in members, because HandleBpGetReward takes them from
    // there and not from the answer. They hold one claim, so the next should be sent only after
    // the answer.
    onHandleBpGetReward = std::move(callback);
    tempTypeBpGetReward = type;
    tempLevelBpGetReward = level;
    SendAgainWhenLost(HttpMsgReq::SendBpGetRewardReq(type, level), HttpMsgId::HANDLE_BP_GET_REWARD);
}

void BattlePassLogic::SendBpUpgradeLevel(int price, Action<> callback) {
    onHandleBpUpgradeLevel = std::move(callback);
    // 10 diamonds buy 30 experience. The amount is kept here until the answer comes, and
    // HandleBpUpgradeLevel adds it then.
    tempBuyExp = ExpPerDiamond * price;
    SendAgainWhenLost(HttpMsgReq::SendBpUpgradeLevelReq(tempBuyExp, price), HttpMsgId::HANDLE_BP_UPGRADE_LEVEL);
}

void BattlePassLogic::SendBpGetAllReward(Action<std::string> callback) {
    onHandleBpGetAllReward = std::move(callback);
    SendAgainWhenLost(HttpMsgReq::SendBpGetAllRewardReq(), HttpMsgId::HANDLE_BP_GET_ALL_REWARD);
}

void BattlePassLogic::BuyBattlePassUpgrade() {
    // Cleared before payment starts, so that PayResultCallBack can tell whether TakePass ran for
    // this purchase in the meantime.
    m_bPassTaken = false;
    LogicMgr::Get()->m_ShopLogic->StartPay(PayId, Action<int>(this, &BattlePassLogic::PayResultCallBack));
}

void BattlePassLogic::TakePass(int from) {
    m_bPassTaken = true;
    const int season = from == 0 ? m_iShownSeason : SeasonOf(from);
    // A pass for the season on screen opens at once, as does one that comes before any season is
    // known.
    if (season == m_iShownSeason || m_iShownSeason == 0) {
        UserData().m_iBuyAdvancement = 1;
        onHandleButtlePassUpgrage();
        return;
    }
    // A later season is remembered for StartSeason, once even if its grant comes twice. An earlier
    // one changes nothing in the user data.
    if (season > m_iShownSeason && !m_passSeasons.Contains(season)) m_passSeasons.push_back(season);
    // Bought, but not for the season on screen: the offer stands for this one.
    if (const auto offer = UI::Get() ? UI::Get()->FindWindow<UIBattlePassBuyUpgradeWindow>() : nullptr) offer->Hide();
}

void BattlePassLogic::PayResultCallBack(int result) {
    if (result != 1) return;
    // If the grant came first, it has already put the pass in its season. Taking it again with 0
    // would open the season on screen, even when the pass was meant for a later one.
    if (!std::exchange(m_bPassTaken, false)) TakePass(0);
    TATools::NewGiftBuySucess(EActivityType::BattlePass, PayId);
}

void BattlePassLogic::HandleBpGetReward(const BpGetRewardResDef& res) {
    DataCenterUser& user = UserData();
    // Only the claim mark depends on the season; the award is shown in either case.
    if (OfShownSeason(res._pt))
        MarkClaimed(tempTypeBpGetReward == AdvancedReward ? user.m_BpAdvancedReward : user.m_BpBaseReward,
                    tempLevelBpGetReward);
    // The window's callback runs later, so it captures its own copy of the text and not the
    // answer.
    const std::string award = res.awardStr;
    if (UI::Get())
        UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(award, res._pt, Action<>(this, [this, award] {
                                                                        // Called through a copy, since the callback may send
                                                                        // another claim, which replaces the member while it
                                                                        // is still running.
                                                                        const auto done = onHandleBpGetReward;
                                                                        done(award);
                                                                    }));
    TATools::SendBattlePassReward(tempTypeBpGetReward, tempLevelBpGetReward);
}

void BattlePassLogic::HandleBpUpgradeLevel(int stamped) {
    // Experience bought in an ended season is not added to the new one, but the caller's callback
    // runs all the same.
    if (OfShownSeason(stamped)) UserData().m_iBpExp += tempBuyExp;
    const auto done = onHandleBpUpgradeLevel;
    done();
}

void BattlePassLogic::HandleBpGetAllReward(const BpGetAllRewardResDef& res) {
    DataCenterUser& user = UserData();
    if (OfShownSeason(res._pt)) {
        // The answer names the levels it granted, so nothing from the request is needed here.
        // Numbers outside the list are passed over.
        for (const int level : res.baseList) MarkClaimed(user.m_BpBaseReward, level);
        for (const int level : res.advancedList) MarkClaimed(user.m_BpAdvancedReward, level);
    }
    m_iParagraph = 0;
    const std::string award = res.awardStr;
    if (UI::Get())
        UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(award, res._pt, Action<>(this, [this, award] {
                                                                        const auto done = onHandleBpGetAllReward;
                                                                        done(award);
                                                                    }));
}

} // namespace Zandrel
