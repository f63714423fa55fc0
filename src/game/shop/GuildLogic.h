#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct ConfigBrokeUp;

/// The offers that guide a new player: the guide and its diamonds, the VIP prompt at a free choice, and the advanced
/// VIP offer, whose purchase makes paid choices free for a few days.
class GuildLogic : public Object {
public:
    /// 1 from the showing of the prompt's special form until the VIP page next hides or the normal form shows.
    static int IsAdvanceVip;

    /// Whether paid choices are free for now.
    bool HasFreeVipPcTime() const;
    /// The guide's VIP offer before a free pick: for the layers of "show_guild_vip", once a UTC day, book and
    /// chapter. Marks the day when it says yes.
    bool ShowVip();
    /// Lets `ShowVip` prompt again in a chapter that was started over today.
    void ResetChapter(int bookId, int chapterId);
    /// The prompt's special form, for the layers of "guild_special_vip".
    bool ShowSpecialVip() const;
    /// "p" = "1" while the advanced offer is active for a player who never bought VIP; else none.
    std::optional<Dict<std::string, std::string>> GetNewVipBuyExtendJson() const;
    /// After a VIP purchase under the advanced offer: paid choices are free for "new_vip_free_day" days, and a
    /// prompt still open closes without picking the free option.
    void ActiveNewVipTime();

    /// The guide's gift, 0 without a guide.
    int GetNewGuildDiamondCount() const;
    bool ShowNewUserGuildDiamond() const;
    /// The one-time diamonds of a new player, when a priced choice first shows.
    void ShowNewGuildDiamond();
    /// The answers picked in the guide, until the next book is opened.
    std::optional<List<int>> m_selectItem;
    /// Whether the guide is still ahead of the player, and switched on.
    bool ShowNewUserGuild();
    /// The lines of the guide's analysis.
    List<std::string> GetFakeAnalyticsList() const;
    void SetDeepLinkBookId();
    /// The newer break-ice and broke-up offers are switched on.
    bool IsOpenNewBreakIce() const;
    /// The older gift entries are hidden.
    bool HideOldGift() const;
    /// The break-ice offer is on, the player's segment has a row, the layer is not one of paying players, and it was
    /// never bought.
    bool IsShowBreakIce() const;
    bool IsShowBrokeUp() const;
    /// The broke-up row of the player's segment; none without one.
    Shared<ConfigBrokeUp> GetBrokeUpConfig() const;

private:
    static std::string VipPromptKey(int bookId, int chapterId);
};

} // namespace Zandrel
