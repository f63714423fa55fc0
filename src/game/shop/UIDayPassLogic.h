#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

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

    void RemoveDirectDayPass(int bigBookId);
    /// An offer of a day pass for this book, open until `expireTime` (seconds).
    void AddDayPass(int bigBookId, int expireTime);

    int m_iRecommendBookId = 0;
    /// The offers made, by big book id.
    Dict<int, int> m_directDayPasses;
};

} // namespace Zandrel
