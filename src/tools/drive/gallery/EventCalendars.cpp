/*
 * Pictures the sign-in calendars, the battle pass, the bonus tasks and the anniversary sign-in,
 * each with progress made up for the scene. Helpers such as SetLoop(), SetMonthly() and SetBonus()
 * write that progress into the live logic and user data, and the window is opened afterwards, by a
 * lobby tap or directly. Times are counted back from the server clock so that the calendars look
 * the same on whatever day they run. The bonus scenes are the ones that also undo their state.
 */
#include "game/activities/ECustomActivity.h"
#include "game/activities/TaskCenterLogic.h"
#include "game/config/Config.h"
#include "game/config/signin/ConfigSevenDaySignin.h"
#include "game/events/AnniversarySignInLogic.h"
#include "game/events/BattlePassLogic.h"
#include "game/events/BonusRewardLogic.h"
#include "game/events/MonthlyAccumLogic.h"
#include "game/events/anniversary/UIActivityAnniversarySignInWindow.h"
#include "game/events/battlepass/UIBattlePassPurchases.h"
#include "game/events/battlepass/UIBattlePassWindow.h"
#include "game/events/bonus/UIBonusRewardsWindow.h"
#include "game/events/monthly/UIMonthlyAccumWindow.h"
#include "game/events/signin/DataSevenDaySignin.h"
#include "game/events/signin/SevenDaySigninConstant.h"
#include "game/events/signin/UISevenDaySigninWindows.h"
#include "game/events/signin/UISignInWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/net/records/events/SignInRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

// Returns the live sign-in data by reference. Callers change its fields in place and hand nothing
// back, so what one scene writes is still there until another overwrites it.
DataSevenDaySignin& Signin() {
    return *LogicMgr::Get()->m_TaskCenterLogic->GetSevenDaySigninin();
}

/// The loop calendar at level 1 with 13 days signed, the last one yesterday.
void SetLoop(int days, int missed) {
    DataSevenDaySignin& data = Signin();
    // The row for level 1 supplies the id, and 0 is used when there is none. The same level is
    // written to m_iLevel below, so the two have to change together.
    const auto row = Config::Get()->seven_day_signin_loop->GetConfigByLevel(1);
    data.m_iSigninType = SevenDaySigninConstant::LOOP;
    data.m_iId = row ? row->signinId : 0;
    data.m_iSigninDays = days;
    data.m_iLevel = 1;
    // Thirty days back leaves room for the signed and missed days the scenes ask for, at most 13
    // and 2.
    data.m_iTriggerTime = UtilTime::GetServerTime() - 30 * UtilTime::DAY_SECOND;
    // With missed at 0 the last sign-in was one day ago, so no day was skipped. With 2 it was
    // three days ago, which leaves two empty days in between.
    data.m_iLastSigninTime = UtilTime::GetServerTime() - (1 + missed) * UtilTime::DAY_SECOND;
}

void ShowTasks(Driver& driver) {
    driver.Do("tap UILobbyWindow/ListBottomBtns[3]");
    driver.Do("wait UITaskCenterWindow");
}

void ShowActivityCalendar(Driver&) {
    UserData().m_iSignDays = 2;
    // Signed yesterday, so the third day is the one still to be signed.
    UserData().m_iLastSignInTime = UtilTime::GetServerTime() - UtilTime::DAY_SECOND;
    UI::Get()->GetWindow<UISignInWindow>()->ShowWindow();
}

// The calendar is filled in before the task centre opens, so the window comes up with it.
void ShowLoopCalendar(Driver& driver) {
    SetLoop(13, 0);
    ShowTasks(driver);
}

void ShowWeekCalendar(Driver& driver) {
    // Sets the fields itself instead of using SetLoop(), as this is the NEW type. Two days are
    // signed, the last two hours ago, and both the trigger and the registration date are put two
    // days back to agree with that count.
    DataSevenDaySignin& data = Signin();
    data.m_iSigninType = SevenDaySigninConstant::NEW;
    data.m_iId = 2;
    data.m_iSigninDays = 2;
    data.m_iTriggerTime = UtilTime::GetServerTime() - 2 * UtilTime::DAY_SECOND;
    data.m_iLastSigninTime = UtilTime::GetServerTime() - 2 * UtilTime::HOUR_SECOND;
    UserData().m_iRegDate = UtilTime::GetServerTime() - 2 * UtilTime::DAY_SECOND;
    ShowTasks(driver);
}

// For windows that need only the loop calendar behind them and open with a plain Show(). Each
// instance has the signature the gallery table expects, so a further window of this kind needs
// just another table entry.
template <class Window>
void ShowOverLoop(Driver&) {
    SetLoop(13, 0);
    UI::Get()->GetWindow<Window>()->Show();
}

void ShowSupply(Driver&) {
    // Twelve days signed and two missed give the supply window something to make up.
    SetLoop(12, 2);
    UI::Get()->GetWindow<UISevenDaySigninSupplyWindow>()->Show();
}

/// This month of group 1 with 4 days signed, none today, a paid make-up done, and a VIP gift at 10 days.
void SetMonthly() {
    const int month = MonthlyAccumLogic::GetMonth();
    // Splits the month number into year and month: the last two digits are the month, the rest the
    // year. The parts are plain integers, so a month of 07 is written as 7 without a leading zero.
    const std::string vipDate = Format("{0}/{1}/10", month / 100, month % 100);
    LogicMgr::Get()->m_MonthlyAccumLogic->Init(
        MakeShared<MonthlyAccum>(MonthlyAccum{.m = month, .lst = 0, .ad = 4, .sd = 1, .gid = 1}),
        MakeShared<MonthlyAccumConfig>(MonthlyAccumConfig{.monthlySigninVipList = {{.date = vipDate, .reward = "1,30"}},
                                                          .normalSupplyParam1 = 5,
                                                          .normalSupplyParam2 = 10,
                                                          .vipSupplyParam1 = 3,
                                                          .vipSupplyParam2 = 5,
                                                          .vipFreeCount = 3}));
}

void ShowMonthly(Driver&) {
    SetMonthly();
    UI::Get()->GetWindow<UIMonthlyAccumWindow>()->Show();
}

void ShowMonthlyRecover(Driver&) {
    SetMonthly();
    UI::Get()->GetWindow<UIMonthlyAccumRecoverWindow>()->Show();
}

/// 250 experience: level 3 reached, its base reward and level 1's claimed, no golden pass.
void ShowPass(Driver&) {
    // The first list holds the base rewards by level: 1 and 3 are claimed and level 2, though
    // reached, is left open. The second list is all zero, as nothing golden has been claimed.
    LogicMgr::Get()->m_BattlePassLogic->Init(250, 0, {1, 0, 1}, {0, 0, 0}, 0, 500);
    UI::Get()->GetWindow<UIBattlePassWindow>()->ShowWindow({});
}

// Like ShowOverLoop(), but over the battle pass window itself, which ShowPass() leaves open
// underneath.
template <class Window>
void ShowOverPass(Driver& driver) {
    ShowPass(driver);
    UI::Get()->GetWindow<Window>()->Show();
}

/// Four tasks: the first finished, the second half done, the third claimed in part, the fourth claimed whole.
void SetBonus() {
    UserData().m_iEnabledBonusRewards = 1;
    BonusRewardLogic& bonus = *LogicMgr::Get()->m_BonusRewardLogic;
    // Doubled braces come out as single ones, and only {0} is replaced, by the present time. The
    // tasks are 1, 4, 3 and 5 in that order. Task 3 appears once in the last list and so is
    // claimed in part, while task 5 appears as both "5" and "v_5" and so is claimed whole.
    bonus.ParseInfo(Format(R"({{"ut":{0},"l":[1,4,3,5],"p":{{"1":3,"4":10,"3":5,"5":3}},"r":["3","5","v_5"]}})",
                           UtilTime::GetServerTime()));
    bonus.InitResetTime();
}

void ShowBonus(Driver&) {
    SetBonus();
    UI::Get()->GetWindow<UIBonusRewardsWindow>()->ShowWindow({});
}

// Left on, the seeded tasks, some of them finished, would pop the list up over the lobby of every later picture.
void ClearBonus(Driver&) {
    // Undoes both halves of SetBonus(), the parsed tasks and the enabled flag. A new scene that
    // calls SetBonus() needs this in its table entry too.
    LogicMgr::Get()->m_BonusRewardLogic->Clear();
    UserData().m_iEnabledBonusRewards = 0;
}

// Reaches the claim window by tapping in the open list, so it depends on SetBonus() leaving a
// reward to claim. The second's pause comes before the tap to let the list settle.
void ShowBonusClaim(Driver& driver) {
    ShowBonus(driver);
    driver.Do("seconds 1");
    driver.Do("tap \"^text_claim\"");
}

/// A week-long anniversary with two days checked, rewards at 1, 3 and 7 days (7 a VIP box), the first claimed.
void ShowAnniversary(Driver&) {
    const int now = UtilTime::GetServerTime();
    // One shared activity goes to both the logic and the window. It began a day ago and ends in
    // six, which makes the seven days that maxSignDay names.
    const auto activity =
        MakeShared<DataCustomActivity>(DataCustomActivity{.actiId = 40,
                                                          .actiType = int(ECustomActivity::ANNIVERSARY_SIGNIN),
                                                          .showTime = now - UtilTime::DAY_SECOND,
                                                          .startTime = now - UtilTime::DAY_SECOND,
                                                          .endTime = now + 6 * UtilTime::DAY_SECOND,
                                                          .hideTime = now + 7 * UtilTime::DAY_SECOND});
    const auto logic = LogicMgr::Get()->GetCustomActivityLogic(ECustomActivity::ANNIVERSARY_SIGNIN);
    // The three records carry the same actiId, 40, and have to agree. With totalDays at 2, reward
    // 101 for day 1 is reached and listed as claimed, while 102 waits for day 3 and 103 for day 7.
    // The configuration is one JSON text split over three adjacent literals, so the commas at the
    // ends of the pieces are part of it.
    logic->Init(
        activity,
        MakeShared<DataUserCustomActivity>(DataUserCustomActivity{
            .actiId = 40, .extendInfo = R"({"lastSignTime":0,"totalDays":2,"addAwardIds":"101"})"}),
        MakeShared<DataCustomExtendConfig>(DataCustomExtendConfig{
            .actiId = 40,
            .extendConfig =
                R"({"maxSignDay":7,"addAwardConfig":[{"taskId":101,"dayIndex":1,"awardStr":"1,5","vipDouble":0},)"
                R"({"taskId":102,"dayIndex":3,"awardStr":"2,2","vipDouble":0},)"
                R"({"taskId":103,"dayIndex":7,"awardStr":"1,20|101,1","vipDouble":1}]})"}),
        false);
    UI::Get()->GetWindow<UIActivityAnniversarySignInWindow>()->ShowWindow(activity);
}

// Needs no calendar set up: the reward and the other values are passed straight to the window.
void ShowAnniversaryReward(Driver&) {
    UI::Get()->GetWindow<UIActivityAnniversaryCongratulationWindow>()->ShowWindow("1,10", 0, 3, {},
                                                                                  EAwardReasonType::NORMAL, true);
}

// The "-loop" and "-week" entries show the task centre with a particular calendar, next to its
// plain entry among the activity scenes. Both entries built on SetBonus() carry ClearBonus as
// their last field.
const bool s_registeredEventCalendars = GalleryEntry::Register({
    {"UISignInWindow", ShowActivityCalendar, 1.5f},
    {"UITaskCenterWindow-loop", ShowLoopCalendar, 1.5f},
    {"UITaskCenterWindow-week", ShowWeekCalendar, 1.5f},
    {"UISevenDaySigninSupplyWindow", ShowSupply},
    {"UISevenDaySigninVipWindow", ShowOverLoop<UISevenDaySigninVipWindow>},
    {"UISevenDaySigninLevelWindow", ShowOverLoop<UISevenDaySigninLevelWindow>},
    {"UISevenDaySigninRuleWindow", ShowOverLoop<UISevenDaySigninRuleWindow>},
    {"UISevenDaySigninDetailsWindow", ShowOverLoop<UISevenDaySigninDetailsWindow>, 1.5f},
    {"UIMonthlyAccumWindow", ShowMonthly, 1.5f},
    {"UIMonthlyAccumRecoverWindow", ShowMonthlyRecover},
    {"UIBattlePassWindow", ShowPass, 1.5f},
    {"UIBonusRewardsWindow", ShowBonus, 1.5f, ClearBonus},
    {"UIActivityAnniversarySignInWindow", ShowAnniversary, 1.5f},
    {"UIActivityAnniversaryCongratulationWindow", ShowAnniversaryReward, 3},
    {"UIBonusRewardsClaimWindow", ShowBonusClaim, 1.5f, ClearBonus},
    {"UIBattlePassTipsWindow", ShowOverPass<UIBattlePassTipsWindow>},
    {"UIBattleBuyExpWindow", ShowOverPass<UIBattleBuyExpWindow>},
    {"UIBattlePassBuyUpgradeWindow", ShowOverPass<UIBattlePassBuyUpgradeWindow>},
});

} // namespace
} // namespace Zandrel::Drive
