#pragma once

#include "game/net/records/account/UserInfoRecords.h"
#include "standin/service/handlers/activities/ActivityState.h"
#include "standin/service/handlers/ads/AdWatch.h"
#include "standin/service/handlers/events/EventState.h"
#include "standin/service/handlers/profile/ProfileState.h"
#include "standin/service/handlers/wardrobe/WardrobeState.h"

namespace Zandrel::Service {

/// All that is kept about one player's reading of one big book.
struct Reading : ReadBookRes {
    Reading() { curChapterId = 1; }

    /// The chapters of an edition that are bought out.
    List<int>& UnlockedChapters(int editionId);
    HideOptionUnLockInfo& HiddenTasks();

    std::string save;
    std::string saveAtChapterStart;           ///< what restarting the chapter goes back to
    Dict<int, List<std::string>> paidOptions; ///< option signs by chapter
    List<std::string> payItems;
    List<int> chosenIn;         ///< the chapters in which a choice was made
    List<std::string> foundOut; ///< the hidden options whose award is paid, as "chapter:sign"
    FIELDS(Reading, save, saveAtChapterStart, paidOptions, payItems, chosenIn, foundOut)
};

/// A player. Whatever the user information reply tells as it stands is kept under the reply's own name.
struct Account : UserInfoResDef {
    bool IsVip(int now) const { return now < MonthCardOver; }
    bool HoldsToken(std::string_view token) const;
    /// The token before it stops working.
    std::string IssueToken();

    std::string tokenDigest;
    bool tester = false;
    bool bindAwardPaid = false;
    std::string pushToken;
    int music = 1;
    int sound = 1;
    int lastOnlineTime = 0;
    UserGuild guide;
    Dict<int, Reading> books; ///< by big book id
    List<int> everLiked;
    WardrobeState wardrobe;
    List<AdWatch> watches; ///< the videos of the last minutes
    ProfileState profile;
    ActivityState activities;
    EventState events;
    FIELDS(Account, tokenDigest, tester, bindAwardPaid, pushToken, music, sound, lastOnlineTime, guide, books,
           everLiked, wardrobe, watches, profile, activities, events)
};

/// The entry of a list of passes or favourites that names this big book, or null.
template <class Entries>
auto* EntryOfBook(Entries& entries, int bigBookId) {
    const int index = entries.FindIndex([&](const auto& entry) { return entry.bookId == bigBookId; });
    return index < 0 ? nullptr : &entries[index];
}

} // namespace Zandrel::Service
