/*
 * Shows the two message pages and keeps the scroll position, tab colours and underline in step.
 * Show sends the mail list request; TakeMailList fills the two lists and LoadMessage hands them to
 * the pages, as two separate steps. Tab taps and drag ends both go through OpenMailWindow or
 * OpenNotificationWindow into MovePage, which records the settled position that the next drag is
 * measured against. Balance calls are passed on to the currency bar.
 */
#include "game/social/mail/UIMessageWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "engine/templates/Theme.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/LobbyLogic.h"
#include "game/lobby/RedDotLogic.h"
#include "game/lobby/ReddotTrans.h"
#include "game/net/HttpMsgReq.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/props/EPropId.h"
#include "game/social/mail/UIMessageMailsPanel.h"
#include "game/social/mail/UIMessageNotificationPanel.h"
#include "game/widgets/currency/UITopPanel.h"

namespace Zandrel {

REGISTER_COMPONENT(UIMessageWindow)

namespace {

// These double as the horizontal scroll positions the pages settle at.
constexpr float MailsPage = 0, NotificationsPage = 1;
/// The tab titles: the theme's entries of the chosen and the other tab's colour.
constexpr auto SELECTCOLOR = "mailTabOn";
constexpr auto UNSELECTCOLOR = "mailTabOff";

} // namespace

void UIMessageWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    UnderScroll->onEndDrag.Add(this, &UIMessageWindow::OnEndDrag);
    uiTopPanel->onBack.Add(this, &UIMessageWindow::OnClickClose);
    imgMailToggle->Get<Button>()->onClick.Add(this, &UIMessageWindow::OpenMailWindow);
    imgNotificationToggle->Get<Button>()->onClick.Add(this, &UIMessageWindow::OpenNotificationWindow);
}

// The flag is stored before Show because Show and OnShowTweenComplete both read it; a direct call
// to Show uses the last value stored.
void UIMessageWindow::ShowWindow(bool isShowAnim) {
    m_bIsShowAnim = isShowAnim;
    Show();
}

void UIMessageWindow::Show() {
    UIPopupWindow::Show();
    // With the animation on, the bar's content stays hidden until OnShowTweenComplete plays it in.
    m_bIsShowAnim ? uiTopPanel->HideContent() : uiTopPanel->ShowContent();
    // Without a list the pages show what the window holds, so that no claim-all stands over a page without mails.
    HttpMsgReq::SendGetMailListReq().OnFailure({this, [this](std::optional<int>) { LoadMessage(); }});
    LogicMgr::Get()->m_RedDotLogic->RefreshMessageWindowRedDot();
    if (const auto lobby = LogicMgr::Get()->m_LobbyLogic) lobby->SetIsStopVisibleCheck(false);
    uiTopPanel->RefreshTopUI();
}

void UIMessageWindow::RedrawBalances() {
    uiTopPanel->RefreshTopUI();
}

// A prop without a balance on the bar gives an empty reference.
Ref<Node> UIMessageWindow::FlyTargetOf(int propId) {
    switch (propId) {
        case EPropId::Diamond: return uiTopPanel->imgDiamond;
        case EPropId::Ticket: return uiTopPanel->imgTicket;
        case EPropId::RMoney: return uiTopPanel->imgRmoney;
        default: return {};
    }
}

Routine UIMessageWindow::CountUp(int propId, int addCount, int startNum) {
    return uiTopPanel->NumJump(propId, addCount, startNum);
}

void UIMessageWindow::OnShowTweenComplete() {
    UIPopupWindow::OnShowTweenComplete();
    if (m_bIsShowAnim) uiTopPanel->PlayShowAnim();
}

void UIMessageWindow::Hide() {
    UIPopupWindow::Hide();
    if (const auto lobby = LogicMgr::Get()->m_LobbyLogic) lobby->SetIsStopVisibleCheck(true);
}

// The window hides only from the callback given to the bar's hide animation, so the bar can finish
// leaving first.
void UIMessageWindow::OnClickClose() {
    uiTopPanel->PlayHideAnim({this, [this] { Hide(); }});
}

// Both lists are rebuilt from nothing, and an entry whose msgType is neither 1 nor 2 is dropped.
// The pages are not touched here; they change when LoadMessage runs.
void UIMessageWindow::TakeMailList(const List<MailInfo>& entries) {
    mailList.clear();
    notificationList.clear();
    for (const MailInfo& entry : entries) {
        if (entry.msgType == 1) mailList.push_back(entry);
        if (entry.msgType == 2) notificationList.push_back(entry);
    }
    std::stable_sort(mailList.begin(), mailList.end(),
                     [](const MailInfo& a, const MailInfo& b) { return a.id > b.id; });
    // Notifications of equal date fall back to the higher id first: ids 4 and 9 sent at the same
    // moment come out as 9, 4.
    std::stable_sort(notificationList.begin(), notificationList.end(), [](const MailInfo& a, const MailInfo& b) {
        return a.sendDate != b.sendDate ? a.sendDate > b.sendDate : a.id > b.id;
    });
}

void UIMessageWindow::LoadMessage() {
    m_UIMessageMailsPanel->Load(mailList);
    m_UIMessageNotificationPanel->Load(notificationList);
}

void UIMessageWindow::MovePage(float position, bool mails) {
    m_bMoving = true;
    mailTilte->SetColor(Theme::ColorOf(mails ? SELECTCOLOR : UNSELECTCOLOR));
    nitificationTitle->SetColor(Theme::ColorOf(mails ? UNSELECTCOLOR : SELECTCOLOR));
    const Ref<Node> tab = mails ? imgMailToggle : imgNotificationToggle;
    const Vec3 world = tab->Position();
    // The tab's world position is turned into the space of the line's parent, since the line is
    // moved by local coordinates; its own height is kept.
    const Vec2 there = uITweenerLine->Parent()->ToLocal({world.x, world.y});
    Tweens::Move(uITweenerLine, {there.x, uITweenerLine->LocalPosition().y, 0}, LineTime);
    // A scroll still running is stopped first, so that two tweens do not pull the view to
    // different pages.
    Tweens::Kill(UnderScroll);
    Tweens::ScrollX(UnderScroll, position, m_fTime).Ease(EEase::OutSine).OnComplete({this, [this, position] {
                                                                                         m_bMoving = false;
                                                                                         m_fLastPos = position;
                                                                                     }});
}

void UIMessageWindow::OpenMailWindow() {
    MovePage(MailsPage, true);
}

// Snapping back to this page after a short drag also comes through here, so it clears the count
// again. The count is zeroed before the dots are refreshed, so that a refresh reading it finds
// nothing new.
void UIMessageWindow::OpenNotificationWindow() {
    MovePage(NotificationsPage, false);
    UserData().m_iNotificationsCount = 0;
    const auto dots = LogicMgr::Get()->m_RedDotLogic;
    dots->RefreshMessageNotificationRedDot();
    dots->RefreshLobbyWindowRedDot();
}

// Starting from 0, a release at 0.15 turns to the notifications and one at 0.05 returns to the
// mails. Starting from 1, a release at 0.85 turns to the mails and one at 0.95 returns to the
// notifications. While a page move runs, the release is ignored.
void UIMessageWindow::OnEndDrag(const PointerEvent&) {
    if (m_bMoving) return;
    const float moved = UnderScroll->HorizontalPosition() - m_fLastPos;
    if (moved > PageTurn) return OpenNotificationWindow();
    // The exact float comparison holds because m_fLastPos starts at 0 and is later set only to one
    // of the two page constants.
    if (moved < -PageTurn || m_fLastPos == MailsPage) return OpenMailWindow();
    OpenNotificationWindow();
}

void UIMessageWindow::SetTopRMoneyDot(bool state) {
    uiTopPanel->SetRedDot(ERedDotType::LobbyTopRMoney, state);
}

// Reads the user's stored count, not mailList, so it needs no window and no loaded list.
bool UIMessageWindow::HasNewMails() {
    return UserData().m_iMailsCount > 0;
}

void UIMessageWindow::SetRedDot(ERedDotType type, bool state) {
    for (const Ref<ReddotTrans>& dot : RedDotTrans)
        if (dot->m_ERedDotType == type) dot->GetNode()->SetActive(state);
}

} // namespace Zandrel
