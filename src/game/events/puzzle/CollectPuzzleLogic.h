#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

class DataCollectPuzzles;
struct CollectPuzzleExchangeResDef;
struct CollectPuzzleGetMoreChanceResDef;
struct CollectPuzzleExchangeWildResDef;

/// The collect-a-puzzle event (custom activity 14): pieces dropped by story choices are gathered into groups of two,
/// four or six and exchanged for the group's reward; a wild card becomes a chosen piece, some identities bring a group
/// more exchanges, and after the end the pieces of the smaller groups are recycled.
class CollectPuzzleLogic : public CustomActivityLogic {
public:
    bool HaveRedPoint() override;
    void InitShow(const Ref<UIActivityItem>& activityItem) override;
    void UpdateShow(const Ref<UIActivityItem>& activityItem) override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;

    /// The entry's press, also the jump key's: asks for the state the first time, else opens the window. False when
    /// there is nothing to open.
    bool OpenWindow();

    /// One of each kind of request at a time: a new one replaces the callback of the one before.
    void SendExchangePuzzle(int groupId, int type, Action<std::string, int> callback);
    void SendGetMoreTimes(int groupId, int identity, Action<> callback);
    void SendExchangeWildPuzzle(int puzzleId, Action<> callback);
    void OnReceiveExchangePuzzle(const CollectPuzzleExchangeResDef& res);
    void OnReceiveGetMoreTimes(const CollectPuzzleGetMoreChanceResDef& res);
    void OnReceiveExchangeWildPuzzle(const CollectPuzzleExchangeWildResDef& res);

    /// An exchange (1) or recycling (2) that the service accepted: the reward window shows what it gave (for a
    /// recycling, `recycle`, the value the group showed), and once it closes the pieces and the exchange are used up.
    /// The type is the one that was sent, whatever the event's state when the answer comes.
    void ShowExchangeReward(int groupId, int type, const std::string& award, int propTime, List<int> recycle);

    /// A story choice dropped this piece (its prop id; 0 for none); counted while the event runs and its state is
    /// loaded, and shown either way.
    void AddDropPuzzles(int puzzleId);

    /// The player holds that identity (VIP, the advanced pass, the diamond card).
    static bool GetIdentityEnable(int identity);

    /// Missing until the info reply.
    Shared<DataCollectPuzzles> m_dataCollectPuzzle;
    Action<> m_getTimesAction;
    Action<> m_exchangeWildAction;
    Action<std::string, int> m_exchangeAction;
};

} // namespace Zandrel
