/*
 * Fetches the saved reading state of one chapter, and uploads the states of several chapters of
 * one book in a single request together with the book's progress. The upload's reply adds nothing
 * to the common head.
 */
#pragma once

// The service's copy of the reading state.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

struct GetBookSaveReqDef : ReqHeadDef {
    int bookId = 0;
    int chapterId = 0;
    FIELDS(GetBookSaveReqDef, bookId, chapterId)
};

struct GetBookSaveResDef : ResHeadDef {
    std::string localSave;
    FIELDS(GetBookSaveResDef, localSave)
};

struct SyncBookSaveReqDef : ReqHeadDef {
    int bookId = 0;
    List<int> chapterIdArray;
    List<std::string> LocalSaveArray;
    int progressPercent = 0;
    std::string progressPercentInter;
    FIELDS(SyncBookSaveReqDef, bookId, chapterIdArray, LocalSaveArray, progressPercent, progressPercentInter)
};

struct SyncBookSaveResDef : ResHeadDef {};

} // namespace Zandrel
