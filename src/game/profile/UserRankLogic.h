#pragma once

#include "game/net/records/social/FriendRecords.h"

namespace Zandrel {

/// One row of a board: the top three together, then one place a row. A null entry is a free place.
class UserRankData {
public:
    UserRankData() = default;
    explicit UserRankData(List<Shared<UserRankInfo>> data) : m_data(std::move(data)) {}

    List<Shared<UserRankInfo>>& GetData() { return m_data; }
    void SetData(List<Shared<UserRankInfo>> data) { m_data = std::move(data); }
    void ClearData() { m_data.clear(); }
    bool IsTopData() const { return m_data.Count() > 2; }

private:
    List<Shared<UserRankInfo>> m_data;
};

/// The closet board and the like board: pages of 20 asked for on demand and kept for the run, grouped into rows,
/// with the player's own place; a board that is not whole starts again when asked for on a later UTC day.
class UserRankLogic : public Object {
public:
    static constexpr int DefaultPageCount = 20;
    static constexpr int MostPlaces = 200;
    /// A first page this short is padded with free places.
    static constexpr int FirstPagePadding = 6;

    void UpdateMyRankData(UserRankType type, int rank, int score);
    /// -1 before any reply.
    int GetUserRank(UserRankType type);
    int GetUserScore(UserRankType type);
    int GetCurUserScore(UserRankType type) const;
    List<UserRankData>& GetUserRankDataList(UserRankType type);
    int GetUserRankDataListCount(UserRankType type);
    UserRankData* GetUserRankDataByIndex(UserRankType type, int index);
    void ConvertRankDataToUserRankDataList(UserRankType type);
    void RequestRankDataList(UserRankType type);
    void HandleRankDataListCallBack(const std::optional<List<UserRankInfo>>& list, UserRankType type);
    void RefreshRankWindow(UserRankType type);
    void CheckRankDataListFinish(UserRankType type);
    std::string GetRankName(UserRankType type) const;
    bool IsRankDataExpired(UserRankType type);
    void SetFirstRequestRankDataTime(UserRankType type);
    void ResetRankDataList(UserRankType type);
    void ResetAllRankDataList();
    int GetUserRankPage(UserRankType type) { return requestPageCountDic.GetOrAdd(type); }
    void AddUserRankPage(UserRankType type) { ++requestPageCountDic.GetOrAdd(type); }
    bool IsLoadFinishRankDataList(UserRankType type) { return isLoadRankDataFinishDic.GetOrAdd(type); }
    void SetLoadFinishRankDataList(UserRankType type) { isLoadRankDataFinishDic.Set(type, true); }
    bool IsLoadingRankDataList(UserRankType type) { return isLoadingRankDataDic.GetOrAdd(type); }
    void SetLoadingRankDataList() { isLoadingRankInfo = true; }
    void SetLoadFinishRequest() { isLoadingRankInfo = false; }
    /// The entries received, free places included.
    const List<Shared<UserRankInfo>>& GetEntries(UserRankType type) { return userRankDic.GetOrAdd(type); }

private:
    Dict<UserRankType, List<Shared<UserRankInfo>>> userRankDic;
    Dict<UserRankType, List<UserRankData>> userRankDataDic;
    Dict<UserRankType, int> myRankDic, myScoreDic;
    Dict<UserRankType, bool> isLoadRankDataFinishDic, isLoadingRankDataDic, hasMyRankDic;
    Dict<UserRankType, int> requestPageCountDic, firstRequestRankTimeDic;
    bool isLoadingRankInfo = false;
};

} // namespace Zandrel
