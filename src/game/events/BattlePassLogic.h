#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

class LocalSwitch;
struct BpGetRewardResDef;
struct BpUpgradeLevelResDef;
struct BpGetAllRewardResDef;

/// The battle pass: a season of levels per UTC month. Experience comes from story choices, up to a weekly cap, or is
/// bought with diamonds; every level reached unlocks a base reward, and an advanced one once the upgrade is bought.
/// The player's share lives in the user data; the service grants every claim and purchase.
class BattlePassLogic : public SystemActivityLogic {
public:
    /// The item's count-down: hidden while more than eight days remain, hidden a day longer, shown, last day.
    enum CountTime { Hidden = 0, Pending = 1, Counting = 2, LastDay = 3 };
    /// Of the season's last eight days, and of its last week.
    static constexpr int ShowEndSeconds = 691199;
    static constexpr int WeekSeconds = 604800;
    static constexpr int PayId = 353;
    /// Diamonds buy experience at this rate.
    static constexpr int ExpPerDiamond = 3;
    static constexpr int BaseReward = 1;
    static constexpr int AdvancedReward = 2;

    void Init(const Shared<ConfigActivity>& activity, bool dayFirstLogin) override;
    bool HaveRedPoint() override;
    void InitShow(const Ref<UIActivityItem>& activityItem) override;
    void UpdateShow(const Ref<UIActivityItem>& activityItem) override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
    int GetEndTime() override;

    /// The player's season, from the user information; the claim lists grow to one entry per level.
    void Init(int exp, int buyAdvanced, const List<int>& baseReward, const List<int>& advancedReward, int weekExp,
              int weekMax);
    /// A new season: nothing earned, bought or claimed, but an advanced pass paid for it before it began.
    void Reset();
    /// The season that ends at `end` is over: a new one starts on screen, unless an answer of the service's in the
    /// new season has started it already.
    void EndSeason(int end);
    /// A season, as the UTC month that a moment falls in, counted in months.
    static int SeasonOf(int time);
    /// 0 before the first level.
    int GetTargetLevel() const;
    int GetMaxLevel() const;
    /// Experience still missing to the top level.
    int GetPayMaxExp() const;
    /// Experience past the level reached.
    int GetNowLevelExp() const;
    /// What story choices may still add this week.
    int GetWeeklyExpPool() const;
    bool HaveRewards() const;
    /// The first level with a reward to claim, else the level reached.
    int GetTopRewards() const;
    bool CanGetReward(int level, bool upgrade) const;

    /// A story choice brought experience.
    void SelectBookOption(int addExp);
    /// A line has been read: the floating box counts down to hiding.
    void MinusParagraph();

    void SendBpGetReward(int type, int level, Action<std::string> callback);
    /// Buys `ExpPerDiamond` experience a diamond.
    void SendBpUpgradeLevel(int price, Action<> callback);
    void SendBpGetAllReward(Action<std::string> callback);
    /// Starts the store purchase of the upgrade.
    void BuyBattlePassUpgrade();
    /// The service granted an upgrade that counts from that moment (0: now), also one bought before a restart: it
    /// opens this season's advanced rewards, or waits for the season it was paid for, or is none of this season's.
    void TakePass(int from);
    /// 1 is a purchase made.
    void PayResultCallBack(int result);
    void HandleBpGetReward(const BpGetRewardResDef& res);
    /// After the service charged the price, in an answer stamped at `stamped`.
    void HandleBpUpgradeLevel(int stamped = 0);
    void HandleBpGetAllReward(const BpGetAllRewardResDef& res);

    Action<std::string> onHandleBpGetReward;
    Action<> onHandleBpUpgradeLevel;
    Action<std::string> onHandleBpGetAllReward;
    Signal<> onHandleButtlePassUpgrage;
    Signal<> onSelectBookOption;
    /// Lines the floating box stays for.
    int m_iParagraph = 0;
    /// The floating box stays for the next lines.
    bool m_bHoldBox = false;
    Shared<LocalSwitch> m_battlePassPoint;
    int countTimeType = Hidden;
    int tempTypeBpGetReward = 0;
    int tempLevelBpGetReward = 0;
    int tempBuyExp = 0;
    /// The season on screen (`SeasonOf`); 0 before the user information.
    int m_iShownSeason = 0;
    /// Seasons to come whose advanced pass has been paid for already.
    List<int> m_passSeasons;

private:
    void StartSeason(int season);
    /// Whether an answer that the service stamped at `time` (0: unknown, now) belongs to the season on screen. The
    /// service answers in the season in which the request came, so an answer of an ended season changes nothing of
    /// the new one, and one of a season that has not yet begun on screen begins it.
    bool OfShownSeason(int time);
    /// The upgrade of this purchase has been taken from its grant.
    bool m_bPassTaken = false;
    /// Seconds to the season's end, by the service's clock.
    static int Remaining();
    static void ShowTime(const Ref<UIActivityItem>& item, bool shown);
    static void WriteTime(const Ref<UIActivityItem>& item);
};

} // namespace Zandrel
