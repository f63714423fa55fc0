/*
 * Shows a draw's result, takes the player's claim and presents the collected award. The two reward
 * windows only send the collection request, and the draw's amounts stay in the logic until a
 * successful reply clears them. The congratulations window then holds the award in its fields and
 * credits it when it hides, so its fields must be set before Show and every way of closing it must
 * go through Hide.
 */
#include "game/events/moneytree/UIChristmasTreePopups.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "game/events/moneytree/MoneyTreeLogic.h"
#include "game/events/moneytree/UIChristmasTreeWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/playerdata/EventData.h"
#include "game/shop/EVipSourceType.h"
#include "game/shop/ShopLogic.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr int VipShowType = 1;
constexpr int VipBought = 1;
constexpr float GiftSeconds = 2.16f, CloseDelay = 1;

void Collect() {
    // A collection whose answer was lost may have been paid: it goes once more for the service's first answer.
    SendAgainWhenLost(HttpMsgReq::SendActivityMoneyTreeGetAward(), HttpMsgId::ACTIVITY_MONEY_TREE_GET_AWARD);
}

} // namespace

REGISTER_COMPONENT(UIChristmasTreeNomalRewardWindow)
REGISTER_COMPONENT(UIChristmasTreeVipRewardWindow)
REGISTER_COMPONENT(UIChristmasTreeCongratulationsWindow)
REGISTER_COMPONENT(UIChristmasTreeHelpWindow)

void UIChristmasTreeNomalRewardWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    buttonClaim->onClick.Add(this, &UIChristmasTreeNomalRewardWindow::OnClickClaim);
    buttonVip->onClick.Add(this, &UIChristmasTreeNomalRewardWindow::OnClickVip);
    buttonHelp->onClick.Add(this, &UIChristmasTreeNomalRewardWindow::OnClickHelp);
}

void UIChristmasTreeNomalRewardWindow::ShowWindow(int getDiamond, int vipGetDiamond) {
    textBase1->SetText("{0}", getDiamond);
    textBase2->SetText("{0}", getDiamond);
    textVip->SetText("{0}", vipGetDiamond);
    Show();
}

// The pop-up closes without waiting for the answer. If the collection fails, the reply handler
// leaves `get` and `vip` untouched, so the draw is still there to collect.
void UIChristmasTreeNomalRewardWindow::OnClickClaim() {
    Collect();
    Hide();
}

// The callback belongs to the logics and looks the window up again, because the purchase may end
// after the pop-up has gone. Any result but VipBought sends nothing and leaves the pop-up as it
// is.
void UIChristmasTreeNomalRewardWindow::OnClickVip() {
    LogicMgr::Get()->m_ShopLogic->ShowBuyVipWindow(
        VipShowType,
        {LogicMgr::Get(),
         [](int result) {
             if (result != VipBought) return;
             Collect();
             if (const auto window = UI::Get()->FindWindow<UIChristmasTreeNomalRewardWindow>()) window->Hide();
         }},
        false, EVipSourceType::MoneyTree);
}

void UIChristmasTreeNomalRewardWindow::OnClickHelp() {
    UI::Get()->GetWindow<UIChristmasTreeHelpWindow>()->Show();
}

void UIChristmasTreeVipRewardWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    buttonClaim->onClick.Add(this, &UIChristmasTreeVipRewardWindow::OnClickClaim);
}

void UIChristmasTreeVipRewardWindow::ShowWindow(int getDiamond, int vipGetDiamond) {
    textBase2->SetText("{0}", getDiamond);
    textVip->SetText("{0}", vipGetDiamond);
    Show();
}

void UIChristmasTreeVipRewardWindow::OnClickClaim() {
    Collect();
    Hide();
}

void UIChristmasTreeCongratulationsWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    mask->onClick.Add(this, [this] { Hide(); });
}

void UIChristmasTreeCongratulationsWindow::Show() {
    UIPopupWindow::Show();
    // `addDiamond` is the whole award, VIP part included: with 150 in all and 50 for VIP, the base
    // label shows 100.
    textBase2->SetText("{0}", addDiamond - addVipDiamond);
    const bool vip = addVipDiamond >= 1;
    for (const Ref<Node>& node : {imageAdd, textVip->GetNode(), imageVip}) node->SetActive(vip);
    textVip->SetText("{0}", addVipDiamond);
    mask->SetInteractable(false);
    iconFrame->SetActive(false);
    gift->GetNode()->SetActive(true);
    if (const auto logic = LogicMgr::Get()->m_MoneyTreeLogic; logic && logic->m_DataMoneyTree)
        logic->m_DataMoneyTree->get = logic->m_DataMoneyTree->vip = 0;
    // Marks the award as not yet credited; Hide pays it and clears the mark.
    m_owed = true;
    StartRoutine(Reveal());
}

// The gift plays for 2.16 s, then the amounts show for 1 s before the mask takes a tap, so the
// window can't be tapped away until 3.16 s after it opened.
Routine UIChristmasTreeCongratulationsWindow::Reveal() {
    const TimeWait opening = Seconds(GiftSeconds);
    co_await opening;
    gift->GetNode()->SetActive(false);
    iconFrame->SetActive(true);
    const TimeWait settling = Seconds(CloseDelay);
    co_await settling;
    mask->SetInteractable(true);
}

// The back key follows the mask, so it can't cut the reveal short either.
void UIChristmasTreeCongratulationsWindow::HandleEscape() {
    if (mask->IsInteractable()) Hide();
}

// The gift's position is read before the window hides, as the flight starts from it. Exchanging
// `m_owed` makes a repeated Hide credit nothing. Without the tree window no start point is passed,
// and Credit adds the diamonds straight to the balance.
void UIChristmasTreeCongratulationsWindow::Hide() {
    const Vec3 from = gift->GetNode()->Position();
    UIPopupWindow::Hide();
    if (!std::exchange(m_owed, false)) return;
    const auto logic = LogicMgr::Get()->m_MoneyTreeLogic;
    const auto tree = UI::Get()->FindWindow<UIChristmasTreeWindow>();
    if (logic) logic->Credit(addDiamond, propTime, tree ? std::optional(from) : std::nullopt);
    if (tree) tree->OnRefresh();
}

void UIChristmasTreeHelpWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    const Ref<Node> content = scrollview->Content();
    // A text that fits needs no arrow: content 900 high in a view of 600 scrolls, 500 does not.
    // Missing content counts as not scrolling.
    const bool scrolls = content && content->Size().y > scrollview->GetNode()->Size().y;
    imageArrow->SetActive(scrolls && scrollview->VerticalPosition() >= 1);
}

} // namespace Zandrel
