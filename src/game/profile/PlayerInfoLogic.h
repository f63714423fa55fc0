#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct DataProp;
struct LikeUserInfo;
struct PlayerInfoData;
struct RefreshPersonalRes;

/// The player's own profile data, as the service sent it at login and later replies changed it: today's likes and
/// their diamonds, the likers page by page, the medals and title worn, the closet score and the counters.
class PlayerInfoLogic : public Object {
public:
    static constexpr int DefaultPageCount = 20;
    /// What a liker page asks for: one less than a page.
    static constexpr int LikePageRequestCount = 19;
    /// Today's likes as shown are capped at this, whatever the diamonds' cap.
    static constexpr int ShownTodayLikes = 10;
    static constexpr int DefaultMaxLikeDiamond = 10;

    using LikeUsers = List<LikeUserInfo>;

    /// The login's record; the liker list starts again.
    void SetPlayInfoData(const Shared<PlayerInfoData>& info);
    /// Never null.
    PlayerInfoData& GetPlayerInfoData();

    /// The player's closet score: the stars of the clothes owned.
    int GetPlayerScore() const;
    void UpdatePlayerScore(int score);
    int GetPlayerWeeklyLikeCount();

    /// A usable prop of that id: timed and not yet expired, or untimed with some left.
    bool HasMedal(int medalId) const;
    bool HasTitle(int titleId) const;
    const List<int>& GetPlayerMedal();
    bool HasEquipMedal(int medalId);
    void EquipMedals(const List<int>& medals);
    int GetPlayerTitle();
    bool HasEquipPlayerTitle();
    void EquipTitle(int title);
    /// The untimed entry of the prop, else its first, else null.
    Shared<DataProp> GetItemData(int medalId) const;

    /// The likes of the day were stamped before today's 00:00 UTC.
    bool HasLikeInfoExpire() const;
    int GetTodayLikeCount();
    int GetTodayLikeDiamond();
    int GetMaxLikeDiamond() const;
    bool HasLikeReward();
    void RefreshLikeInfoAfterExpire();
    void ResetLikeInfoUpdateTime();
    void UpdateGetLikeReward(int todayLikeCount, int todayLikeDiamond);

    /// Today's likers; emptied first when the stamp is from an earlier day (or was never set).
    LikeUsers& GetLikeUserInfoList();
    /// Gives what is cached from `start` at once and, when a page is not whole, asks for more: the likers that
    /// arrive reach `action` a second time.
    void OnShowLikeUserList(int start, Action<const LikeUsers&> action);
    void SendGetLikeUserList(int start, Action<const LikeUsers&> action);
    void UpdateLikeUserList(const LikeUsers& addList, int todayLikeCount, int todayLikeDiamond);
    void UpdateGetLikeUserCount();
    bool CanLoadingLikeUserData() const { return !isLoadingLikeUsers; }
    bool ContainsLikeUser(int userId) const;
    const LikeUsers& GetNewestLikeUser();

    /// Takes the counters of the personal information reply.
    void UpdatePersonalInfo(const RefreshPersonalRes& res);

private:
    static int LikeStamp();
    static void StampLikes();

    Shared<PlayerInfoData> playerInfoData;
    Shared<LikeUsers> likeUserList;
    Action<const LikeUsers&> getLikeUserListAction;
    bool isLoadingLikeUsers = false;
    Shared<LikeUsers> newestLikeList;
};

} // namespace Zandrel
