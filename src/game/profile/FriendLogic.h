#pragma once

#include "game/net/records/social/FriendRecords.h"

namespace Zandrel {

/// Follows and followers: the list on screen, page by page, and the follow and unfollow requests.
class FriendLogic : public Object {
public:
    static constexpr int PAGECOUNT = 10;
    enum EDataType { Following = 1, Followers = 2 };

    /// A new list; the window opens with its first page.
    void ShowFriendWindow(int userId, int dataType);
    void HideFriendWindow();
    /// The next page, unless the list is whole. A page that fails is asked for again by the next call.
    void AskForFriendData();
    const List<UserFriend>& GetUserFriend() const { return m_userFriends; }
    /// Null for a user not held.
    UserFriend* GetUserFriend(int userId);
    void Follow(int userId, Action<int> callBack);
    void CancelFollow(int userId, Action<int> callBack);
    void HandleFollowCallBack(int userId);
    void HandleCancelFollowCallBack(int userId);
    void ShowWindowCallBack(const List<UserFriend>& userFriends, int dataType);
    void GetDataCallBack(const List<UserFriend>& userFriends, int dataType);
    void AddUserFriend(const List<UserFriend>& userFriends);

    bool IsLoadFinish() const { return m_bLoadFinish; }
    int GetPage() const { return page; }

    int page = 0;
    int dataType = 0;
    int m_iUserId = 0;
    int m_iDataType = 0;

private:
    void OnPageFailed(int failedPage);

    List<UserFriend> m_userFriends;
    bool m_bLoadFinish = false;
};

} // namespace Zandrel
