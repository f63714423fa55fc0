/*
 * Slides the lobby's side panel in and out and opens other windows from its buttons. Opening moves
 * the panel, its glow and the lobby pages beside it together; closing runs the same slides back,
 * and the end of the panel's slide calls Hide, which puts everything at its resting place. Show
 * refills the user's details and asks for the red dots again each time. The flag m_closing spans
 * the exit slide, so that a second request to close during it does nothing.
 */
#include "game/lobby/navigation/UINavigationPopupWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/activities/UIActivityWindow.h"
#include "game/activities/UITaskCenterWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/ERedDotType.h"
#include "game/lobby/LobbyLogic.h"
#include "game/lobby/RedDotLogic.h"
#include "game/lobby/ReddotTrans.h"
#include "game/lobby/home/UINewLobbyWindow.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/platform/TATools.h"
#include "game/platform/account/UILoginWindow.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/profile/UIHeadPanel.h"
#include "game/profile/UIProfileWindow.h"
#include "game/profile/bag/UIBagWindow.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/settings/UILanguageSetWindow.h"
#include "game/settings/UISettingsWindow.h"
#include "game/social/comments/UICommentMyWindow.h"
#include "game/social/mail/UIMessageWindow.h"
#include "game/social/notice/NoticeLogic.h"
#include "game/social/notice/UINoticePupupWindow.h"
#include "game/social/transfer/UIToolWindow.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {
namespace {

constexpr int GuestLogin = 5;
constexpr float SlideTime = 0.3f;
constexpr float PageShift = 845;
constexpr float BadgeGap = 30;
constexpr auto ExitEnd = "sidebar_animation_out_right";

Ref<LobbyLogic> Lobby() {
    return LogicMgr::Get()->m_LobbyLogic;
}

} // namespace

REGISTER_COMPONENT(UINavigationPopupWindow)

void UINavigationPopupWindow::OnCreated() {
    UIWindow::OnCreated();
    // Indexes the dots by type for SetRedDot, which ignores a type that is not in this table.
    for (const Ref<ReddotTrans>& dot : tranRedDot) m_dicRedDot.Set(dot->m_ERedDotType, dot);
    btnHead->onClick.Add(this, &UINavigationPopupWindow::OnClickHead);
    btnNotice->onClick.Add(this, &UINavigationPopupWindow::OnClickNotice);
    btnMail->onClick.Add(this, &UINavigationPopupWindow::OnClickMail);
    btnComment->onClick.Add(this, &UINavigationPopupWindow::OnClickComment);
    btnBag->onClick.Add(this, &UINavigationPopupWindow::OnClickBag);
    btnLanguage->onClick.Add(this, &UINavigationPopupWindow::OnClickLanguage);
    btnSettings->onClick.Add(this, &UINavigationPopupWindow::OnClickSettings);
    btnLogin->onClick.Add(this, &UINavigationPopupWindow::OnClickLogin);
    btnToolEntry->onClick.Add(this, &UINavigationPopupWindow::OnClickTools);
    btnMask->onClick.Add(this, &UINavigationPopupWindow::OnClickMask);
}

void UINavigationPopupWindow::OnStarted() {
    UIWindow::OnStarted();
    PlayOpen();
}

void UINavigationPopupWindow::Show() {
    UIWindow::Show();
    ShowInfo();
    RefreshReddot();
    // The first Show leaves the opening slide to OnStarted; from the second on it is played here.
    // Without the flag, the first opening could start its slides twice.
    if (init) PlayOpen();
    init = true;
}

// Whatever closed the panel, the checks resume; also when the scene ends with the panel open.
void UINavigationPopupWindow::Hide() {
    UIWindow::Hide();
    if (const auto lobby = Lobby()) lobby->SetIsStopVisibleCheck(false);
    ResetPos();
}

void UINavigationPopupWindow::OnDestroyed() {
    if (const auto lobby = Lobby()) lobby->SetIsStopVisibleCheck(false);
    UIWindow::OnDestroyed();
}

// Slides out first; the window is hidden when the panel's slide completes.
void UINavigationPopupWindow::HandleEscape() {
    PlayExit();
}

// Both parts of a dot are optional and are checked apart. A count of 0 hides the dot, though the
// label is still written.
void UINavigationPopupWindow::SetRedDot(ERedDotType type, int count) {
    const Ref<ReddotTrans>* dot = m_dicRedDot.Find(type);
    if (!dot || !*dot) return;
    if (const Ref<Node> trans = (*dot)->trans()) trans->SetActive(count > 0);
    if (const Ref<Label> label = (*dot)->count()) label->SetLiteralText(Concat(count));
}

void UINavigationPopupWindow::RefreshHeadFrame() {
    uiHeadPanel->RefreshShow(-1, -2, 0);
}

void UINavigationPopupWindow::RefreshReddot() {
    LogicMgr::Get()->m_RedDotLogic->RefreshNavigationWindowRedDot();
}

void UINavigationPopupWindow::ShowInfo() {
    const DataCenterUser& user = UserData();
    texName->SetLiteralText(user.m_sNickName);
    texId->SetLiteralText(Concat("ID:", user.m_iUserID));
    imgLanguage->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(
        Concat("cover_btn_country", int(user.m_curLanguage.value())), EAtlasType::Lobby));
    // The badge follows the visible part of the name, so the text has to be set before it is
    // measured. A name 200 wide in a box of 300 puts the badge at 200 / 2 + 30 = 130; one that
    // would need 500 is held to the box, giving 150 + 30 = 180.
    const float nameWidth = std::min(texName->PreferredWidth(), texName->GetNode()->Size().x);
    imgLogo->GetNode()->SetAnchoredPosition({nameWidth / 2 + BadgeGap, imgLogo->GetNode()->AnchoredPosition().y});
    // Login type 5 is treated as a guest and any other value as signed in. A guest's badge is
    // hidden, so its sprite is left alone.
    const bool isLogin = user.m_iLoginType != GuestLogin;
    SetLoginBtnState(isLogin);
    if (isLogin) imgLogo->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(UtilUI::GetLoginTypeImg(), EAtlasType::Lobby));
    RefreshHeadFrame();
    btnTool->SetActive(Lobby()->IsShowToolButton());
}

// The sign-in button and the reward tip appear together, and the badge takes their place once the
// user is signed in.
void UINavigationPopupWindow::SetLoginBtnState(bool isLogin) {
    loginBtn->SetActive(!isLogin);
    rewardTip->SetActive(!isLogin);
    imgLogo->GetNode()->SetActive(isLogin);
}

// The event name is not read. PlayExit calls this itself when the panel's slide completes;
// clearing the flag lets the next exit run.
void UINavigationPopupWindow::OnExitAnimationEvent(const std::string&) {
    m_closing = false;
    Hide();
}

// Puts the panel at -845, the glow at 1014 and the lobby pages at x 0, keeping their other
// coordinates. A page's tween is killed before its position is set, or it would go on moving the
// page afterwards.
void UINavigationPopupWindow::ResetPos() {
    glowRect->SetAnchoredPosition({GlowRestX, glowRect->AnchoredPosition().y});
    animRect->SetAnchoredPosition({PanelAwayX, animRect->AnchoredPosition().y});
    for (const Ref<Node>& page : LobbyPages()) {
        Tweens::Kill(page);
        page->SetLocalPosition({0, page->LocalPosition().y, page->LocalPosition().z});
        page->SetLocalScale(1);
    }
}

/// The lobby's own slide and that of its current page, which move aside with the panel.
List<Ref<Node>> UINavigationPopupWindow::LobbyPages() const {
    // Worked out afresh on each call, since the answer depends on the lobby's current tab. With no
    // visible lobby the list is empty and the callers' loops do nothing. Otherwise it holds at
    // most two nodes: the lobby's own and that of the one page matching the tab.
    List<Ref<Node>> pages;
    const auto lobby = UI::Get()->FindVisibleWindow<UILobbyWindow>();
    if (!lobby) return pages;
    if (lobby->sidebarAnim) pages.push_back(lobby->sidebarAnim);
    if (lobby->GetBottomIndex() == ELobbyBottomBtnType::BookShelf)
        if (const auto home = UI::Get()->FindVisibleWindow<UINewLobbyWindow>(); home && home->sidebarAnim)
            pages.push_back(home->sidebarAnim);
    if (lobby->GetBottomIndex() == ELobbyBottomBtnType::Profile)
        if (const auto page = UI::Get()->FindVisibleWindow<UIProfileWindow>(); page && page->sidebarAnim)
            pages.push_back(page->sidebarAnim);
    if (lobby->GetBottomIndex() == ELobbyBottomBtnType::Event)
        if (const auto page = UI::Get()->FindVisibleWindow<UIActivityWindow>(); page && page->sidebarAnim)
            pages.push_back(page->sidebarAnim);
    if (lobby->GetBottomIndex() == ELobbyBottomBtnType::TaskCenter)
        if (const auto page = UI::Get()->FindVisibleWindow<UITaskCenterWindow>(); page && page->sidebarAnim)
            pages.push_back(page->sidebarAnim);
    return pages;
}

// May interrupt an exit, so the closing flag is cleared and the old slides of panel and glow are
// killed before both are set to their starting points. Otherwise two tweens would pull at the same
// node.
void UINavigationPopupWindow::PlayOpen() {
    m_closing = false;
    Tweens::Kill(animRect);
    animRect->SetAnchoredPosition({PanelAwayX, animRect->AnchoredPosition().y});
    // The panel travels from -845 to 0, and the pages move by the same 845 in the same time and
    // easing, so they keep level with it. The glow runs from 1014 to 0 - (-845) = 845.
    Tweens::SlideX(animRect, PanelRestX, SlideTime).Ease(EEase::OutCubic);
    // The glow meets the panel's edge, rather than standing as a stripe over the lobby.
    Tweens::Kill(glowRect);
    glowRect->SetAnchoredPosition({GlowRestX, glowRect->AnchoredPosition().y});
    Tweens::SlideX(glowRect, GlowOpenX, SlideTime).Ease(EEase::OutCubic);
    for (const Ref<Node>& page : LobbyPages()) Tweens::MoveX(page, PageShift, SlideTime).Ease(EEase::OutCubic);
}

// The slides share one duration and easing, so panel, glow and pages arrive together. The panel's
// slide alone carries the completion step, which keeps Hide from running several times for one
// exit.
void UINavigationPopupWindow::PlayExit(bool withProfile) {
    if (m_closing) return;
    m_closing = true;
    Tweens::Kill(animRect);
    Tweens::Kill(glowRect);
    Tweens::SlideX(glowRect, GlowRestX, SlideTime).Ease(EEase::InCubic);
    Tweens::SlideX(animRect, PanelAwayX, SlideTime).Ease(EEase::InCubic).OnComplete({this, [this] {
                                                                                         OnExitAnimationEvent(ExitEnd);
                                                                                     }});
    for (const Ref<Node>& page : LobbyPages()) Tweens::MoveX(page, 0, SlideTime).Ease(EEase::InCubic);
}

void UINavigationPopupWindow::OnClickHead() {
    // The tab is switched before the exit starts, because PlayExit asks the lobby for its current
    // tab to find which page to slide back.
    if (const auto lobby = UI::Get()->FindWindow<UILobbyWindow>())
        lobby->OnClickBottomBtn(ELobbyBottomBtnType::Profile, false);
    PlayExit(true);
}

void UINavigationPopupWindow::OnClickNotice() {
    // What to open is decided when the reply comes: the first notice of the popup list, or an
    // alert if that list is empty. The click is also logged there, so a request without a reply
    // leaves no log entry.
    LogicMgr::Get()->m_NoticeLogic->SendNoticeReq(
        {this, [] {
             const auto notices = LogicMgr::Get()->m_NoticeLogic;
             if (!notices->m_listPopupList.empty())
                 UI::Get()->GetWindow<UINoticePupupWindow>()->ShowWindow(notices->m_listPopupList.front(), {});
             else
                 Dialogs::AlertTitled("^text_tips_title", "^text_noannouncements");
             TATools::SendBtnClick(BtnName::left_panel_messages);
         }});
}

void UINavigationPopupWindow::OnClickMail() {
    UI::Get()->GetWindow<UIMessageWindow>()->ShowWindow(true);
}

// The panel stays open behind the window, as it does for notices, mail, the bag, language,
// settings, sign-in and tools; the head, the mask and the escape key are what start the exit.
void UINavigationPopupWindow::OnClickComment() {
    if (const auto window = UI::Get()->GetWindow<UICommentMyWindow>()) window->ShowWindow();
    TATools::SendBtnClick(BtnName::left_panel_comments);
}

void UINavigationPopupWindow::OnClickBag() {
    UI::Get()->ShowWindow<UIBagWindow>();
    TATools::SendBtnClick(BtnName::left_panel_my_bag);
}

void UINavigationPopupWindow::OnClickLanguage() {
    UI::Get()->ShowWindow<UILanguageSetWindow>();
    TATools::SendBtnClick(BtnName::left_panel_language);
}

void UINavigationPopupWindow::OnClickSettings() {
    UI::Get()->GetWindow<UISettingsWindow>()->ShowWindow();
    TATools::SendBtnClick(BtnName::left_panel_settings);
}

void UINavigationPopupWindow::OnClickLogin() {
    UI::Get()->ShowWindow<UILoginWindow>();
}

void UINavigationPopupWindow::OnClickTools() {
    UI::Get()->GetWindow<UIToolWindow>()->Show();
}

void UINavigationPopupWindow::OnClickMask() {
    PlayExit();
}

} // namespace Zandrel
