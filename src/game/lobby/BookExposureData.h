#pragma once

#include "game/kernel/Prelude.h"
#include "game/net/records/books/ReadLogRecords.h"

namespace Zandrel {

/// The places that a book is shown in. The name is what is sent.
enum class EBookLinkPage {
    None,
    UINewLobbyWindow,
    UICategoryWindow,
    Ticket_Free,
    UITopChartWindow,
    UIUpdateWindow,
    UIProfileWindow,
    UIMyBooksWindow,
    UIBookEndingWindow,
    UIBookSearchWindow,
    UIMessageWindow,
    UIDayPassGainWindow,
    UIWardrobeWayWindow,
    UIActivityFreeBookWindow,
    UIActivityBuyOutWindow,
    UIActivityBookReadRewardWindow,
    UIActivityBookWindow,
    DeepLink,
    DeepLinkDetail,
    Debug,
    NewbieInto,
    Push,
    PushDetail,
    Resume,
    NewbieChoice,
    NewbieDayPassChoice,
    SlapFace,
    SlapFaceBig
};
ENUM_NAMES(EBookLinkPage, None, UINewLobbyWindow, UICategoryWindow, Ticket_Free, UITopChartWindow, UIUpdateWindow,
           UIProfileWindow, UIMyBooksWindow, UIBookEndingWindow, UIBookSearchWindow, UIMessageWindow,
           UIDayPassGainWindow, UIWardrobeWayWindow, UIActivityFreeBookWindow, UIActivityBuyOutWindow,
           UIActivityBookReadRewardWindow, UIActivityBookWindow, DeepLink, DeepLinkDetail, Debug, NewbieInto, Push,
           PushDetail, Resume, NewbieChoice, NewbieDayPassChoice, SlapFace, SlapFaceBig)

/// The steps from seeing a book to leaving it. The name is what is sent.
enum class EBookLinkAction { show, click, enter_read, start_read, finish_read, exit_read, data_upload };
ENUM_NAMES(EBookLinkAction, show, click, enter_read, start_read, finish_read, exit_read, data_upload)

/// The lists of a page that a book is shown in, where the page names none of its own. The name is what is sent.
enum class EBookLinkModule {
    None,
    Lobby_Banner,
    Profile_Favorite,
    Profile_History,
    Search_Result,
    Search_Recommed,
    Top_Chart_All_Time_Popular,
    Top_Chart_Trending,
    YouMayAlsoLike
};
ENUM_NAMES(EBookLinkModule, None, Lobby_Banner, Profile_Favorite, Profile_History, Search_Result, Search_Recommed,
           Top_Chart_All_Time_Popular, Top_Chart_Trending, YouMayAlsoLike)

/// Where a book was shown. It travels with the book into the reader, so that reading can be tied to that place.
struct BookExposureData {
    BookExposureData(std::string page, std::string module, int bookPos, int bookId);
    /// For a page that has no modules.
    static Shared<BookExposureData> On(EBookLinkPage page, int bookId, int bookPos = 0);

    void RefreshLinkId();

    std::string page;
    std::string module;
    int modulePos = 0;
    int bookPos = 0;
    int bookId = 0;
    std::string linkId;
};

/// An entry for `BookLogCollection::AddBookLog`. The record may be empty.
UserReadLinkLog MakeReadLinkLog(EBookLinkAction action, int bookId, const Shared<BookExposureData>& record);

} // namespace Zandrel
