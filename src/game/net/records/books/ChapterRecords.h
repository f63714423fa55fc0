#pragma once

// Opening, finishing, restarting and leaving a chapter.

#include "game/net/records/MessageHeads.h"
#include "game/net/records/books/BookRecords.h"

namespace Zandrel {

struct ChapterRes {
    int ChapterId = 0;
    std::string ChapterName;
    std::string Preface;
    FIELDS(ChapterRes, ChapterId, ChapterName, Preface)
};

struct GetOfficalBookChapterListReqDef : ReqHeadDef {
    int bookId = 0;
    int page = 0;
    int count = 0;
    FIELDS(GetOfficalBookChapterListReqDef, bookId, page, count)
};

struct GetOfficalBookChapterListResDef : ResHeadDef {
    List<ChapterRes> chapterList;
    FIELDS(GetOfficalBookChapterListResDef, chapterList)
};

struct GetChapterScriptListReqDef : ReqHeadDef {
    int bookId = 0;
    FIELDS(GetChapterScriptListReqDef, bookId)
};

struct GetChapterScriptListResDef : ResHeadDef {
    struct ChapterScript {
        int id = 0;
        std::string content;
        FIELDS(ChapterScript, id, content)
    };

    List<ChapterScript> chapterList;
    FIELDS(GetChapterScriptListResDef, chapterList)
};

struct OfficalComplateChapterReq : ReqHeadDef {
    int bookId = 0;
    int chapterId = 0;
    int64_t chapterReadTime = 0;
    int watchVideo = 0; ///< 1 when the chapter was unlocked by a video
    int v = 0;
    int clientTime = 0; ///< device clock, Unix seconds
    std::string LocalSave;
    std::string progressPercentInter;
    int first = 0;
    int clientZeroTime = 0; ///< Unix seconds of the device's local midnight
    FIELDS(OfficalComplateChapterReq, bookId, chapterId, chapterReadTime, watchVideo, v, clientTime, LocalSave,
           progressPercentInter, first, clientZeroTime)
};

struct OfficalComplateChapterRes : ResHeadDef {
    std::optional<std::string> bookAwardStr;
    std::optional<std::string> chapterAwardStr;
    int prizesNum = 0;
    std::optional<std::string> prizesAwardStr;
    List<OfficialBookRes> recommenderBook;
    int first = 0;
    FIELDS(OfficalComplateChapterRes, bookAwardStr, chapterAwardStr, prizesNum, prizesAwardStr, recommenderBook, first)
};

struct OfficalResetBookReq : ReqHeadDef {
    int bookId = 0;
    FIELDS(OfficalResetBookReq, bookId)
};

struct OfficalResetBookRes : ResHeadDef {};

struct OfficalResetChapterReq : ReqHeadDef {
    int bookId = 0;
    int chapterId = 0;
    int ticketType = 0; ///< 0 a reading ticket, otherwise a video ticket
    int v = 0;
    FIELDS(OfficalResetChapterReq, bookId, chapterId, ticketType, v)
};

struct OfficalResetChapterRes : ResHeadDef {};

struct ClearReadBookReq : ReqHeadDef {};

struct ClearReadBookRes : ResHeadDef {};

struct OpenOfficalBookReqDef : ReqHeadDef {
    int bookId = 0;
    int chapterId = 0;
    int updateTime = 0;
    int autoCollectionType = 0;
    bool Tester = false;
    std::string openSource;
    int getPayItem = 0;
    int initSource = 0;
    int ticketType = 0;
    int v = 0;
    Dict<std::string, std::string> bookCacheIndex;
    int buyoutType = 0;
    int buyoutPrice = 0;
    std::optional<List<int>> guideSelectItem;
    FIELDS(OpenOfficalBookReqDef, bookId, chapterId, updateTime, autoCollectionType, Tester, openSource, getPayItem,
           initSource, ticketType, v, bookCacheIndex, buyoutType, buyoutPrice, guideSelectItem)
};

struct OpenOfficalBookResDef : ResHeadDef {
    int same = 0; ///< not 0 when the cached script is current; it is not sent then
    std::string chapterScript;
    int updateTime = 0;
    std::optional<std::string> BuyItemList; ///< JSON list of texts: items of the chapter already bought
    std::optional<List<std::string>> payItemList;
    std::string localSave; ///< the reading state as JSON, or that gzipped in Base64
    int completeRewardModel = 0;
    List<OfficialBookRes> similarList;
    List<OfficialBookRes> likeList;
    int highPrice = 0;
    int lowPrice = 0;
    std::string sign;         ///< signature of the script
    int choiced = 0;          ///< 0 when the player has made no choice in this chapter yet
    int firstCollect = 0;     ///< 1 when this open added the book to the favourites for the first time
    int allowVideoChoice = 0; ///< 1 when choices of this book may be paid by watching a video
    int rolePosModel = 0;
    int scriptId = 0;
    std::string pcPrice; ///< JSON of a `PCPriceControl`, or empty
    FIELDS(OpenOfficalBookResDef, same, chapterScript, updateTime, BuyItemList, payItemList, localSave,
           completeRewardModel, similarList, likeList, highPrice, lowPrice, sign, choiced, firstCollect,
           allowVideoChoice, rolePosModel, scriptId, pcPrice)
};

struct CloseBookReqDef : ReqHeadDef {
    int openTime = 0;
    int closeType = 0; ///< 1 left while loading, 2 left the reader, 3 opening failed
    int bookId = 0;    ///< the edition's id
    FIELDS(CloseBookReqDef, openTime, closeType, bookId)
};

struct CloseBookResDef : ResHeadDef {
    int videoBigExpireDate = 0;
    FIELDS(CloseBookResDef, videoBigExpireDate)
};

struct OpenOfficalBookFinishReq : ReqHeadDef {
    int bookId = 0;
    int chapterId = 0;
    int initSource = 0;
    int initSourceTime = 0;
    FIELDS(OpenOfficalBookFinishReq, bookId, chapterId, initSource, initSourceTime)
};

struct OpenOfficalBookFinishRes : ResHeadDef {};

} // namespace Zandrel
