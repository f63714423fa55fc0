#pragma once

#include "game/net/records/events/PuzzleRecords.h"

namespace Zandrel {

/// The player's share of the collect-puzzle event, from the service's info reply and changed here after each reply
/// that the service accepted; it is never sent back. Keys are ids written in decimal.
class DataCollectPuzzles {
public:
    static constexpr int WildCard = 51;
    /// Who may claim a group's extra exchanges.
    enum EIdentityType { VIP_Pass = 1, Reading_Reward = 2, Diamond_Card = 3 };
    /// A full set exchanged for the award, or the pieces left recycled after the end.
    enum EExchange { Exchange = 1, Recycle = 2 };

    /// Empty texts leave their maps empty; a text that does not read is logged and left out.
    static DataCollectPuzzles FromReply(const CollectPuzzleGetInfoResDef& res);

    int GetBaseExchangeCount(int id) const;
    const List<int>* GetExtraExchangeCountState(int id) const;
    int GetBaseExtraExchangeCount(int id, int identity) const;
    /// May be 0 or below.
    int GetRemainExchangeCount(int id) const;
    bool GetExtraChancesReceiveState(int id, int identity) const;
    void AddReceivedChance(int groupId, int identity);
    bool IsAllChancesGained(int groupId) const;
    int GetOwnedPuzzleNum(int puzzleId) const;
    /// A piece never owned is made only by a positive amount.
    void AddOwnedPuzzleNum(int puzzleId, int add);
    /// Only a piece already listed.
    void SetOwnedPuzzleNum(int puzzleId, int num);
    int GetOwnedWildCardNum() const;
    void AddOwnedWildCardNum(int add);
    /// 1 for a piece that the group does not list.
    int GetExchangeConditionByGroup(int groupId, int propId) const;
    void ConsumeOwnedPuzzle(int groupId, int type);
    void ConsumeExchangeTimes(int groupId, int type);
    /// The open event window's test that some group can be exchanged or get more chances; true without the window.
    bool HasRedPoint() const;

    List<DataExchangePuzzle> m_exchangeList;
    Dict<std::string, int> m_ownedPuzzles;
    Dict<std::string, int> m_exchangedCount;
    Dict<std::string, List<int>> m_extraCountState;

private:
    const DataExchangePuzzle* Group(int id) const;
    /// "a,b|c,d" as pairs.
    static List<std::pair<int, int>> Pairs(std::string_view text);
};

} // namespace Zandrel
