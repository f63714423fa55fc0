#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The offers that guide a new player.
// TODO(shop): the free VIP time and the break-ice offer.
class GuildLogic : public Object {
public:
    /// Whether paid choices are free for now.
    bool HasFreeVipPcTime() const;
    /// The guide's VIP offer before a free pick, at most once a day, book and chapter.
    bool ShowVip();
    /// The one-time diamonds of a new player, when a priced choice first shows.
    void ShowNewGuildDiamond();
    void ResetChapter(int bookId, int chapterId);
    /// The answers picked in the guide, until the next book is opened.
    std::optional<List<int>> m_selectItem;
    /// Whether the guide is still ahead of the player, and switched on.
    bool ShowNewUserGuild();
    /// The lines of the guide's analysis.
    List<std::string> GetFakeAnalyticsList() const;
    void SetDeepLinkBookId();
};

} // namespace Zandrel
