#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

class DataDirectDayPass;

/// Day passes: the golden pass that opens any book for a day, bought once a UTC day or week as the service sets, and
/// the offers of a discounted pass for one book.
class UIDayPassLogic : public Object {
public:
    /// The golden pass is held; a book's plain pass is held.
    bool HasUniversalDayPass() const;
    bool HasNormalDayPass() const;
    /// Bought last before today's UTC midnight (daily), or before this week's Monday (weekly); never otherwise.
    bool IsUDayPassBuyable(int giftId) const;
    bool HasBuyableSingleUDayPass() const;
    bool IsShowMasterDayPass() const;
    bool IsUniversalDayPassEnable() const;
    /// When the golden pass may be bought again; 0 when it is not sold.
    int GetUniversalDayPassBuyableTime() const;

    // The offers of a day pass for one book

    bool IsDirectionalDayPassEnable() const;
    bool HasBuyableDirectDayPass() const;
    /// Whether a player stuck on this finished book is offered its pass. From a video, the video tickets left to
    /// watch do not count.
    bool IsRecommendDayPass(int bigBookId, bool fromVideo) const;
    Shared<DataDirectDayPass> GetDirectDayPass(int bigBookId) const;
    List<Shared<DataDirectDayPass>> GetBuyableDirectionalDayPass() const;
    /// Asks the service for an offer; its window runs one of the two actions. When no offer comes of it (the request
    /// fails, or the service makes none), the cancel action runs, so that the asker goes on as if it were declined.
    void SendCreateDirectDayPass(int bigBookId, Action<> cancelAction, Action<> buyAction);
    /// Runs the pending cancel action once, and drops both.
    void DeclineDirectDayPass();
    /// Opens or renews the book's offer until `expireTime` (seconds), not bought.
    void AddDayPass(int bigBookId, int expireTime);
    void BuyDirectDayPass(int bigBookId);
    void RemoveDirectDayPass(int bigBookId);

    int m_iRecommendBookId = 0;
    /// The actions of the offer last asked for.
    Action<> m_DirectCancelAction, m_DirectBuyAction;
    /// Counts the offers asked for, so that a late failure of an older one runs nothing.
    int m_iDirectAsked = 0;
};

} // namespace Zandrel
