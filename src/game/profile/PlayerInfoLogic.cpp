/*
 * Keeps the player's profile record in memory and changes it when the service replies. The reply
 * handlers at the top drop failed answers and pass the others to the PlayerInfoLogic held by
 * LogicMgr, whose methods write the record and refresh windows that are visible. Likes and likers
 * belong to one day: a time stamp in the saved preferences is compared with the start of today.
 * Once midnight has passed, the getters for today's likes and diamonds answer 0 until that stamp
 * is renewed.
 */
#include "game/profile/PlayerInfoLogic.h"

#include "game/config/Config.h"
#include "game/config/WorldParam.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/social/ProfileRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/profile/UIProfileWindow.h"
#include "game/profile/card/UIProfileDetailWindow.h"
#include "game/profile/others/UILikeDetailWindow.h"
#include "game/ui/UI.h"
#include "game/wardrobe/WardrobeMgr.h"

namespace Zandrel {
namespace {

// A timed prop is judged by its expiry alone and its count is ignored; in the very second of
// expireTime it is already unusable.
bool IsUsable(const DataProp& prop) {
    return prop.IsLimit() ? prop.expireTime > UtilTime::GetServerTime() : prop.propNum > 0;
}

// The same prop id can stand in several entries, so an expired one does not hide another that
// still counts.
bool OwnsUsable(int propId) {
    return PropData().m_lstProps.Any(
        [&](const Shared<DataProp>& prop) { return prop->propId == propId && IsUsable(*prop); });
}

int TodayStart() {
    return UtilTime::GetDayZeroHourSecond(0, 0);
}

Ref<UIProfileWindow> VisibleProfileWindow() {
    return UI::Get() ? UI::Get()->FindVisibleWindow<UIProfileWindow>() : Ref<UIProfileWindow>();
}

void HandleGetLikeUserList(const GetUserLikeListRes& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    LogicMgr::Get()->m_PlayerInfoLogic->UpdateLikeUserList(res.userList, res.todayLikeCount, res.todayLikeDiamond);
}
REPLY_HANDLER(GET_LIKE_USER_LIST, HandleGetLikeUserList)

void HandleEquipPlayerMedal(const EquipPlayerMedalRes& res, const EquipPlayerMedalReq& req, const Action<>& done) {
    if (res.code != HttpResultCode::SUCCESS) return;
    LogicMgr::Get()->m_PlayerInfoLogic->EquipMedals(req.medalIds);
    if (done) done();
}
REPLY_HANDLER(EQUIP_PLAYER_MEDAL, HandleEquipPlayerMedal)

void HandleEquipPlayerTitle(const EquipPlayerTitleRes& res, const EquipPlayerTitleReq& req, const Action<>& done) {
    if (res.code != HttpResultCode::SUCCESS) return;
    LogicMgr::Get()->m_PlayerInfoLogic->EquipTitle(req.title);
    if (done) done();
}
REPLY_HANDLER(EQUIP_PLAYER_TITLE, HandleEquipPlayerTitle)

} // namespace

// The record is shared with the caller, not copied. The likers go with the old record, because
// ContainsLikeUser would otherwise filter new likers against the former list.
void PlayerInfoLogic::SetPlayInfoData(const Shared<PlayerInfoData>& info) {
    playerInfoData = info;
    likeUserList = MakeShared<LikeUsers>();
}

PlayerInfoData& PlayerInfoLogic::GetPlayerInfoData() {
    if (!playerInfoData) playerInfoData = MakeShared<PlayerInfoData>();
    return *playerInfoData;
}

// Being const, this cannot create the missing record as GetPlayerInfoData does, so it answers 0
// before login data has come.
int PlayerInfoLogic::GetPlayerScore() const {
    return playerInfoData ? playerInfoData->score : 0;
}

void PlayerInfoLogic::UpdatePlayerScore(int score) {
    GetPlayerInfoData().score = score;
}

int PlayerInfoLogic::GetPlayerWeeklyLikeCount() {
    return GetPlayerInfoData().weeklyLikeCount;
}

bool PlayerInfoLogic::HasMedal(int medalId) const {
    return OwnsUsable(medalId);
}

bool PlayerInfoLogic::HasTitle(int titleId) const {
    return OwnsUsable(titleId);
}

const List<int>& PlayerInfoLogic::GetPlayerMedal() {
    return GetPlayerInfoData().medal;
}

// The worn list is not trimmed when a timed medal runs out, so being listed is not enough: the
// medal must also still be usable.
bool PlayerInfoLogic::HasEquipMedal(int medalId) {
    return GetPlayerMedal().Contains(medalId) && HasMedal(medalId);
}

void PlayerInfoLogic::EquipMedals(const List<int>& medals) {
    GetPlayerInfoData().medal = medals;
}

int PlayerInfoLogic::GetPlayerTitle() {
    return GetPlayerInfoData().title;
}

bool PlayerInfoLogic::HasEquipPlayerTitle() {
    return GetPlayerTitle() > 0;
}

void PlayerInfoLogic::EquipTitle(int title) {
    GetPlayerInfoData().title = title;
}

// An untimed entry ends the search at once, wherever it stands; a timed one is just remembered.
// With a timed entry first and an untimed one second, the second is returned. A timed entry is
// given back even when it has expired, so callers that need a live one must check it.
Shared<DataProp> PlayerInfoLogic::GetItemData(int medalId) const {
    Shared<DataProp> first;
    for (const Shared<DataProp>& prop : PropData().m_lstProps) {
        if (prop->propId != medalId) continue;
        if (!prop->IsLimit()) return prop;
        if (!first) first = prop;
    }
    return first;
}

int PlayerInfoLogic::LikeStamp() {
    return ISavedPrefs::GetInt(ISavedPrefs::LikeUserUpdateTime, 0, true);
}

void PlayerInfoLogic::StampLikes() {
    ISavedPrefs::SetInt(ISavedPrefs::LikeUserUpdateTime, UtilTime::GetServerTime(), true);
}

// A stamp of 0 means none was ever set and does not count as expired. A stamp of exactly midnight
// belongs to the new day.
bool PlayerInfoLogic::HasLikeInfoExpire() const {
    const int stamp = LikeStamp();
    return stamp != 0 && stamp < TodayStart();
}

// The cap is for display: with 14 likes this gives 10, while HasLikeReward goes on working with
// 14.
int PlayerInfoLogic::GetTodayLikeCount() {
    return HasLikeInfoExpire() ? 0 : std::min(GetPlayerInfoData().todayLikeCount, ShownTodayLikes);
}

int PlayerInfoLogic::GetTodayLikeDiamond() {
    return HasLikeInfoExpire() ? 0 : GetPlayerInfoData().todayLikeDiamond;
}

int PlayerInfoLogic::GetMaxLikeDiamond() const {
    return WorldParam("max_like_count", DefaultMaxLikeDiamond);
}

bool PlayerInfoLogic::HasLikeReward() {
    if (HasLikeInfoExpire()) return false;
    const PlayerInfoData& data = GetPlayerInfoData();
    // Likes earn diamonds one for one up to the cap. With 14 likes and a cap of 10, a reward waits
    // while fewer than 10 diamonds were taken; with 3 likes and 3 diamonds nothing is left.
    return data.todayLikeCount > 0 && data.todayLikeDiamond < std::min(data.todayLikeCount, GetMaxLikeDiamond());
}

// Closes the old day: counts to zero, likers dropped, stamp set to now. With the new stamp
// HasLikeInfoExpire turns false, so another call on the same day changes nothing.
void PlayerInfoLogic::RefreshLikeInfoAfterExpire() {
    if (!HasLikeInfoExpire()) return;
    StampLikes();
    PlayerInfoData& data = GetPlayerInfoData();
    data.todayLikeCount = 0;
    data.todayLikeDiamond = 0;
    likeUserList = MakeShared<LikeUsers>();
    StampLikes();
}

void PlayerInfoLogic::ResetLikeInfoUpdateTime() {
    // An old stamp is left alone. Renewing it here would hide the change of day from
    // HasLikeInfoExpire, and yesterday's likers would stay.
    if (LikeStamp() == 0) StampLikes();
}

// Both numbers are the day's new totals, not amounts to add. They are stored before the windows
// are refreshed, so that these can read them.
void PlayerInfoLogic::UpdateGetLikeReward(int todayLikeCount, int todayLikeDiamond) {
    PlayerInfoData& data = GetPlayerInfoData();
    data.todayLikeCount = todayLikeCount;
    data.todayLikeDiamond = todayLikeDiamond;
    if (const auto likers = UI::Get() ? UI::Get()->FindVisibleWindow<UILikeDetailWindow>() : Ref<UILikeDetailWindow>{})
        likers->RefreshAfterReward();
    if (const auto page = VisibleProfileWindow()) page->RefreshShow(true);
    // The card is skipped while it has no player to show.
    if (const auto card =
            UI::Get() ? UI::Get()->FindVisibleWindow<UIProfileDetailWindow>() : Ref<UIProfileDetailWindow>{};
        card && card->GetPlayerInfo())
        card->RefreshLoveItem();
}

PlayerInfoLogic::LikeUsers& PlayerInfoLogic::GetLikeUserInfoList() {
    if (!likeUserList) likeUserList = MakeShared<LikeUsers>();
    // Unlike HasLikeInfoExpire, this also takes a stamp of 0 as old. The stamp is not renewed
    // here, so the list is emptied on every call until StampLikes runs.
    if (LikeStamp() < TodayStart()) likeUserList->clear();
    return *likeUserList;
}

void PlayerInfoLogic::OnShowLikeUserList(int start, Action<const LikeUsers&> action) {
    const LikeUsers& list = GetLikeUserInfoList();
    // Drops the action of an earlier page still on its way, so its viewer is not called with
    // likers meant for this one.
    getLikeUserListAction = nullptr;
    // With 12 likers cached and start 0, 12 is below 20, so 19 are requested from 0 again, while
    // the 12 are shown at once. UpdateLikeUserList drops the repeats, so the second call of the
    // action carries just the new ones.
    if (list.Count() < start + DefaultPageCount) SendGetLikeUserList(start, action);
    LikeUsers page;
    for (int i = std::max(start, 0); i < std::min(start + DefaultPageCount, list.Count()); ++i) page.push_back(list[i]);
    // Runs even with an empty page, as when `start` lies at or beyond the end of the cache.
    if (action) action(page);
}

// There is one slot for the action, so a newer request replaces the one that was waiting.
void PlayerInfoLogic::SendGetLikeUserList(int start, Action<const LikeUsers&> action) {
    getLikeUserListAction = std::move(action);
    isLoadingLikeUsers = true;
    HttpMsgReq::SendGetLikeUserList(start, LikePageRequestCount);
}

void PlayerInfoLogic::UpdateLikeUserList(const LikeUsers& addList, int todayLikeCount, int todayLikeDiamond) {
    // This must come before StampLikes below: after midnight it empties yesterday's list, which a
    // renewed stamp would prevent.
    LikeUsers& list = GetLikeUserInfoList();
    LikeUsers added;
    for (const LikeUserInfo& user : addList) {
        // The user is looked up in the list being filled, so a liker who appears twice in one
        // reply is also added once.
        if (ContainsLikeUser(user.userId)) continue;
        list.push_back(user);
        added.push_back(user);
    }
    PlayerInfoData& data = GetPlayerInfoData();
    data.todayLikeCount = todayLikeCount;
    data.todayLikeDiamond = todayLikeDiamond;
    StampLikes();
    UpdateGetLikeUserCount();
    // The action leaves its slot before it runs, so another reply cannot run it again. It gets an
    // empty list when all the likers were known.
    if (const auto action = std::exchange(getLikeUserListAction, nullptr)) action(added);
    isLoadingLikeUsers = false;
}

void PlayerInfoLogic::UpdateGetLikeUserCount() {
    if (const auto page = VisibleProfileWindow()) page->RefreshLikes();
}

bool PlayerInfoLogic::ContainsLikeUser(int userId) const {
    return likeUserList && likeUserList->Any([&](const LikeUserInfo& user) { return user.userId == userId; });
}

const PlayerInfoLogic::LikeUsers& PlayerInfoLogic::GetNewestLikeUser() {
    if (!newestLikeList) newestLikeList = MakeShared<LikeUsers>();
    return *newestLikeList;
}

void PlayerInfoLogic::UpdatePersonalInfo(const RefreshPersonalRes& res) {
    // The order matters: a missing stamp is set first, then an outdated day is cleared, and the
    // reply's counts are written last. Clearing after them would wipe today's fresh likes and
    // diamonds.
    ResetLikeInfoUpdateTime();
    newestLikeList = MakeShared<LikeUsers>(res.newestLikeUser);
    if (HasLikeInfoExpire()) RefreshLikeInfoAfterExpire();
    PlayerInfoData& data = GetPlayerInfoData();
    data.todayLikeCount = res.todayLikeCount;
    data.weeklyLikeCount = res.weeklyLikeCount;
    data.likeCount = res.likeCount;
    data.boardMsgCount = res.boardMsgCount;
    data.fan = res.fan;
    data.follower = res.follow;
    data.todayLikeDiamond = res.todayLikeDiamond;
    // A player who never saved an outfit has none to wear: the avatar keeps the defaults.
    if (res.curWardrobeKey.empty()) return;
    WardrobeMgr& wardrobe = *WardrobeMgr::Get();
    wardrobe.InitDisplayBase();
    wardrobe.SetCurWardrobeName(res.curWardrobeKey);
    // The list is filed under the character's sex, which is the outfit's.
    wardrobe.ChangeGender(SexOfName(res.curWardrobeKey));
    wardrobe.SetCurItemList(res.curWardrobeList);
}

} // namespace Zandrel
