/*
 * Loads the rankings page by page and keeps the entries, the rows built from them and the player's
 * own rank and score by ranking type. RequestRankDataList asks for the next page unless the list
 * is complete. The reply handler numbers the entries and passes them to
 * HandleRankDataListCallBack, which appends them, moves the page count on, rebuilds the rows and
 * refreshes the ranking window if it is visible. The getters then read the stored rows.
 */
#include "game/profile/UserRankLogic.h"

#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/profile/others/UIRankWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr int TopRow = 3;

/// The places are counted from 0 across the pages; the player's own comes along.
void HandleUserRank(const std::string& json, const GetUserRankReq& req) {
    GetUserRankRes res = Json::Read<GetUserRankRes>(json);
    if (res.code != HttpResultCode::SUCCESS) return;
    // Entry 3 of page 2, at 50 entries a page, gets 2 * 50 + 3 = 103.
    for (int i = 0; i < res.rankList.Count(); ++i) res.rankList[i].rank = req.page * req.pageCount + i;
    UserRankLogic& ranks = *LogicMgr::Get()->m_userRankLogic;
    // Stored before the list is handed on, because that refreshes the window, which should find
    // the new rank.
    if (req.requireUser) ranks.UpdateMyRankData(req.rankType, res.userRank, res.userScore);
    const bool hasList = Json::Parse(json).Find("rankList") != nullptr;
    ranks.HandleRankDataListCallBack(hasList ? std::optional(res.rankList) : std::nullopt, req.rankType);
}

// It reads the reply's text itself, to tell a missing list from an empty one.
[[maybe_unused]] const bool s_handles = [] {
    // Runs during static initialisation, so the handler is in place without a call from elsewhere.
    ReplyHandlers::Replace(HttpMsgId::GET_USER_RANK, [](const std::string& json, const Shared<DicReqInfo>& entry) {
        HandleUserRank(json, entry->m_reqMsg.As<GetUserRankReq>());
    });
    return true;
}();

} // namespace

void UserRankLogic::UpdateMyRankData(UserRankType type, int rank, int score) {
    myRankDic.Set(type, rank);
    myScoreDic.Set(type, score);
    hasMyRankDic.Set(type, true);
}

int UserRankLogic::GetUserRank(UserRankType type) {
    // The flag tells whether a rank has arrived; a stored 0 could not be told from the default.
    return hasMyRankDic.GetOrAdd(type) ? myRankDic.GetOrAdd(type) : -1;
}

int UserRankLogic::GetUserScore(UserRankType type) {
    return myScoreDic.GetOrAdd(type);
}

// The score as the client holds it now, whereas GetUserScore returns the one that came with a
// ranking reply.
int UserRankLogic::GetCurUserScore(UserRankType type) const {
    PlayerInfoLogic& info = *LogicMgr::Get()->m_PlayerInfoLogic;
    return type == UserRankType::Wardrobe ? info.GetPlayerScore() : info.GetPlayerWeeklyLikeCount();
}

List<UserRankData>& UserRankLogic::GetUserRankDataList(UserRankType type) {
    if (userRankDataDic.GetOrAdd(type).empty()) ConvertRankDataToUserRankDataList(type);
    return userRankDataDic.GetOrAdd(type);
}

int UserRankLogic::GetUserRankDataListCount(UserRankType type) {
    return GetUserRankDataList(type).Count();
}

// The pointer leads into the stored rows, which are replaced when the next page arrives, so it
// must not be kept.
UserRankData* UserRankLogic::GetUserRankDataByIndex(UserRankType type, int index) {
    List<UserRankData>& rows = GetUserRankDataList(type);
    return index >= 0 && index < rows.Count() ? &rows[index] : nullptr;
}

void UserRankLogic::ConvertRankDataToUserRankDataList(UserRankType type) {
    const List<Shared<UserRankInfo>>& entries = userRankDic.GetOrAdd(type);
    List<UserRankData>& rows = userRankDataDic.GetOrAdd(type);
    if (entries.empty()) return;
    List<UserRankData> built;
    List<Shared<UserRankInfo>> top;
    // The first three entries share row 0 and each later one has a row of its own: five entries
    // make three rows, with entry 3 in row 1.
    for (int i = 0; i < std::min(entries.Count(), TopRow); ++i) top.push_back(entries[i]);
    built.emplace_back(std::move(top));
    for (int i = TopRow; i < entries.Count(); ++i) built.emplace_back(List<Shared<UserRankInfo>>{entries[i]});
    rows = std::move(built);
}

void UserRankLogic::RequestRankDataList(UserRankType type) {
    if (IsLoadFinishRankDataList(type)) return RefreshRankWindow(type);
    if (IsRankDataExpired(type)) ResetRankDataList(type);
    // Read after the possible reset, so an expired list starts again from page 0.
    const int page = GetUserRankPage(type);
    SetLoadingRankDataList();
    SetFirstRequestRankDataTime(type);
    HttpMsgReq::SendGetUserRankInfo(type, page, DefaultPageCount);
}

void UserRankLogic::HandleRankDataListCallBack(const std::optional<List<UserRankInfo>>& list, UserRankType type) {
    if (!list || list->empty()) SetLoadFinishRankDataList(type);
    List<Shared<UserRankInfo>> page;
    if (list)
        for (const UserRankInfo& entry : *list) page.push_back(MakeShared<UserRankInfo>(entry));
    // Must be read before AddUserRankPage moves the count on.
    const bool first = GetUserRankPage(type) == 0;
    // The padding adds empty pointers, so whoever reads the rows has to expect entries without
    // data.
    if (first && page.Count() < FirstPagePadding) page.resize(FirstPagePadding);
    // A first page that is still short of a full one after padding means that no further page is
    // requested.
    if (first && page.Count() < DefaultPageCount) SetLoadFinishRankDataList(type);
    userRankDic.GetOrAdd(type).Append(page);
    AddUserRankPage(type);
    SetLoadFinishRequest();
    ConvertRankDataToUserRankDataList(type);
    RefreshRankWindow(type);
    CheckRankDataListFinish(type);
}

void UserRankLogic::RefreshRankWindow(UserRankType type) {
    // Without a visible window nothing is drawn, but the data stays stored for later.
    if (const auto window = UI::Get() ? UI::Get()->FindVisibleWindow<UIRankWindow>() : Ref<UIRankWindow>{})
        window->RefreshRankInfo(type);
}

void UserRankLogic::CheckRankDataListFinish(UserRankType type) {
    if (userRankDic.GetOrAdd(type).Count() >= MostPlaces) SetLoadFinishRankDataList(type);
}

std::string UserRankLogic::GetRankName(UserRankType type) const {
    switch (type) {
        case UserRankType::Wardrobe: return Text("^text_closet_value");
        case UserRankType::Like: return Text("^text_heart");
        default: return "";
    }
}

bool UserRankLogic::IsRankDataExpired(UserRankType type) {
    // A type without a time gets the present one here, so a first request does not count as
    // expired.
    SetFirstRequestRankDataTime(type);
    return UtilTime::GetDaysDifference(UtilTime::GetServerTime(), firstRequestRankTimeDic.GetOrAdd(type)) > 0;
}

void UserRankLogic::SetFirstRequestRankDataTime(UserRankType type) {
    if (firstRequestRankTimeDic.GetOrAdd(type) == 0) firstRequestRankTimeDic.Set(type, UtilTime::GetServerTime());
}

void UserRankLogic::ResetRankDataList(UserRankType type) {
    userRankDic.GetOrAdd(type).clear();
    firstRequestRankTimeDic.Set(type, UtilTime::GetServerTime());
    isLoadRankDataFinishDic.Set(type, false);
    isLoadingRankDataDic.Set(type, false);
    requestPageCountDic.Set(type, 0);
}

void UserRankLogic::ResetAllRankDataList() {
    for (UserRankType type : {UserRankType::None, UserRankType::Wardrobe, UserRankType::Like}) ResetRankDataList(type);
}

} // namespace Zandrel
