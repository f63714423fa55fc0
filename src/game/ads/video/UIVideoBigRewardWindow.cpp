/*
 * Offers a big reward for watching a video while the offer's time lasts. A successful watch sends
 * a claim, and the reward appears only when the service's reply comes back through the reply
 * handler. Closing lets the window fly into the lobby's events button if that can be seen, and
 * otherwise hides it normally. m_flying and m_restPosition carry the state of that flight between
 * OnClickClose and ResetPlace.
 */
#include "game/ads/video/UIVideoBigRewardWindow.h"

#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/activities/UIActivityWindow.h"
#include "game/ads/EAwardReasonType.h"
#include "game/ads/EVideoResultType.h"
#include "game/ads/VideoManager.h"
#include "game/kernel/util/UtilString.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/shop/AdRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {

namespace {

constexpr int HoursMinutesSeconds = 2;
constexpr float FlySeconds = 0.5f;

/// The lobby's events button, when the lobby shows it and no activity centre lies over it.
Ref<Node> EventsButton() {
    const auto ui = UI::Get();
    if (!ui) return {};
    const auto lobby = ui->FindVisibleWindow<UILobbyWindow>();
    if (!lobby || !lobby->eventBtn || !lobby->eventBtn->IsActive()) return {};
    if (ui->FindVisibleWindow<UIActivityWindow>()) return {};
    return lobby->eventBtn;
}

// The window is looked up when the reply arrives, because it may have gone since the claim was
// sent. A failed reply changes nothing, so the offer stays as it was.
void HandleGetVideoBigRewardRes(const GetVideoBigRewardResDef& res) {
    if (res.code != HttpResultCode::SUCCESS || !UI::Get()) return;
    if (const auto offer = UI::Get()->FindWindow<UIVideoBigRewardWindow>())
        offer->GetVideoBigRewardRes(res.awardStr, res._pt);
}
REPLY_HANDLER(GET_VIDEO_BIG_REWARD, HandleGetVideoBigRewardRes)

} // namespace

REGISTER_COMPONENT(UIVideoBigRewardWindow)

void UIVideoBigRewardWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnWatch->onClick.Add(this, &UIVideoBigRewardWindow::OnClickWatch);
}

// A flight from the last closing may still be under way, so the place is restored first; otherwise
// its end would hide the window just shown.
void UIVideoBigRewardWindow::ShowWindow(Action<> hideCallBack) {
    ResetPlace();
    m_hideCallBack = std::move(hideCallBack);
    Show();
    TATools::SendPopupWindow(big_video);
}

void UIVideoBigRewardWindow::Show() {
    UpdateRemainTime();
    UIPopupWindow::Show();
}

void UIVideoBigRewardWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    m_fDeltaSecondTime += Time::Delta();
    if (m_fDeltaSecondTime < 1) return;
    // Dropping the fraction beyond one second causes no drift, since the remaining time is read
    // afresh from the user data and not counted down here.
    m_fDeltaSecondTime = 0;
    UpdateRemainTime();
}

void UIVideoBigRewardWindow::UpdateRemainTime() {
    const int left = UserData().GetBigVideoRemainTime();
    if (left < 1) {
        // Show calls this before the window is up, so the visibility check keeps that early call
        // from hiding a window that is not there yet.
        if (IsVisible()) Hide();
        return;
    }
    txtRemainTime->SetLiteralText(UtilString::ConvertSeconds2(left, HoursMinutesSeconds));
}

void UIVideoBigRewardWindow::OnClickWatch() {
    VideoManager::Get()->StartWatch("videoBig", {this, &UIVideoBigRewardWindow::OnWatched}, 0, 0, true, "");
}

void UIVideoBigRewardWindow::OnWatched(EVideoResultType result) {
    // An answer cut on its way back may follow the grant: the claim goes once more, for the service's first answer.
    if (result == EVideoResultType::Success)
        SendAgainWhenLost(HttpMsgReq::SendGetVideoBigRewardReq(), HttpMsgId::GET_VIDEO_BIG_REWARD);
}

void UIVideoBigRewardWindow::GetVideoBigRewardRes(const std::string& awardStr, int propTime) {
    // The stored expiry is cleared as soon as the grant arrives, before the reward window opens on
    // top.
    UserData().m_iVideoBigExpireDate = 0;
    UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(awardStr, propTime, {}, EAwardReasonType::NORMAL, true);
}

void UIVideoBigRewardWindow::OnClickClose() {
    if (m_flying) return;
    const Ref<Node> target = EventsButton();
    if (!target) return Hide();
    m_flying = true;
    // The mask is switched off for the flight so that it does not stay over the lobby while the
    // body shrinks towards the button.
    if (m_imgMask) m_imgMask->GetNode()->SetActive(false);
    const Ref<Node> body = Body();
    // The resting place must be saved before the tweens start moving the body, since ResetPlace
    // puts it back there.
    m_restPosition = body->LocalPosition();
    Tweens::WorldMove(body, target->Position(), FlySeconds);
    Tweens::Scale(body, 0.0f, FlySeconds).OnComplete({this, [this] {
                                                          // Hiding comes before the reset, or the body would
                                                          // be seen jumping back to full size at its old
                                                          // place.
                                                          ImmediatelyHide();
                                                          ResetPlace();
                                                      }});
}

Ref<Node> UIVideoBigRewardWindow::Body() const {
    return animGroup ? Ref<Node>(animGroup) : GetNode();
}

void UIVideoBigRewardWindow::ResetPlace() {
    // The saved position is valid only during a flight, hence the check. The tweens are killed
    // before the body is put back, as they would otherwise go on moving and shrinking it.
    if (m_flying) {
        const Ref<Node> body = Body();
        Tweens::Kill(body);
        body->SetLocalPosition(m_restPosition);
        body->SetLocalScale(Vec3(1, 1, 1));
    }
    if (m_imgMask) m_imgMask->GetNode()->SetActive(true);
    m_flying = false;
}

void UIVideoBigRewardWindow::HidePopup() {
    UIPopupWindow::HidePopup();
    // Emptying the field first makes the callback run once per showing and lets it open this
    // window again without its new callback being lost.
    if (Action<> callback = std::exchange(m_hideCallBack, {})) callback();
}

} // namespace Zandrel
