/*
 * Describes passes that open a big book for a time, the requests that obtain them, and the
 * purchase of a whole book. `BookRecords.h` is needed for the book rows that one reply brings
 * along with its pass.
 */
#pragma once

// Day passes, choice passes and buying a book out.

#include "game/net/records/MessageHeads.h"
#include "game/net/records/books/BookRecords.h"

namespace Zandrel {

// Has no reply head, so it carries no result code of its own; the same holds for `DayPassRes`.
struct ChoiceDayPassRes {
    int bookId = 0;
    int expireDate = 0;
    int discountNum = 0;
    FIELDS(ChoiceDayPassRes, bookId, expireDate, discountNum)
};

struct DayPassRes {
    int bookId = 0; ///< the big book
    int expireDate = 0;
    int getSource = 0;
    FIELDS(DayPassRes, bookId, expireDate, getSource)
};

struct NewUserGetDayPassReqDef : ReqHeadDef {
    int firstReturnLobby = 0;
    FIELDS(NewUserGetDayPassReqDef, firstReturnLobby)
};

struct NewUserGetDayPassResDef : ResHeadDef {
    int bookId = 0; ///< the big book of the pass
    int expireDate = 0;
    int getSource = 0;
    List<OfficialBookRes> bookList;
    FIELDS(NewUserGetDayPassResDef, bookId, expireDate, getSource, bookList)
};

struct NewUserGetDayPassChoiceReqDef : ReqHeadDef {
    int bigBookId = 0;
    FIELDS(NewUserGetDayPassChoiceReqDef, bigBookId)
};

struct NewUserGetDayPassChoiceResDef : ResHeadDef {
    int bookId = 0; ///< the big book
    int expireDate = 0;
    FIELDS(NewUserGetDayPassChoiceResDef, bookId, expireDate)
};

struct BuyOutWholeBookReq : ReqHeadDef {
    int bookId = 0;
    int price = 0;
    FIELDS(BuyOutWholeBookReq, bookId, price)
};

struct CreateDirectDayPassReq : ReqHeadDef {
    int dayPassBookId = 0;
    FIELDS(CreateDirectDayPassReq, dayPassBookId)
};

struct CreateDirectDayPassRes : ResHeadDef {
    // Needs 64 bits: an `int` of milliseconds overflows after about 24.8 days. Test for 0 before
    // taking it as a time.
    int64_t expireTime = 0; ///< milliseconds; 0 when no offer was made
    FIELDS(CreateDirectDayPassRes, expireTime)
};

// The head alone, so the caller must remember from its request which book was bought.
struct BuyOutWholeBookRes : ResHeadDef {};

} // namespace Zandrel
