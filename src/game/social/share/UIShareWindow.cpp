/*
 * Shares the game through Facebook or the phone's share sheet and reports each share to the
 * service. The window picks the invite link or the plain link by its share source, sends the
 * report, and holds further taps in m_sharing until the report is settled. The reply handler
 * counts the share towards the player's task and closes the window, and hiding clears the source
 * and the code. SetShareSource therefore has to be called again for each opening that should share
 * an invite.
 */
#include "game/social/share/UIShareWindow.h"

#include "engine/canvas/controls/Button.h"
#include "game/activities/ETaskKey.h"
#include "game/activities/TaskLogic.h"
#include "game/kernel/DataGameParam.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/PlatformAPI.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/social/FriendRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/platform/NativeSender.h"
#include "game/platform/ThirdSDK.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/UI.h"

namespace Zandrel {

REGISTER_COMPONENT(UIShareWindow)

namespace {

constexpr auto ShareWindowSource = "ShareWindow";
constexpr int PlainPlatform = 1;

// Runs when the service answers a share report, whichever button sent it. Any code but SUCCESS
// leaves both the task and the window as they are, so the player can share again. The task is
// counted before the UI is looked at, so the progress holds even when there is no UI or the window
// is gone.
void HandleShare(const HandleShareRes& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    LogicMgr::Get()->m_TaskLogic->UpdateTask(ETaskKey::ShareAppKey, 1, EFinishTaskType::add);
    if (!UI::Get()) return;
    if (const auto window = UI::Get()->FindWindow<UIShareWindow>()) window->Hide();
}
REPLY_HANDLER(HANDLE_SHARE, HandleShare)

void Share(const std::string& link) {
    const Ref<UIShareLogic> logic = LogicMgr::Get()->m_ShareLogic;
    ThirdSDK::Get()->FBShare(link, UIShareLogic::ShareTitle, UIShareLogic::ShareText,
                             {logic.Get(), &UIShareLogic::HandleShareResult});
}

} // namespace

std::string UIShareLogic::PlainLink(int platform) {
    return Concat(DataGameParam::GetShareURL(), "shareType=1&pictureName=share1.jpg&userId=", UserData().m_iUserID,
                  "&platformId=", platform);
}

std::string UIShareLogic::InviteLink(int platform, const std::string& inviteCode) {
    return Concat(DataGameParam::GetInviteShareURL(),
                  "shareType=1&pictureName=share1.jpg&userId=", UserData().m_iUserID, "&platformId=", platform,
                  "&code=", inviteCode);
}

SentRequest UIShareLogic::ShareFaceBook(const std::string& openSource) {
    // Kept beyond this call, because ShareFaceBookInvite reports with whatever source was stored
    // here last.
    m_sOpenSource = openSource;
    // The report goes out before the share dialog is asked for, so it does not depend on how the
    // dialog ends; HandleShareResult does nothing with that outcome.
    const SentRequest sent = HttpMsgReq::SendHandleShare(openSource);
    Share(PlainLink(PlainPlatform));
    return sent;
}

SentRequest UIShareLogic::ShareFaceBookInvite(ShareSource, int sharePlatform, const std::string& inviteCode) {
    const SentRequest sent = HttpMsgReq::SendHandleShare(m_sOpenSource);
    Share(InviteLink(sharePlatform, inviteCode));
    return sent;
}

void UIShareWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnFacebook->onClick.Add(this, &UIShareWindow::OnClickFacebook);
    btnSystem->onClick.Add(this, &UIShareWindow::OnClickSystem);
    btnClose->onClick.Add(this, &UIShareWindow::OnClickClose);
}

void UIShareWindow::OnShowFinished() {
    UIPopupWindow::OnShowFinished();
    btnSystem->GetNode()->SetActive(PlatformAPI::IsAndroid);
    // This becomes the platformId of the links: 1 on Android, 2 elsewhere. The plain Facebook link
    // is the exception, as ShareFaceBook passes PlainPlatform whatever the device.
    sharePlatform = PlatformAPI::IsAndroid ? 1 : 2;
}

void UIShareWindow::SetShareSource(ShareSource source, const std::string& code) {
    shareSource = source;
    inviteCode = code;
}

void UIShareWindow::OnClickFacebook() {
    if (m_sharing) return;
    const Ref<UIShareLogic> logic = LogicMgr::Get()->m_ShareLogic;
    // ShareSource::None is the only value that leads to the plain link; GetShareUrl makes the same
    // choice for the share sheet, so the two must stay in step.
    WaitFor(shareSource != ShareSource::None ? logic->ShareFaceBookInvite(shareSource, sharePlatform, inviteCode)
                                             : logic->ShareFaceBook(ShareWindowSource));
}

// One share at a time: taps while its report is on the way would open the sheet again and count the share again.
// The report's acknowledgement closes the window; a refusal or a report lost for good lets the player try again. A
// report whose answer was cut or garbled, after the service may have counted it, is asked for again, so that the
// share counts once and the window closes.
void UIShareWindow::WaitFor(const SentRequest& sent) {
    // Without a request no answer will come to clear m_sharing, so the buttons must stay usable.
    if (!sent) return;
    // Set before the request is handed over, so that a callback run at once would clear the flag
    // and not be overwritten by it.
    m_sharing = true;
    SendAgainWhenLost(sent, HttpMsgId::HANDLE_SHARE, {}, {this, [this](std::optional<int>) { m_sharing = false; }});
}

std::string UIShareWindow::GetShareUrl() const {
    return shareSource != ShareSource::None ? UIShareLogic::InviteLink(sharePlatform, inviteCode)
                                            : UIShareLogic::PlainLink(sharePlatform);
}

void UIShareWindow::OnClickSystem() {
    if (m_sharing) return;
    NativeSender::Get()->SystemUrlShare(GetShareUrl(), UIShareLogic::ShareTitle, UIShareLogic::ShareText);
    WaitFor(HttpMsgReq::SendHandleShare(std::string(ShareWindowSource)));
}

void UIShareWindow::OnClickClose() {
    Hide();
}

void UIShareWindow::ResetData() {
    shareSource = ShareSource::None;
    inviteCode.clear();
}

void UIShareWindow::Hide() {
    ResetData();
    // The window object can be shown again, and a flag left set would make both share buttons
    // ignore taps.
    m_sharing = false;
    UIPopupWindow::Hide();
}

} // namespace Zandrel
