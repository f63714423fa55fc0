/*
 * Holds one list of users at a time and sends follows and unfollows. ShowFriendWindow resets the
 * list and asks for page 1, whose answer opens the window; AskForFriendData then adds pages until
 * a short one marks the end. Reply handlers update the counts and refresh the windows, while the
 * callback given with a request works on the list itself. The page number and the end mark tie
 * these steps together, so they must be reset along with the list.
 */
#include "game/profile/FriendLogic.h"

#include "game/activities/TaskLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/social/FriendRecords.h"
#include "game/net/records/social/ProfileRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/profile/ProfileLogic.h"
#include "game/profile/UIProfileWindow.h"
#include "game/profile/card/UIProfileDetailWindow.h"
#include "game/profile/others/UIFriendWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

void RefreshWindows() {
    const auto ui = UI::Get();
    if (!ui) return;
    if (const auto list = ui->FindWindow<UIFriendWindow>()) list->RefreshShow();
    if (const auto page = ui->FindWindow<UIProfileWindow>()) page->RefreshShow(true);
    // The card can exist before it has a player, and is then left alone.
    if (const auto card = ui->FindWindow<UIProfileDetailWindow>(); card && card->GetPlayerInfo()) card->RefreshShow();
}

// Despite the field's name this is the number of users followed: the list answer's follow count is
// stored in it. The reference lets callers change it in place.
int& Following() {
    return LogicMgr::Get()->m_PlayerInfoLogic->GetPlayerInfoData().follower;
}

void HandleFriendFollow(const FriendFollowRes& res, const FriendFollowReq& req, const Action<int>& callBack) {
    if (res.code != HttpResultCode::SUCCESS) return;
    // The callback runs first, so that what it changes is in place when RefreshWindows redraws.
    if (callBack) callBack(req.followUserId);
    ++Following();
    // Only a follow reports to the task; an unfollow takes nothing back.
    LogicMgr::Get()->m_TaskLogic->UpdateTask(ETaskKey::FollowKey, 1, EFinishTaskType::add);
    RefreshWindows();
}
REPLY_HANDLER(FRIEND_FOLLOW, HandleFriendFollow)

void HandleFriendCancelFollow(const FriendCancelFollowRes& res, const FriendCancelFollowReq& req,
                              const Action<int>& callBack) {
    if (res.code != HttpResultCode::SUCCESS) return;
    if (callBack) callBack(req.followUserId);
    // The count stops at 0, even if it was already 0 before the unfollow.
    Following() = std::max(Following() - 1, 0);
    RefreshWindows();
}
REPLY_HANDLER(FRIEND_CANCEL_FOLLOW, HandleFriendCancelFollow)

void HandleFriendGetList(const FriendGetListRes& res, const FriendGetListReq& req,
                         const Action<const List<UserFriend>&, int>& callBack) {
    if (res.code != HttpResultCode::SUCCESS) return;
    // The user's own counts change only when the list asked for is their own.
    if (req.requestId == UserData().m_iUserID) {
        PlayerInfoData& own = LogicMgr::Get()->m_PlayerInfoLogic->GetPlayerInfoData();
        own.fan = res.fan;
        own.follower = res.follow;
    }
    if (const auto& shown = LogicMgr::Get()->m_ProfileLogic->curPlayerInfo) {
        shown->fansCount = res.fan;
        shown->followersCount = res.follow;
    }
    RefreshWindows();
    // Comes after the refresh, so the list callbacks show or redraw the friend window themselves
    // once the page is added.
    if (callBack) callBack(res.userList, req.dataType);
}
REPLY_HANDLER(FRIEND_GET_LIST, HandleFriendGetList)

/// A follow turns 0 into 1 and 2 into 3; an unfollow undoes it.
constexpr int Follows = 1;

} // namespace

void FriendLogic::ShowFriendWindow(int userId, int kind) {
    // All of the former list's state goes before the request is sent. AskForFriendData reuses the
    // user and kind kept here for later pages.
    page = 1;
    m_bLoadFinish = false;
    m_iUserId = userId;
    m_iDataType = kind;
    m_userFriends.clear();
    HttpMsgReq::SendFirendGetListReq(userId, kind, page, PAGECOUNT, {this, &FriendLogic::ShowWindowCallBack});
}

void FriendLogic::HideFriendWindow() {
    m_userFriends.clear();
    if (UI::Get()) UI::Get()->HideWindow<UIFriendWindow>();
}

void FriendLogic::AskForFriendData() {
    if (m_bLoadFinish) return;
    // Raised before the answer comes, so a second call meanwhile asks for the following page and
    // not the same one.
    ++page;
    const SentRequest sent = HttpMsgReq::SendFirendGetListReq(m_iUserId, m_iDataType, page, PAGECOUNT,
                                                              {this, &FriendLogic::GetDataCallBack});
    // A page that does not come is asked for again, or the list would skip it for good.
    if (!sent)
        OnPageFailed(page);
    else
        sent.OnFailure({this, [this, asked = page](std::optional<int>) { OnPageFailed(asked); }});
}

void FriendLogic::OnPageFailed(int failedPage) {
    // If page 3 fails while it is the latest, page returns to 2 and the next call asks for 3
    // again. A late failure of page 3 after ShowFriendWindow went back to 1 changes nothing.
    if (page == failedPage) --page;
}

// The pointer leads into the list's own storage, so do not keep it while users are added or the
// list is cleared.
UserFriend* FriendLogic::GetUserFriend(int userId) {
    const int index = m_userFriends.FindIndex([&](const UserFriend& user) { return user.userId == userId; });
    return index < 0 ? nullptr : &m_userFriends[index];
}

// A follow or unfollow whose answer was lost may have been kept: it goes once more for the service's first answer, so
// that the card shows what the service holds.
void FriendLogic::Follow(int userId, Action<int> callBack) {
    SendAgainWhenLost(HttpMsgReq::SendFriendFollowReq(userId, std::move(callBack)), HttpMsgId::FRIEND_FOLLOW);
}

void FriendLogic::CancelFollow(int userId, Action<int> callBack) {
    SendAgainWhenLost(HttpMsgReq::SendFriendCancelFollowReq(userId, std::move(callBack)),
                      HttpMsgId::FRIEND_CANCEL_FOLLOW);
}

void FriendLogic::HandleFollowCallBack(int userId) {
    // The relation is a pair of bits and only the lowest one changes. A user not held, or already
    // followed, is left as is.
    if (UserFriend* user = GetUserFriend(userId); user && (user->relation == 0 || user->relation == 2))
        user->relation |= Follows;
}

void FriendLogic::HandleCancelFollowCallBack(int userId) {
    // Clears the same bit: 3 becomes 2, and 1 becomes 0.
    if (UserFriend* user = GetUserFriend(userId); user && (user->relation == 1 || user->relation == 3))
        user->relation &= ~Follows;
}

void FriendLogic::ShowWindowCallBack(const List<UserFriend>& userFriends, int kind) {
    dataType = kind;
    AddUserFriend(userFriends);
    // A full page of 10 may have more behind it. A list of exactly 10 users therefore ends only
    // when page 2 comes back empty.
    if (userFriends.Count() < PAGECOUNT) m_bLoadFinish = true;
    if (UI::Get()) UI::Get()->ShowWindow<UIFriendWindow>();
}

void FriendLogic::GetDataCallBack(const List<UserFriend>& userFriends, int kind) {
    // Counts the users received and not those added, so repeated users in a full page do not end
    // the list early.
    if (userFriends.Count() < PAGECOUNT) m_bLoadFinish = true;
    AddUserFriend(userFriends);
    // A later page never opens the window; it redraws one that exists.
    if (const auto list = UI::Get() ? UI::Get()->FindWindow<UIFriendWindow>() : Ref<UIFriendWindow>{})
        list->RefreshShow();
}

void FriendLogic::AddUserFriend(const List<UserFriend>& userFriends) {
    // A user already held keeps the first entry, relation included, so a repeat neither doubles
    // nor updates it.
    for (const UserFriend& user : userFriends)
        if (!GetUserFriend(user.userId)) m_userFriends.push_back(user);
}

} // namespace Zandrel
