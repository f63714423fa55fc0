#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

enum class EAwardReasonType;
enum class EVideoResultType;
struct ConfigBaseAd;
class ConfigBaseAdList;

/// The ad rules of the player's segment (registration country and user layer) while reading, and the new ad shop's
/// three videos for diamonds, tickets and R coins. Without a rule for the player a kind of ad is off.
class UserLogic : public SystemActivityLogic {
public:
    /// Moves the player into another user layer; in the reader the banner's delay starts again.
    void SetUserType(const std::string& userLayer);
    /// The remove-ads product or VIP: no chapter-start, forced or banner ad.
    bool HasAdFree() const;

    /// Not in the first chapter started on a local calendar day.
    bool HasChapterStartAd(int chapterIndex) const;
    void SetReadChapterToday();
    /// Counts a continue of the story towards the next forced ad.
    void UpdateChapterForceAd();
    void ResetChapterForceAd();
    void ResumeFromWatchAd(EVideoResultType result);

    /// With -1, at the rule's time.
    void SetChapterBannerAd(int time);
    void ClearChapterBannerAd();
    void HideChapterBanner();

    int GetChapterEndAdRewardCount() const;

    int GetNewAdShopDiamond() const;
    int GetNewAdShopTicket() const;
    int GetNewAdShopRCoin() const;
    /// Whether today's limit leaves room for one more.
    bool IsShowAdShopDiamond() const;
    bool IsShowAdShopTicket() const;
    bool IsShowAdShopRCoin() const;
    /// Rewarded on the current UTC day.
    int GetWatchDiamondCount() const;
    int GetWatchTicketCount() const;
    int GetWatchRCoinCount() const;
    /// Seconds of cool-down left; below 1 is ready.
    int UpdateNewAdShopDiamond() const;
    int UpdateNewAdShopTicket() const;
    int UpdateNewAdShopRCoin() const;
    void WatchNewAdShopDiamond(Action<> successCb);
    void WatchNewAdShopTicket(Action<> successCb);
    void WatchNewAdShopRCoin(Action<> successCb);
    /// The service paid a video of the kind at that time of its clock (0 for now).
    void UpdateNewAdShopDiamondTime(int paidAt);
    void UpdateNewAdTicketTime(int paidAt);
    void UpdateNewAdShopRCoinTime(int paidAt);
    /// The diamond video's reward grows.
    void AddNewShopAdCount();

    bool ShowTapjoy() const;
    /// Whether a video may double a reward that is given for this reason.
    bool HasDoubleReward(EAwardReasonType rewardType) const;
    void GetDoubleReward(Action<EVideoResultType> callBack);
    /// The entry of the activity centre shows only to a player whom the diamond video would pay: without a rule of
    /// the player's segment the service refuses the reward once the video has been watched.
    bool IsShow() override;
    /// The entry of the activity centre: the time till the diamond video, or a button to watch it or, once the day's
    /// videos are spent, one that says more come later.
    void UpdateShow(const Ref<UIActivityItem>& activityItem) override;
    /// The diamond video when it can be watched, else the shop.
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;

private:
    Shared<ConfigBaseAd> Rule(const Shared<ConfigBaseAdList>& table) const;
    Routine ShowChapterBanner(float time);
    void WatchNewShopVideo(int type, const char* secondText, Action<> successCb);

    RoutineHandle showChapterBannerCor;
    /// Continues towards the next forced ad; kept in memory, as it changes with every tap.
    std::optional<int> m_forceAdCount;
};

} // namespace Zandrel
