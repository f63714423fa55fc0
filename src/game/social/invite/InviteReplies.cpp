/*
 * Takes the service's answers to the invite requests and passes them on to the player's data and
 * the invite windows. Windows are looked up when the answer arrives, so a missing one is skipped.
 * The counts changed here are the ones the invite entries read for their dots and visibility.
 */
#include "game/ads/EAwardReasonType.h"
#include "game/net/records/social/FriendRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/social/invite/UIInviteCodeWindow.h"
#include "game/social/invite/UIInviteFriendWindow.h"
#include "game/social/invite/UIInviteWindow.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/ui/dialogs/UIAlertWindow.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

// The invite replies. A reply that comes after its window has closed still updates the counts and pays out.
namespace Zandrel {
namespace {

constexpr int WrongInviteCode = 208;
constexpr int MilestoneReward = 1;
constexpr int TaskReward = 2;

template <class Window>
Ref<Window> Loaded() {
    // The result may be empty, so callers test it before use.
    return UI::Get() ? UI::Get()->FindWindow<Window>() : Ref<Window>();
}

void HandleRefreshInviteInfo(const InviteGetRoleInfoRes& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    if (const auto window = Loaded<UIInviteWindow>()) window->RefreshData(res);
}
REPLY_HANDLER(INVITE_GET_ROLE_INFO, HandleRefreshInviteInfo)

void HandleRefreshInvitesFriendsInfo(const InviteGetFriendsRes& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    List<InviteFriendInfo> friends = res.friendsList;
    // The window takes a friend's rank from the place in this list, so the sorting has to come
    // before RefreshData.
    friends.Sort([](const InviteFriendInfo& a, const InviteFriendInfo& b) { return a.inviteTime < b.inviteTime; });
    if (const auto window = Loaded<UIInviteFriendWindow>()) window->RefreshData(friends);
    UserData().m_iInviteCount = friends.Count();
}
REPLY_HANDLER(INVITE_GET_FRIENDS_INFO, HandleRefreshInvitesFriendsInfo)

void HandInviteReward(const InviteRewardRes& res, const InviteGetRewardReq& req) {
    // A refused claim leaves the counts alone, and the reward can be claimed again.
    if (res.code != HttpResultCode::SUCCESS) return;
    if (UI::Get())
        UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(res.rewardStr, res._pt, {},
                                                                    EAwardReasonType::INVITE_CODE, false, false);
    if (const auto window = Loaded<UIInviteWindow>()) {
        // The request tells which reward was claimed: type 1 is a milestone, and other types are
        // treated as a task. The window keeps its ids as text, hence Concat.
        if (req.rewardType == MilestoneReward)
            window->RefreshInviteNumReward(Concat(req.rewardId));
        else
            window->RefreshInviteTaskReward(Concat(req.rewardId));
    }
    if (req.rewardType == TaskReward) TATools::SendTaskReward(TaskType::inviting, req.rewardId, req.gotNum);
    // One claim takes one off the waiting rewards, so with 2 waiting the invite entry keeps its
    // dot after the first.
    UserData().m_iInviteRewards -= 1;
    UtilUI::Get()->RefreshUI();
}
REPLY_HANDLER(INVITE_GET_REWARD, HandInviteReward)

void HandInviteInputCode(const InviteInputCodeRes& res) {
    if (res.code != HttpResultCode::SUCCESS) {
        if (UI::Get())
            UI::Get()->GetWindow<UIAlertWindow>()->ShowWindow("^text_tips_title", res.code == WrongInviteCode
                                                                                      ? "^text_invite_code_wrong2"
                                                                                      : "^text_invite_code_wrong1");
        // Leaving here keeps isInvited as it was and the code window open.
        return;
    }
    if (UI::Get())
        UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(res.rewardStr, res._pt, {},
                                                                    EAwardReasonType::INVITE_CODE, true, false);
    // Set before RefreshUI, so that whatever is redrawn already finds the player invited.
    UserData().isInvited = 1;
    if (const auto window = Loaded<UIInviteCodeWindow>()) window->Hide();
    UtilUI::Get()->RefreshUI();
}
REPLY_HANDLER(INVITE_INPUT_CODE, HandInviteInputCode)

} // namespace
} // namespace Zandrel
