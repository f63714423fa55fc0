/*
 * Carries what the lobby shows. The request hands over a banner key; the reply brings a key,
 * banners, a festival name and a recommendation layout, with full book records beside the layout
 * in a list of their own.
 */
#pragma once

// The layout of the lobby.

#include "game/net/records/MessageHeads.h"
#include "game/net/records/books/BookRecords.h"
#include "game/net/records/events/ActivityRecords.h"

namespace Zandrel {

struct AppLoadingCover {
    int bookId = 0;
    int logoPos = 0;
    FIELDS(AppLoadingCover, bookId, logoPos)
};

// One book in the release list. An `index` of 3 is Wednesday, and a default-built entry reads as
// Sunday, not as unset. Test for -1 before using it as an array position.
struct LobbySchedule {
    int index = 0; ///< weekday from Sunday 0; -1 once the book is complete
    std::string resource;
    int bookId = 0;
    std::string bookName;
    std::string bookTag;
    FIELDS(LobbySchedule, index, resource, bookId, bookName, bookTag)
};

struct LobbyRecommend292 {
    int v = 0;
    List<int> topBanner;
    List<int> trending;
    List<int> recommendedForYou;
    int RFY_Newbie = 0;
    List<LobbySchedule> releaseSchedule;
    List<int> allTimePopular;
    List<int> youMayAlsoLike;
    Dict<std::string, List<int>> custom;
    List<int> freeBookArray;
    FIELDS(LobbyRecommend292, v, topBanner, trending, recommendedForYou, RFY_Newbie, releaseSchedule, allTimePopular,
           youMayAlsoLike, custom, freeBookArray)
};

struct GetLobbyInfoControlReq : ReqHeadDef {
    std::string actBannerKey;
    FIELDS(GetLobbyInfoControlReq, actBannerKey)
};

struct GetLobbyInfoControlRes : ResHeadDef {
    std::string bannerKey;
    List<ActivityBanner> bannerList;
    std::string festivalName;
    Shared<LobbyRecommend292> recommend292;
    List<OfficialBookRes> bookList;
    int myBookTop = 0;
    FIELDS(GetLobbyInfoControlRes, bannerKey, bannerList, festivalName, recommend292, bookList, myBookTop)
};

} // namespace Zandrel
