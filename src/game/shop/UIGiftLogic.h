#pragma once

#include "game/kernel/Prelude.h"
#include "game/shop/EGiftSourceType.h"

namespace Engine {
class Label;
}

namespace Zandrel {

struct ConfigGift;
class SentRequest;

/// The three targeted offers of the newer gift model: the limit gift (discounted packs against a deadline, refilled
/// once one is bought), the ice-break gift (a first purchase in two timed stages) and the newer gift (a ladder that a
/// purchase opens). Its state is one text on the service, saved whole at every change; a new one is made from each
/// user information, so nothing here outlives a login. Every rule asks for model 2 first.
class UIGiftLogic : public Object {
public:
    /// The positions of the saved text.
    struct GiftInfoConstant {
        static constexpr int BASE_CONFIG = 0, LIMIT_GIFT_TRIGGRE = 1, LIMIT_GIFT_TIME = 2, ICE_BREAK_STAGE = 3,
                             ICE_BREAK_TIME = 4, NEWER_GIFT_STAGE = 5, FIRSTTRIGGER_OPTION = 6, COUNT = 7;
        /// The rows of the base text.
        static constexpr int LIMIT_GFIT_ID = 0, LIMIT_GIFT_LASE_TIME = 1, ICE_BREAK_ID = 2, ICE_BREAK_LAST_TIME = 3,
                             NEWER_GIFT_ID = 4, REPLENISH_GIFT_ID = 5;
    };
    static constexpr int NewGiftModel = 2;
    enum EGiftType { LimitGiftType = 16, IceBreakGiftType = 17, NewerGiftType = 18 };

    UIGiftLogic();

    // State and persistence

    /// Under model 2 only. A fault is logged and stops the reading there.
    void ParseGiftInfo(const std::string& info);
    void InitInfo();
    /// Puts the next replenishing pack into each bought slot.
    void RefreshLimitGiftConfigs();
    std::string GetGiftInfo() const;
    /// Saves the whole state; `action` runs once the reply has been handled.
    SentRequest UpdateGiftIno(Action<> action);
    bool IsGiftBought(int giftId) const;
    Shared<ConfigGift> GetReplenishGift() const;

    // The limit gift

    int GetLimitBoughtCount();
    bool IsLimitGiftEnable();
    bool IsLimitGiftCanTrigger();
    bool IsLimitGiftInLimitTime() const;
    /// A deadline is set.
    bool IsLimitGiftLimit() const;
    bool IsLimitGiftDiamondNotEnoughTrigger() const;
    bool IsLimitGiftBuyable(const Shared<ConfigGift>& gift);
    /// Clears the deadline first once a slot is bought.
    int GetLimitGiftTime();
    bool IsGiftPermanent();
    int GetLimitGiftId();
    int GetLimitGiftIndex(const Shared<ConfigGift>& gift);
    std::string GetLimitGiftTimeStr() const;

    // The ice-break gift

    /// May move a stage 1 that ran out unbought on to stage 2, and save it.
    int GetIceBreakGiftId();
    Shared<ConfigGift> GetIceBreakGift();
    bool IsIceBreakEnable();
    bool IsBoughtIceBreakGift() const;
    int GetIceBreakLastTime() const;
    std::string GetIceBreakRemainTime() const;

    // The newer gift

    bool IsNewGiftEnable() const;
    Shared<ConfigGift> GetNewerGift() const;
    int GetNewerGiftId() const;
    /// The step of the ladder that a purchase of this id opens; 0 for none.
    int GetStartStage(int payitemId) const;

    // Others

    int GetEnableGiftCount();
    /// The pack of the floating gift icon.
    Shared<ConfigGift> GetFloatGift();
    List<Shared<ConfigGift>> GetShopAvalaibleGift();
    bool IsGiftInlimitTime(const Shared<ConfigGift>& config) const;
    bool IsOptionTriggered(const std::string& optionName) const;
    std::string GetOptionSign(const std::string& optionId) const;
    bool IsFirstRecommendBook() const;
    EGiftSourceType GetGiftSourceType() const { return m_GiftSourceType; }
    /// The source's name, as the analytics know it.
    static std::string SourceName(EGiftSourceType source);
    /// The player is on the newer gift model.
    static bool IsNewModel();
    /// The count of a reward entry by its place, whatever prop it is; 0 when there is none.
    static int RewardCountAt(const List<List<int>>& rewards, int index);

    // Triggers

    /// False for an unknown or used kind. Otherwise saves, and `action` runs with the reply.
    bool TriggerLimitGift(int triggreType, Action<> action, const std::string& optionId);
    bool TriggerIceBreakGift(Action<> callBack);
    bool UpdateIceBreakGiftStage(Action<> callBack);
    /// After every successful purchase, once it has been counted.
    void TriggerGift(int payItemId);
    void TriggerNewGift(int payitemId);
    void UpdateNewGfitStage(int payitemId);
    void InitInBookGiftState();
    void TriggerInBookGift(const std::string& optionName);

    // Display and purchase

    void ShowLimitGiftWindow(EGiftSourceType giftSourceType, Action<> hideCallBack, Action<> closeCallBack,
                             const std::string& secondSource);
    void ShowIceBreakWindow(EGiftSourceType giftSourceType, Action<> hideCallBack, Action<> closeCallBack,
                            const std::string& secondSource);
    void ShowNewGiftWindow(EGiftSourceType giftSourceType, Action<> hideCallBack, Action<> closeCallBack,
                           const std::string& secondSource);
    void RefreshShow();
    /// For a countdown shown every frame; either of `panelTime` and `txtTime` may be empty.
    void RefreshLimitGiftTime(const Ref<Node>& panelTime, const Ref<Label>& txtTime, const Action<>& expireCallBack);
    void RefreshIceBreakTime(const Ref<Node>& panelTime, const Ref<Label>& txtTime, const Action<>& refreshCallBack,
                             const Action<>& expireCallBack);
    void StartPayGift(const Shared<ConfigGift>& config, Action<int> callBack, const std::string& infullScene = {},
                      const Dict<std::string, std::string>& extendParame = {}, Vec3 flyPos = {}, int propId = 0,
                      int expireTime = 0, bool showFlyAnimation = true);
    void HandleLimitGiftBuyCallBack();
    void HandleIceBreakBuyCallBack();
    void HandleNewerBuyCallBack();
    /// `type` 0 shown, 1 buy tapped, 2 bought.
    static void SendGiftTA(const Shared<ConfigGift>& config, int type);
    /// The free reward of a story's gift, granted by the service.
    void HanldeClaimFreeReward(const std::string& awardStr, int expireTime);

    /// The paid choice that comes next in the story being read.
    std::string nextPayChoice;

    List<std::string> m_GiftInfo;
    std::string m_sBaseInfo;
    List<int> m_LimitGiftIds;
    int m_iLimitGiftLastTime = 0;
    List<int> m_iIceBreakGiftIds;
    List<int> m_iIceBreakLastTime;
    List<int> m_iNewerGiftIds;
    List<int> m_ReplenishGiftIds;
    List<Shared<ConfigGift>> m_limitGiftConfigs;
    int m_iLimitGiftTime = 0;
    int m_iLimitGiftTriggerType = 0;
    int m_iIceBreakTime = 0;
    int m_iIceBreakStage = 0;
    int m_iNewerStage = 0;
    std::string m_sFirstTriggerOption;
    /// 1 once the free reward of the story's gift has been taken.
    int m_iIsClaimFreeReward = 0;
    bool m_bIsShowBookLimitGift = true;
    /// A stage move of the countdown waits for its reply.
    bool m_bIsRefreshIceBreak = false;
    EGiftSourceType m_GiftSourceType = EGiftSourceType::normal;
    bool m_bFirstBuy = false;
    int m_iCurrentPayId = 0;

private:
    bool IsModel2() const;
    void ParseBaseInfo(const std::string& base);
    void ClearDeadlineOnceBought();
    void SetSource(EGiftSourceType source, const std::string& secondSource);
    void HandleInBookIceBreakTrigger();
    void HandleInBookLimitGiftTrigger(const std::string& optionName);
    void HideBookNotEnoughWindow();
    static void ContinueGiftOptionStory();
};

} // namespace Zandrel
