#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The offers that guide a new player.
// TODO(shop): idle.
class GuildLogic : public Object {
public:
    /// Whether paid choices are free for now.
    bool HasFreeVipPcTime() const;
    /// The guide's VIP offer before a free pick, at most once a day, book and chapter.
    bool ShowVip();
    void ShowNewGuildDiamond();
    void ResetChapter(int bookId, int chapterId);
    /// The answers picked in the guide, until the next book is opened.
    std::optional<List<int>> m_selectItem;
    bool ShowNewUserGuild();
    void SetDeepLinkBookId();
};

} // namespace Zandrel
