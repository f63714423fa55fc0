#include "game/shop/shops/UIShopPage.h"

#include "engine/canvas/Group.h"
#include "engine/motion/Tweens.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/platform/TATools.h"
#include "game/playerdata/props/EPropId.h"
#include "game/shop/shops/LaidOffset.h"
#include "game/ui/UI.h"
#include "game/widgets/currency/UITopPanel.h"

namespace Zandrel {
namespace {

/// How far into the bar's hiding the shop goes.
constexpr float BarHideSeconds = 0.2f;
// The entry: blocks rise from this far below, panels come in from this far to the right.
constexpr float BlockDrop = 300;
constexpr float BlockRise = 0.4f;
constexpr float PanelStartX = 680;

Ref<Node> TopPanelTarget(const UITopPanel& panel, int propId) {
    switch (propId) {
        case EPropId::Diamond: return panel.imgDiamond;
        case EPropId::Ticket: return panel.imgTicket;
        case EPropId::RMoney: return panel.imgRmoney;
        default: return {};
    }
}

} // namespace

void UIShopPage::OnCreated() {
    UIPopupWindow::OnCreated();
    TopPanel().onBack.Add(this, &UIShopPage::OnClickBackButton);
}

void UIShopPage::TakeShowing(Action<> closed, EVipSourceType source, Action<> shown, bool isShowTopAnim,
                             Action<> back) {
    m_closeCallBack = std::move(closed);
    m_source = source;
    m_showCompleteCallBack = std::move(shown);
    m_bIsShowTopAnim = isShowTopAnim;
    m_backCallBack = std::move(back);
    TopPanel().ResetPanel();
    isShowTopAnim ? TopPanel().HideContent() : TopPanel().ShowContent();
}

// The shop takes taps and the back key as soon as it has arrived, while its blocks still rise: a second more of
// refusing them only makes a player who knows what to tap wait. Whoever waits for the showing hears at the end.
void UIShopPage::OnShowTweenComplete() {
    UIPopupWindow::OnShowTweenComplete();
    if (m_bIsShowTopAnim) TopPanel().PlayShowAnim();
    PlayElementAnim({this, &UIShopPage::EndShowing});
}

void UIShopPage::EndShowing() {
    const Action<> shown = m_showCompleteCallBack;
    shown();
}

void UIShopPage::DropBlocks(const List<Ref<Node>>& blocks) {
    m_entry.Kill();
    for (const Ref<Node>& block : blocks) block->Get<LaidOffset>()->SetOffset({0, -BlockDrop});
}

Sequence UIShopPage::RaiseBlocks(const List<Ref<Node>>& blocks, std::span<const float> starts) {
    const Sequence entry = m_entry = Sequence::Start(this);
    for (int i = 0; i < blocks.Count(); ++i)
        entry.Insert(starts[i], blocks[i]->Get<LaidOffset>()->SlideYTo(0, BlockRise).Ease(EEase::OutBack));
    return entry;
}

void UIShopPage::PanelOut(const Ref<Group>& panel) {
    panel->SetAlpha(0);
    panel->OwnNode().Get<LaidOffset>()->SetOffset({PanelStartX, 0});
}

void UIShopPage::PanelIn(const Sequence& entry, const Ref<Group>& panel, float at, float seconds) {
    entry.Insert(at, Tweens::Fade(panel, 1, seconds).Ease(EEase::Linear))
        .Insert(at, panel->OwnNode().Get<LaidOffset>()->SlideXTo(0, seconds).Ease(EEase::Linear));
}

void UIShopPage::HandleEscape() {
    OnClickBackButton();
}

void UIShopPage::OnClickBackButton() {
    if (const auto logics = LogicMgr::Get()) logics->m_newLobbyLogic->EnableTopBanner();
    if (!m_bIsShowTopAnim) return BackAction();
    TopPanel().PlayHideAnim();
    Delay::After(BarHideSeconds, {this, &UIShopPage::BackAction});
}

void UIShopPage::BackAction() {
    Hide();
    if (const auto lobby = UI::Get()->FindWindow<UILobbyWindow>()) lobby->RefreshTopUI();
    const Action<> back = m_backCallBack;
    back();
}

void UIShopPage::Hide() {
    UIPopupWindow::Hide();
    const Action<> closed = m_closeCallBack;
    closed();
    ReportVisit();
    TATools::ClearPopupWindowSource();
}

void UIShopPage::RedrawBalances() {
    TopPanel().RefreshTopUI();
}

Ref<Node> UIShopPage::FlyTargetOf(int propId) {
    return TopPanelTarget(TopPanel(), propId);
}

Routine UIShopPage::CountUp(int propId, int addCount, int startNum) {
    return TopPanel().NumJump(propId, addCount, startNum);
}

} // namespace Zandrel
