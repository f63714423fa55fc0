/*
 * Answers which avatars and frames the user holds and can pay for, opens the avatar settings, and
 * applies successful purchases and changes to the local data. The reply handlers drop failures and
 * pass on the request, since it names the item and, for a purchase, its price. A purchase takes
 * the price first and then shows the reward window; a change writes the worn id first and then
 * refreshes what displays it.
 */
#include "game/profile/HeadFrameLogic.h"

#include "engine/gfx/Texture.h"
#include "game/config/Config.h"
#include "game/config/profile/ConfigHeadFrame.h"
#include "game/config/profile/ConfigHeadSculpture.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/net/records/social/ProfileRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/playerdata/props/EPropId.h"
#include "game/profile/UIProfileWindow.h"
#include "game/profile/avatar/UIAvatarDetailWindows.h"
#include "game/profile/avatar/UIAvatarSettingWindow.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

/// How long the lobby's bar takes to slide out and in around the avatar settings.
constexpr float LobbyBarSeconds = 0.25f;

HeadFrameLogic& Heads() {
    return *LogicMgr::Get()->m_headFrameLogic;
}

/// Takes what the table's price string names, as the service charged it.
void Pay(const std::string& cost) {
    // The text holds the currency first and the amount second, so Diamond followed by 30 takes 30
    // diamonds.
    const List<int> price = UtilString::SplitToInt(cost, ',');
    // A price without both parts, or with an amount below 1, takes nothing; a negative amount
    // would otherwise raise the balance.
    if (price.Count() < 2 || price[1] < 1) return;
    if (price[0] == HeadFrameLogic::Diamond) UserData().AddDiamond(-price[1]);
    if (price[0] == HeadFrameLogic::RCoin) UserData().AddRMoney(-price[1]);
}

void HandleBuySculpture(const BuyHeadSculptureRes& res, const BuyHeadSculptureReq& req) {
    // The answer's _pt goes on as the time that the reward window is given for the item.
    if (res.code == HttpResultCode::SUCCESS) Heads().HandleBuyHeadSculpture(res._pt, req);
}
REPLY_HANDLER(BUY_HEAD_SCULPTURE, HandleBuySculpture)

void HandleSetSculpture(const SetHeadSculptureRes& res, const SetHeadSculptureReq& req) {
    if (res.code == HttpResultCode::SUCCESS) Heads().HandleSetHeadSculpture(req);
}
REPLY_HANDLER(SET_HEAD_SCULPTURE, HandleSetSculpture)

void HandleBuyFrame(const HeadFrameBuyResDef& res, const HeadFrameBuyReqDef& req) {
    if (res.code == HttpResultCode::SUCCESS) Heads().HandleBuyHeadFrame(res._pt, req);
}
REPLY_HANDLER(PICTURE_FRAME_BUY, HandleBuyFrame)

void HandleChangeFrame(const HeadFrameChangeResDef& res, const HeadFrameChangeReqDef& req) {
    if (res.code == HttpResultCode::SUCCESS) Heads().HandleChangeHeadFrame(req);
}
REPLY_HANDLER(PICTURE_FRAME_SET, HandleChangeFrame)

} // namespace

bool HeadFrameLogic::HasAvatarFrame(int headFrameId) const {
    const Shared<ConfigHeadFrame> row = Config::Get()->picture_frame->GetFrameById(headFrameId);
    // A frame without a row counts as not held, whatever the user's props say.
    return row && HasAvatarFrame(*row);
}

bool HeadFrameLogic::HasAvatarFrame(const ConfigHeadFrame& headFrame) const {
    // Free frames count as held without an entry among the props.
    return headFrame.IsFree() || PropData().HasHeadFrame(headFrame.frameId);
}

bool HeadFrameLogic::HasAvatar(int avatarId) const {
    // Id 0 is held by everyone and needs neither row nor prop.
    if (avatarId == 0) return true;
    const Shared<ConfigHeadSculpture> row = Config::Get()->head_sculpture->GetConfigHeadSculpture(avatarId);
    // Unlike a frame, an avatar without a row still counts when the user holds the prop. The
    // avatar id serves as the prop id.
    return (row && row->IsFree()) || PropData().HasProp(avatarId);
}

bool HeadFrameLogic::IsAvatarEquip(int avatarId) const {
    return avatarId == UserData().m_iAvatarId;
}

bool HeadFrameLogic::HaveEnoughCost(const List<int>& cost) const {
    // An incomplete price, like a currency other than the two below, counts as one that cannot be
    // paid.
    if (cost.Count() < 2) return false;
    // A balance equal to the price is enough: 30 diamonds pay for 30, 29 do not.
    if (cost[0] == Diamond) return UserData().GetDiamond() >= cost[1];
    if (cost[0] == RCoin) return UserData().GetRMoney() >= cost[1];
    return false;
}

void HeadFrameLogic::AddVipHeadFrame() {
    // The test makes repeated calls harmless to the list: the frame is added once, while an
    // existing settings window is refreshed each time.
    if (!PropData().HasHeadFrame(int(EPropId::VipHeadFrame)))
        PropData().AddHeadFrame(List<int>{int(EPropId::VipHeadFrame)});
    if (const auto ui = UI::Get())
        if (const auto settings = ui->FindWindow<UIAvatarSettingWindow>()) settings->RefreshShow();
}

void HeadFrameLogic::ShowAvatarWindow(Action<> backCallBack) {
    if (const auto ui = UI::Get()) {
        // Over the lobby its bar slides away, so that the window's own bar is the only one, and slides back in when
        // the window has gone.
        if (const Ref<UILobbyWindow> lobby = ui->FindVisibleWindow<UILobbyWindow>()) {
            // The slide gets an empty callback, so the settings window is opened without waiting
            // for it to end.
            lobby->PlayHideAnim({}, LobbyBarSeconds);
            // The callback is moved into the closing action, which alone decides when it runs;
            // this branch must not use it afterwards.
            ui->GetWindow<UIAvatarSettingWindow>()->ShowWindow(true, {this, [lobby, back = std::move(backCallBack)] {
                                                                          // The lobby may have gone while the window was open.
                                                                          // Then the caller's callback runs directly, as there
                                                                          // is no bar to slide in; otherwise it is handed to
                                                                          // the animation.
                                                                          if (!lobby) return back();
                                                                          lobby->PlayShowAnim(back, LobbyBarSeconds);
                                                                      }});
        } else {
            ui->GetWindow<UIAvatarSettingWindow>()->ShowWindow(false, std::move(backCallBack));
        }
        if (const auto page = ui->FindWindow<UIProfileWindow>()) page->RefreshShow(true);
    }
    // Sent on each call, even when there is no UI to open the window in.
    TATools::SendBtnClick("pf_avatar_frame");
}

void HeadFrameLogic::HandleBuyHeadSculpture(int propTime, const BuyHeadSculptureReq& req) {
    // The balance changes before any window opens, so what is shown next reads the reduced amount.
    Pay(req.cost);
    const auto ui = UI::Get();
    if (!ui) return;
    // The detail refreshes once the reward window has credited the sculpture.
    ui->GetWindow<UICongratulationsWindow>()->ShowWindow(
        req.headNum, 1, propTime, {this, [] {
                                       // Looked up when the action runs and not captured, since
                                       // the detail window may have been closed behind the reward.
                                       if (const auto detail = UI::Get()->FindWindow<UIAvatarSculptureDetailWindow>())
                                           detail->HandleBuyAvatarSculpture();
                                   }});
}

void HeadFrameLogic::HandleSetHeadSculpture(const SetHeadSculptureReq& req) {
    // Written before the refreshes, so that IsAvatarEquip already answers for the new avatar while
    // they run.
    UserData().m_iAvatarId = req.headNum;
    UtilUI::Get()->RefreshHeadFrame();
    if (const auto ui = UI::Get())
        if (const auto detail = ui->FindWindow<UIAvatarSculptureDetailWindow>()) detail->HandleSetAvatarSculpture();
}

// The frame's detail window does this when it is held; without it the frame is still paid, credited and shown, as
// the service has sold or set it.
void HeadFrameLogic::HandleBuyHeadFrame(int propTime, const HeadFrameBuyReqDef& req) {
    Pay(req.cost);
    const auto ui = UI::Get();
    // Without UI there is no reward window to credit the frame, so it is added here. With UI it is
    // left to that window, and adding it here too would credit it twice.
    if (!ui) return PropData().AddHeadFrame(List<int>{req.frameNum});
    ui->GetWindow<UICongratulationsWindow>()->ShowWindow(
        req.frameNum, 1, propTime, {this, [] {
                                        // A detail window that no longer exists is skipped; the
                                        // purchase does not depend on it.
                                        if (const auto detail = UI::Get()->FindWindow<UIHeadFrameDetailWindow>())
                                            detail->RefreshShow();
                                    }});
}

void HeadFrameLogic::HandleChangeHeadFrame(const HeadFrameChangeReqDef& req) {
    // The worn frame changes even when no window is there to show it.
    UserData().m_iHeadFrameId = req.frameNum;
    UtilUI::Get()->RefreshHeadFrame();
    // Only a detail window that is itself active is hidden; one that exists but is already
    // inactive is left alone.
    if (const auto ui = UI::Get())
        if (const auto detail = ui->FindWindow<UIHeadFrameDetailWindow>(); detail && detail->OwnNode().IsActiveSelf())
            detail->Hide();
}

void HeadFrameLogic::UpdateHeadSculpture(const std::string& headIcon) {
    // A picture that cannot be decoded gives null, and the one held before stays. Otherwise it
    // replaces the entry under the user's own id.
    if (const Shared<Texture> picture = Texture::FromEncodedChecked(headIcon))
        dicUserHead.Set(UserData().m_iUserID, picture);
}

} // namespace Zandrel
