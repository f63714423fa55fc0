/*
 * Holds the requests and replies that exchange, recover or grant currency and card benefits, and
 * the count of exchanges kept for each R coin shop item. Exchange requests carry the price along
 * with the count. Some replies bring a number and others an award text, so each caller has to read
 * its own form.
 */
#pragma once

// Tickets, diamonds, R coins and the VIP card.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

struct DataRExchange {
    int itemId = 0;
    // Read it through `GetCount`: the stored number can belong to a day, week or month that is
    // already over, and it stays here until something changes it.
    int count = 0;
    int updateTime = 0;
    FIELDS(DataRExchange, itemId, count, updateTime)

    /// The count, or 0 once the item's day, week or month has turned since the last change.
    int GetCount() const;
    void AddCount(int incrCount);
};

struct RecoverTicketReqDef : ReqHeadDef {};

struct RecoverTicketResDef : ResHeadDef {
    // The capitals in this reply are part of its wire names; keep them, although most records
    // begin their members in lower case.
    int LastFreeTicketTime = 0;
    int LeftTicket = 0;
    FIELDS(RecoverTicketResDef, LastFreeTicketTime, LeftTicket)
};

struct RmoneyShopExchangeReqDef : ReqHeadDef {
    int itemId = 0;
    int exchangeCount = 0;
    int price = 0;
    FIELDS(RmoneyShopExchangeReqDef, itemId, exchangeCount, price)
};

struct RmoneyShopExchangeResDef : ResHeadDef {
    std::string awardStr;
    FIELDS(RmoneyShopExchangeResDef, awardStr)
};

struct DiamondExchangeReq : ReqHeadDef {
    int exchangeCount = 0;
    int price = 0;
    FIELDS(DiamondExchangeReq, exchangeCount, price)
};

struct DiamondExchangeRes : ResHeadDef {
    // A bare amount, not an award text like that of `RmoneyShopExchangeResDef`.
    int awardNum = 0;
    FIELDS(DiamondExchangeRes, awardNum)
};

struct DiamondSyncReqDef : ReqHeadDef {};

/// The reply to `HANDLE_DIAMOND_SYNC`.
struct DiamondSyncResDef : ResHeadDef {
    int diamond = 0;
    FIELDS(DiamondSyncResDef, diamond)
};

struct GetDiamondCardReq : ReqHeadDef {};

struct GetDiamondCardRes : ResHeadDef {};

struct GetFreeVipReqDef : ReqHeadDef {};

struct GetFreeVipResDef : ResHeadDef {
    std::string awardStr;
    int MonthCardOver = 0;
    FIELDS(GetFreeVipResDef, awardStr, MonthCardOver)
};

struct ExchangeCodeReqDef : ReqHeadDef {
    std::string exchangeCode;
    FIELDS(ExchangeCodeReqDef, exchangeCode)
};

struct ExchangeCodeResDef : ResHeadDef {
    std::string awardStr;
    FIELDS(ExchangeCodeResDef, awardStr)
};

struct MonthCardGetAwardReqDef : ReqHeadDef {};

struct MonthCardGetAwardResDef : ResHeadDef {
    std::string awardStr;
    FIELDS(MonthCardGetAwardResDef, awardStr)
};

} // namespace Zandrel
