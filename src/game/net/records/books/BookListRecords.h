/*
 * Requests that find books by id, model, ranking, recommendation or name, and requests that set or
 * clear a favourite. Each lookup sends a bookCacheIndex and gets OfficialBookRes entries back, one
 * in a handle for the single lookup and a list for the others. Paged lookups take a page and a
 * count, which both start at 0 and have to be set by the caller.
 */
#pragma once

// Asking for books: one, many, charts, search and favourites.

#include "game/net/records/MessageHeads.h"
#include "game/net/records/books/BookRecords.h"

namespace Zandrel {

struct GetOfficalBookInfoReqDef : ReqHeadDef {
    // Names one language edition, while bigBookId below covers all editions of the book.
    int bookId = 0;
    int bigBookId = 0; ///< its big book id
    // Goes with the cached BookBase records. An entry that returns with an empty bookKey means the
    // cached one still holds, so keep it.
    Dict<std::string, std::string> bookCacheIndex;
    bool isDebugOpenBook = false;
    FIELDS(GetOfficalBookInfoReqDef, bookId, bigBookId, bookCacheIndex, isDebugOpenBook)
};

struct GetOfficalBookInfoResDef : ResHeadDef {
    // Check this handle first and then the bookBase inside it, since either can be empty.
    Shared<OfficialBookRes> bookInfo;
    FIELDS(GetOfficalBookInfoResDef, bookInfo)
};

struct OfficalGetBooksReqDef : ReqHeadDef {
    // Edition ids go here and big book ids in the next list. Mixing them up would ask for
    // different books, as both are plain ints.
    List<int> bookIds;
    List<int> bigBookIds; ///< big books asked for
    Dict<std::string, std::string> bookCacheIndex;
    FIELDS(OfficalGetBooksReqDef, bookIds, bigBookIds, bookCacheIndex)
};

struct OfficalGetBooksResDef : ResHeadDef {
    List<OfficialBookRes> bookList;
    FIELDS(OfficalGetBooksResDef, bookList)
};

struct OfficalGetModelListReq : ReqHeadDef {
    int isNew = 0;
    std::string model;
    int page = 0;
    int count = 0;
    Dict<std::string, std::string> bookCacheIndex;
    FIELDS(OfficalGetModelListReq, isNew, model, page, count, bookCacheIndex)
};

struct OfficalGetModelListRes : ResHeadDef {
    List<OfficialBookRes> bookList;
    FIELDS(OfficalGetModelListRes, bookList)
};

struct OfficalGetRankListReqDef : ReqHeadDef {
    int orderType = 0;
    int page = 0;
    int count = 0;
    Dict<std::string, std::string> bookCacheIndex;
    FIELDS(OfficalGetRankListReqDef, orderType, page, count, bookCacheIndex)
};

struct OfficalGetRankListResDef : ResHeadDef {
    List<OfficialBookRes> bookList;
    FIELDS(OfficalGetRankListResDef, bookList)
};

struct OfficalGetRecommendListReqDef : ReqHeadDef {
    int englishBookSupplement = 0;
    int BookTag = 0;
    int BookRemindPerfer = 0;
    int page = 0;
    int count = 0;
    Dict<std::string, std::string> bookCacheIndex;
    FIELDS(OfficalGetRecommendListReqDef, englishBookSupplement, BookTag, BookRemindPerfer, page, count, bookCacheIndex)
};

struct OfficalGetRecommendListResDef : ResHeadDef {
    List<OfficialBookRes> bookList;
    FIELDS(OfficalGetRecommendListResDef, bookList)
};

struct GetYouMayAlsoLikeListReqDef : ReqHeadDef {
    // The default 0 lies before the first page, so set it. With a count of 20, page 3 covers books
    // 41 to 60.
    int page = 0; ///< from 1
    int count = 0;
    Dict<std::string, std::string> bookCacheIndex;
    FIELDS(GetYouMayAlsoLikeListReqDef, page, count, bookCacheIndex)
};

struct GetYouMayAlsoLikeListResDef : ResHeadDef {
    List<OfficialBookRes> bookList;
    FIELDS(GetYouMayAlsoLikeListResDef, bookList)
};

struct SearchBookReqDef : ReqHeadDef {
    std::string bookName;
    int page = 0;
    int count = 0;
    Dict<std::string, std::string> bookCacheIndex;
    FIELDS(SearchBookReqDef, bookName, page, count, bookCacheIndex)
};

struct SearchBookResDef : ResHeadDef {
    List<OfficialBookRes> bookList;
    FIELDS(SearchBookResDef, bookList)
};

struct BookCancelLikeReqDef : ReqHeadDef {
    int bookId = 0;
    FIELDS(BookCancelLikeReqDef, bookId)
};

// Neither this reply nor BookGiveLikeResDef has a member for the book's new favourite mark, so the
// caller has to update its own OfficialBookRes::isFa.
struct BookCancelLikeResDef : ResHeadDef {};

struct BookGiveLikeReqDef : ReqHeadDef {
    int bookId = 0;
    FIELDS(BookGiveLikeReqDef, bookId)
};

struct BookGiveLikeResDef : ResHeadDef {
    int firstCollect = 0;
    FIELDS(BookGiveLikeResDef, firstCollect)
};

} // namespace Zandrel
