/*
 * Runs the two purchase dialogs of the pass: levels bought with diamonds, and the advanced pass
 * bought through its pay row. In the first, every button that changes the count stores the count
 * and its price together, and the purchase sends the stored price alone. In the second, the texts
 * are filled at each show and the click is handed to the pass logic, whose upgrade event then
 * closes the dialog.
 */
#include "game/events/battlepass/UIBattlePassPurchases.h"

#include <cmath>
#include "game/events/CountedText.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/core/Strings.h"
#include "game/activities/EActivityType.h"
#include "game/activities/EPopUpType.h"
#include "game/activities/popups/LobbyPopupLogic.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/WorldParam.h"
#include "game/config/activities/ConfigBattlePass.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/events/BattlePassLogic.h"
#include "game/events/battlepass/UIBattlePassWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {
namespace {

// Experience per diamond, since the cost divides by it; it is the default handed to the world
// parameter's lookup.
constexpr float DefaultExpRatio = 3;
/// The warning's markup names its price colour; this window shows it in the colour of an offer.
constexpr auto WarningInk = "f82d53";
constexpr auto OfferInk = "ff8f2b";

BattlePassLogic& Pass() {
    return *LogicMgr::Get()->m_BattlePassLogic;
}

} // namespace

REGISTER_COMPONENT(UIBattleBuyExpWindow)
REGISTER_COMPONENT(UIBattlePassBuyUpgradeWindow)

// Levels for diamonds

void UIBattleBuyExpWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnAdd->onClick.Add(this, &UIBattleBuyExpWindow::OnClickAdd);
    btnSubtract->onClick.Add(this, &UIBattleBuyExpWindow::OnClickSubtract);
    btnMax->onClick.Add(this, &UIBattleBuyExpWindow::OnClickMax);
    btnPurchase->onClick.Add(this, &UIBattleBuyExpWindow::OnClickPurchase);
}

// At a ratio of 3, 10 experience costs ceil(3.33) = 4 diamonds. A ratio of 0 or less gives 0,
// which avoids the division and makes the purchase click merely close the window.
int UIBattleBuyExpWindow::GetExpCose(int exp) {
    const float ratio = WorldParam("battle_pass_buy_exp_ratio", DefaultExpRatio);
    if (ratio <= 0) return 0;
    return int(std::ceil(float(exp) / ratio));
}

// The row's totalExp is counted from the start of the pass, so several levels need a single
// lookup. From level 4 with 450 experience, two more levels read row 6; if its total is 900, the
// 450 missing cost 150 diamonds at a ratio of 3. A level without a row costs 0.
int UIBattleBuyExpWindow::GetAddLevelNeedCost(int levels) {
    const auto row = Config::Get()->battle_pass->Find(Pass().GetTargetLevel() + levels);
    if (!row) return 0;
    return std::max(0, GetExpCose(row->totalExp - UserData().m_iBpExp));
}

// Resetting and then adding one opens the window on an offer of one level. At the top level the
// add returns early, so the count and the price stay 0.
void UIBattleBuyExpWindow::Show() {
    UIPopupWindow::Show();
    InitInfo();
    OnClickAdd();
}

void UIBattleBuyExpWindow::InitInfo() {
    SetLevels(0);
    SetTextCost(0);
}

int UIBattleBuyExpWindow::Levels() const {
    return m_iLevels;
}

void UIBattleBuyExpWindow::SetLevels(int levels) {
    m_iLevels = levels;
    texExp->SetText(Concat(levels));
    txtLevels->SetText(CountedText("^text_battle_pass_levels", levels, {}));
}

void UIBattleBuyExpWindow::SetTextCost(int price) {
    m_iCost = price;
    texCost->SetText(Format("{0}", price));
    UtilUI::ForceRefresh(transCostFrame);
}

void UIBattleBuyExpWindow::OnClickAdd() {
    const int levels = Levels();
    // With 58 of 60 levels reached, the first two clicks pass and the third stops, as 2 + 58 >=
    // 60.
    if (levels + Pass().GetTargetLevel() >= Pass().GetMaxLevel()) return;
    SetLevels(levels + 1);
    SetTextCost(GetAddLevelNeedCost(levels + 1));
}

void UIBattleBuyExpWindow::OnClickSubtract() {
    const int levels = Levels();
    if (levels == 0) return;
    SetLevels(levels - 1);
    SetTextCost(levels == 1 ? 0 : GetAddLevelNeedCost(levels - 1));
}

void UIBattleBuyExpWindow::OnClickMax() {
    const int levels = Pass().GetMaxLevel() - Pass().GetTargetLevel();
    SetLevels(levels);
    SetTextCost(GetAddLevelNeedCost(levels));
}

void UIBattleBuyExpWindow::OnClickPurchase() {
    const int price = m_iCost;
    // A price of 0, as after subtracting down to no levels, closes the window without a request.
    if (price == 0) return Hide();
    if (UserData().GetDiamond() < price)
        return LogicMgr::Get()->m_LobbyPopupLogic->CheckPopUp(
            EPopUpType::Diamond, {},
            {this, [] { Dialogs::AlertTitled("^text_tips_title", "^text_not_enough_diamond"); }});
    Pass().SendBpUpgradeLevel(price, {this, &UIBattleBuyExpWindow::OnPurchaseBack});
}

void UIBattleBuyExpWindow::OnPurchaseBack() {
    // The count and the price are cleared before the window hides, and the pass window is redrawn
    // if it is there, because the new level moves its separator.
    InitInfo();
    Hide();
    if (const auto pass = UI::Get()->FindWindow<UIBattlePassWindow>()) pass->OnRefresh();
}

// The advanced pass

void UIBattlePassBuyUpgradeWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnBuy->onClick.Add(this, &UIBattlePassBuyUpgradeWindow::OnClickBuy);
    Pass().onHandleButtlePassUpgrage.Add(this, [this] { Hide(); });
}

// The limit is one second short of eight days, so 691199 seconds gives 7 and 691200 gives 0, which
// hides the tip. Below one day the division gives 0 and the maximum lifts it to 1, so the last
// hours still show a tip.
int UIBattlePassBuyUpgradeWindow::TipDays(int secondsLeft) {
    if (secondsLeft > TipSeconds) return 0;
    return std::max(1, secondsLeft / UtilTime::DAY_SECOND);
}

void UIBattlePassBuyUpgradeWindow::Show() {
    UIPopupWindow::Show();
    const auto row = Config::Get()->infull_config->GetInfullConfigById(BattlePassLogic::PayId);
    if (row) {
        // Without a pay row the label keeps the text it had, and the window still opens.
        texUpgrage->SetText(
            Strings::Replace(Text("^text_reading_buy_warning", row->GetShowPrice(false)), WarningInk, OfferInk));
    } else {
        Log::Error("battle pass: no pay row {0}", BattlePassLogic::PayId);
    }
    const int days = TipDays(UtilTime::GetNextFirstDayOfMonth() - UtilTime::GetServerTime());
    txtTimeTip->SetActive(days > 0);
    if (days > 0) txtTimeTip->SetText(CountedText("^text_expire_in_days", days, {days}));
}

void UIBattlePassBuyUpgradeWindow::OnClickBuy() {
    // Reported before the purchase starts, so it counts clicks and not completed purchases.
    TATools::NewGiftClickBuyBtn(EActivityType::BattlePass, BattlePassLogic::PayId);
    Pass().BuyBattlePassUpgrade();
}

} // namespace Zandrel
