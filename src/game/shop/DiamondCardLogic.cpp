/*
 * Runs the diamond card's entry in the activity centre: the banner total, the red dot, the choice
 * of window and the daily claim. Whether today's diamonds are due is worked out from two stored
 * times, the card's end and the last reward, so GetDiamondCardReward moves GetDiamondCardState on
 * just by updating the latter. The amounts come from the world parameters and the shop logic.
 */
#include "game/shop/DiamondCardLogic.h"

#include "engine/canvas/text/Label.h"
#include "game/activities/centre/UIActivityItem.h"

#include "game/config/WorldParam.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/account/UserStateRecords.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/LocalSwitch.h"
#include "game/playerdata/props/EPropId.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/card/UIDiamondCardWindow.h"
#include "game/shop/card/UINewDiamondCardWindow.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

constexpr std::string_view BannerCountPath = "content/imgBannerMask/imgBanner/MonthCardText";

} // namespace

int DiamondCardLogic::DailyDiamonds() {
    return WorldParam("DiamondCardDailyGetDiamondCount", 10);
}

int DiamondCardLogic::ImmediateDiamonds() {
    return LogicMgr::Get()->m_ShopLogic->GetMonthCardImmediateDiamondCount();
}

int DiamondCardLogic::UpToDiamonds() {
    // With 10 a day and, say, 300 at once, the banner shows 300 + 10 * 29 = 590. The day of
    // purchase is covered by the immediate part.
    return ImmediateDiamonds() + DailyDiamonds() * DaysAfterPurchase;
}

const Shared<LocalSwitch>& DiamondCardLogic::DiamondCardPoint() {
    if (!m_diamondCardPoint) m_diamondCardPoint = MakeShared<LocalSwitch>(std::string(PointKey), true, true);
    return m_diamondCardPoint;
}

void DiamondCardLogic::InitShow(const Ref<UIActivityItem>& activityItem) {
    SystemActivityLogic::InitShow(activityItem);
    const Ref<Node> label = activityItem->GetNode()->Find(BannerCountPath);
    // A banner without this label is allowed: diamondText is then cleared, so it cannot keep
    // pointing at an earlier entry's label.
    diamondText = label ? label->Get<Label>() : Ref<Label>();
    if (!diamondText) return;
    label->SetActive(true);
    diamondText->SetLiteralText(Concat(UpToDiamonds()));
}

bool DiamondCardLogic::HaveRedPoint() {
    return DiamondCardPoint()->State();
}

void DiamondCardLogic::OnClickItem(const Ref<UIActivityItem>&) {
    ShowDiamondCardWindow();
}

void DiamondCardLogic::ShowDiamondCardWindow() {
    TATools::SetPopupWindowSource(GiftSource::BannerOffer);
    DiamondCardPoint()->Set(false);
    const DataCenterUser& user = UserData();
    // The older window is only for a running card without the m_diamondCard312 mark; a player with
    // no card gets the new one.
    if (!user.isDiamondVip() || user.m_diamondCard312)
        return UI::Get()->GetWindow<UINewDiamondCardWindow>()->ShowWindow();
    UI::Get()->ShowWindow<UIDiamondCardWindow>();
}

DiamondCardState DiamondCardLogic::GetDiamondCardState() {
    const DataCenterUser& user = UserData();
    const int now = UtilTime::GetServerTime();
    // Checked first, so once the card has ended a day left unclaimed no longer counts.
    if (user.m_iMonthDiamondCardOver < now) return DiamondCardState::NotBuy;
    const auto day = [&](int time) { return UtilTime::GetDayZeroHourSecond(time, user.m_TimeZoneOffset); };
    // Compares calendar days in the player's time zone, not elapsed hours: a reward at 23:50 is
    // followed by a new claim at 00:10, while one at 00:10 blocks the rest of that day.
    if (day(user.m_iDiamondCardLastRewardTime) < day(now)) return DiamondCardState::NotGetReward;
    return DiamondCardState::AlreadyGetReward;
}

void DiamondCardLogic::GetDiamondCardReward(int paidAt) {
    DataCenterUser& user = UserData();
    user.m_iDiamondCardLastRewardTime = paidAt > 0 ? paidAt : UtilTime::GetServerTime();
    if (!user.m_DiamondCardInfo) user.m_DiamondCardInfo = MakeShared<DiamondCardInfo>();
    user.m_DiamondCardInfo->dcn += DailyDiamonds();
    // The player's data is already updated at this point, so the claim counts even when there is
    // no UI to show it.
    if (!UI::Get()) return;
    UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(
        int(EPropId::Diamond), DailyDiamonds(), 1,
        {this, [] {
             // The card window is redrawn only if it is still visible when this callback runs.
             if (const auto card = UI::Get()->FindVisibleWindow<UINewDiamondCardWindow>()) card->ChangeState();
         }});
}

} // namespace Zandrel
