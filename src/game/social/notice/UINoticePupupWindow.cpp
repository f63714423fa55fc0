/*
 * Fills one reusable pop-up with a notice and finishes its business when it is hidden. ShowWindow
 * stores the notice and callback before drawing them; the close button and the link button both
 * end in Hide, while HidePopup does the marking, the red dot refresh and the callback.
 */
#include "game/social/notice/UINoticePupupWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/Util.h"
#include "game/lobby/RedDotLogic.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/SavedPrefKeys.h"
#include "game/ui/UtilUI.h"

namespace Zandrel {

REGISTER_COMPONENT(UINoticePupupWindow)

namespace {

constexpr auto NoLink = "0";
constexpr auto Secure = "https://";

} // namespace

void UINoticePupupWindow::OnClickClose() {
    OnCloseBtnClick();
}

void UINoticePupupWindow::ShowWindow(const Notice& notice, Action<> callback) {
    // A hide still pending is completed while the old notice and callback are in place; later,
    // HidePopup would mark the new notice and run its callback.
    CompletePendingHide();
    m_notice = notice;
    m_confirmAction = std::move(callback);
    ShowPopupInfo();
    Show();
    TATools::SendPopupWindow(PopupId, "");
}

bool UINoticePupupWindow::HasLink(const Notice& notice) {
    return notice.link && *notice.link != NoLink;
}

void UINoticePupupWindow::ShowPopupInfo() {
    noticeTitleText->SetLiteralText(m_notice.title);
    noticeContent->SetLiteralText(GetContent(m_notice.content));
    // The button outlives each notice, so without clearing, one tap would call JumpLink once for
    // every linked notice shown so far.
    confirmBtn->onClick.Clear();
    const bool linked = HasLink(m_notice);
    confirmBtn->SetActive(linked);
    if (!linked) return;
    btnText->SetActive(true);
    yesImg->SetActive(false);
    confirmBtn->onClick.Add(this, &UINoticePupupWindow::JumpLink);
}

// "a\n\n\nb" becomes "a\n\nb"; breaks at the start or end vanish, as empty pieces are dropped.
std::string UINoticePupupWindow::GetContent(const std::string& text) {
    return Strings::Join(Strings::SplitNonEmpty(text, '\n'), "\n\n");
}

void UINoticePupupWindow::JumpLink() {
    const std::string link = m_notice.link.value_or(std::string());
    // An '@' anywhere in the link selects the mail route, which also passes on the user's id.
    if (link.find('@') != std::string::npos) {
        Util::GotoEmail(link, Concat("_ID_", UserData().m_iUserID));
    } else if (!link.empty()) {
        UtilUI::OpenURL(link.starts_with(Secure) ? link : Secure + link, false);
    }
    Hide();
}

void UINoticePupupWindow::OnCloseBtnClick() {
    Hide();
}

void UINoticePupupWindow::HidePopup() {
    UIPopupWindow::HidePopup();
    // The mark is written before the dots refresh, so that the refresh can see it. A notice
    // without an id gets no mark, since all such notices would share one key.
    if (!m_notice.id.empty()) ISavedPrefs::SetInt(SavedPrefKeys::MailIsReadIdList + m_notice.id, 1, true);
    if (const auto dots = LogicMgr::Get()->m_RedDotLogic) dots->RefreshLobbyWindowRedDot();
    // Emptying the member first lets the callback open another notice here without losing that
    // notice's own callback.
    const Action<> callback = std::move(m_confirmAction);
    m_confirmAction = {};
    if (callback) callback();
}

} // namespace Zandrel
