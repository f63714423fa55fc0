#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// An offer to buy one story's day pass directly.
class DataDirectDayPass {
public:
    /// `id` is the big book id; `info` holds the offer's end in milliseconds, and 1 if it was bought.
    void ParseInfo(const std::string& id, const List<int64_t>& info);
    int GetBookId() const;
    bool IsBuyable() const;

    int m_iBigBookId = 0;
    int m_iExpireTime = 0;
    bool m_bIsBuy = false;
};

} // namespace Zandrel
