#pragma once

// Small records of the book store, as the service and the bookcase keep them.

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// A named block of tags of the bookcase.
struct LobbyText {
    std::string name;
    std::string text;
    int introduce = 0;
    List<int> books;
    int turnPage = 0;
    int abtest = 0;
    int modelId = 0;
    FIELDS(LobbyText, name, text, introduce, books, turnPage, abtest, modelId)
};

/// A named button of the bookcase; the ads remove the one named "AD_SHOP" in their old mode.
struct LobbyIcon {
    std::string name;
    FIELDS(LobbyIcon, name)
};

/// The state of a red dot that is kept by name.
struct RedInfo {
    std::string name;
    int time = 0;
    bool state = false;
    bool lastState = false;
    FIELDS(RedInfo, name, time, state, lastState)
};

/// The books that banners show: an entry of one of these counts as coming from a banner.
struct LobbyBanner {
    List<int> books;
    int abtest = 0;
    FIELDS(LobbyBanner, books, abtest)
};

enum class EBannerType { TOP = 1, NEWS = 2, MEET = 3 };
ENUM_NAMES(EBannerType, TOP, NEWS, MEET)

/// One lobby banner of the player's book data.
struct LobbyBannerInfo {
    int gbId = 0;
    EBannerType bannerType = EBannerType::TOP;
    std::string imgUrl;
    int orderNum = 0;
    std::string bannerLink;
    FIELDS(LobbyBannerInfo, gbId, bannerType, imgUrl, orderNum, bannerLink)
};

/// The names of the kinds of book list.
struct ELobbyBookModel {
    static constexpr std::string_view MODEL_RECOMMEND = "RECOMMEND";
    static constexpr std::string_view MODEL_MUST_READ = "MUST_READ";
    static constexpr std::string_view MODEL_NOW_TRENDING = "NOW_TRENDING";
    static constexpr std::string_view MODEL_WEEKLY_FEATURED = "WEEKLY_FEATURED";
    static constexpr std::string_view MODEL_FINISH_BOOK = "FINISH_BOOK";
    static constexpr std::string_view MODEL_NEW_BOOK = "NEW_BOOK";
    static constexpr std::string_view MODEL_UPDATE_BOOK = "UPDATE_BOOK";
    static constexpr std::string_view MODEL_SIMILAR_BOOKS = "SIMILAR_BOOKS";
    static constexpr std::string_view MODEL_YOU_MAY_ALSO_LIKE = "YOU_MAY_ALSO_LIKE";
    static constexpr std::string_view MODEL_BANNER = "BANNER";
    static constexpr std::string_view MODEL_NEW_FINISH_283 = "MODEL_NEW_FINISH";
    static constexpr std::string_view MODEL_HOT_RED_283 = "MODEL_HOT_RED";
    static constexpr std::string_view MDOEL_WEEKLY_UPDATE_283 = "MDOEL_WEEKLY_UPDATE";
    static constexpr std::string_view MODEL_UNLOCK_MUST_READ = "UNLOCK_MUST_READ";
};

} // namespace Zandrel
