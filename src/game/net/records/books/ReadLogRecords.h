/*
 * Reports how readers reach books: one request tells of a single book face that was shown, the
 * other sends read-link entries in bulk. Both replies add nothing to the common head.
 */
#pragma once

// How a reader came to a book.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

struct UserReadLinkLog {
    std::string linkId;
    std::string action;
    std::string page;
    int modulePos = 0;
    std::string module;
    int bookPos = 0;
    int bookId = 0;
    int logDate = 0;
    int isNewbie = 0;
    int chapterId = 0;
    int isFirstRead = 0;
    int readTime = 0;
    FIELDS(UserReadLinkLog, linkId, action, page, modulePos, module, bookPos, bookId, logDate, isNewbie, chapterId,
           isFirstRead, readTime)
};

struct OfficalShowBookFaceReqDef : ReqHeadDef {
    std::string openSource;
    int bookId = 0;
    int firstOpen = 0; ///< 1 when the player has not read the book
    FIELDS(OfficalShowBookFaceReqDef, openSource, bookId, firstOpen)
};

struct OfficalShowBookFaceResDef : ResHeadDef {};

struct SaveReadLinkLogReqDef : ReqHeadDef {
    // Entries of different books can share a request, since each has its own book, chapter and
    // date.
    List<UserReadLinkLog> logs;
    FIELDS(SaveReadLinkLogReqDef, logs)
};

struct SaveReadLinkLogResDef : ResHeadDef {};

} // namespace Zandrel
