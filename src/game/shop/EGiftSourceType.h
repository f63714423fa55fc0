#pragma once

namespace Zandrel {

/// Where a gift offer was opened from, for analytics.
enum class EGiftSourceType {
    normal,
    Banner,
    Window_Float,
    Book_Float,
    Shop,
    Pop_Up,
    Book_Diamond,
    Book_Not_Enough,
    Fitting_Room_Not_Enough,
    Fashion_Room_Not_Enough,
    Monthly_Sign_Not_Enough,
    Book_Diamond_Bank,
    Book_Lines,
    Puzzle_Get_More,
    Ticket_Not_Enough,
    BF_Not_Enough,
    WHOLE_BOOK_BUY_OUT,
    Message_Notification,
    Chapter_Buyout,
    Book_Ending,
    Christmas_Tree,
    Video_Tikcet,
    Slap_Face,
};

} // namespace Zandrel
