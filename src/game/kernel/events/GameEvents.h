#pragma once

#include "game/kernel/events/GameEventArgs.h"

namespace Zandrel {

class DataOfficialBook;

/// An achievement's reward was claimed.
struct AchievementClaimEventArgs : GameEvent<AchievementClaimEventArgs> {};
struct AchievementUpdateProgressEventArgs : GameEvent<AchievementUpdateProgressEventArgs> {};
/// The player gained experience.
struct PlayerLevelUpdateEventArgs : GameEvent<PlayerLevelUpdateEventArgs> {};
/// The top three of a ranking are to play their animation.
struct RankTopAnimArgs : GameEvent<RankTopAnimArgs> {};

/// A book was added to the favourites, or removed from them.
struct BookFavoriteEventArgs : GameEvent<BookFavoriteEventArgs> {
    BookFavoriteEventArgs(Shared<DataOfficialBook> book, bool like) : bookInfo(std::move(book)), like(like) {}

    Shared<DataOfficialBook> bookInfo;
    bool like;
};

struct BookHideAdFreeEntranceEventArgs : GameEvent<BookHideAdFreeEntranceEventArgs> {};
struct BookShowAdFreeEntranceEventArgs : GameEvent<BookShowAdFreeEntranceEventArgs> {
    explicit BookShowAdFreeEntranceEventArgs(int showSecond) : mShowSecond(showSecond) {}

    int mShowSecond;
};

struct WardrobeBuyFinishedEventArgs : GameEvent<WardrobeBuyFinishedEventArgs> {
    explicit WardrobeBuyFinishedEventArgs(List<int> itemIds) : mBuyItemIdList(std::move(itemIds)) {}

    List<int> mBuyItemIdList;
};
struct WardrobeGetItemEventArgs : GameEvent<WardrobeGetItemEventArgs> {
    explicit WardrobeGetItemEventArgs(int itemId) : mItemId(itemId) {}

    int mItemId;
};
/// A change or its undoing may have altered which items conflict.
struct WardrobeChangeConflictEventArgs : GameEvent<WardrobeChangeConflictEventArgs> {};
/// The player's own change caused a conflict.
struct WardrobeManualChangeConflictEventArgs : GameEvent<WardrobeManualChangeConflictEventArgs> {};
struct WardrobeChangeGenderEventArgs : GameEvent<WardrobeChangeGenderEventArgs> {};
struct WardrobeSaveFinishedEventArgs : GameEvent<WardrobeSaveFinishedEventArgs> {};

} // namespace Zandrel
