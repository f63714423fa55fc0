#pragma once

#include "game/ads/EAwardReasonType.h"
#include "game/ui/UIWindow.h"

namespace Engine {
class Group;
class Label;
class SkeletonGraphic;
} // namespace Engine

namespace Zandrel {

class UICongratulationsItem;
enum class EVideoResultType;

/// Presents a reward that the service has granted, four entries to a page, and credits it to the player's data when it
/// closes. A reward that is still showing is closed and credited first. The callback runs once.
///
/// With `isReOrder` the callback comes before the crediting, or with the flight at its end; without `actionCallback`
/// only the flight's end runs it.
class UICongratulationsWindow : public UIWindow {
public:
    static constexpr int PAGE_MAX_PROP = 4;
    /// Why the shown reward was given.
    EAwardReasonType GetReasonType() const { return reasonType; }

    /// Timed props count from `propTime`, or for 0 from now.
    void ShowWindow(const List<List<int>>& propList, int propTime, Action<> callback = {},
                    EAwardReasonType type = EAwardReasonType::NORMAL, bool showFlyAnimation = true,
                    bool isReOrder = false, bool actionCallback = true);
    void ShowWindow(std::string_view awardStr, int propTime, Action<> callback = {},
                    EAwardReasonType type = EAwardReasonType::NORMAL, bool showFlyAnimation = true,
                    bool isReOrder = false);
    void ShowWindow(int propId, int propAmount, int propTime, Action<> callback = {},
                    EAwardReasonType type = EAwardReasonType::NORMAL, bool showFlyAnimation = true,
                    bool isReOrder = false);
    /// `pageCount` makes no difference.
    void ShowWindowByCount(std::string_view awardStr, int propTime, Action<> callback = {},
                           EAwardReasonType type = EAwardReasonType::NORMAL, bool showFlyAnimation = true,
                           int pageCount = 1, bool isReOrder = false);
    /// The diamonds that a video has doubled, as a reward of no particular reason that offers no second video: the
    /// service doubles a grant once.
    void ShowDoubledWindow(std::string_view awardStr);
    /// Credits all of the reward, also pages that were not seen.
    void Hide() override;

    void HideBtn();
    void ShowBtn();

protected:
    void OnCreated() override;
    virtual void OpenAnim();
    virtual void RefreshAwardShow();
    void HideAnim();

private:
    /// What is still to be credited, and how.
    struct Pending {
        List<List<int>> mPropList;
        int m_iPropTime = 0;
        Action<> closeCallback;
        bool m_bShowFlyAnimation = true;
        bool m_bIsReOrder = false;
        bool m_ActionCallback = true;
        /// A video has doubled it already.
        bool m_bDoubled = false;
    };

    void Credit(const Pending& reward, const Action<>& callback);
    void NextPageItem();
    void RefeshDoubleReward();
    Routine AwardAnim();
    bool HaveUnknowProp() const;
    void OnClickClaim();
    void OnClickVideoReward();
    void WatchDoubleRewardResume(EVideoResultType result);

    Ref<Button> btnClaim, btnVideo;
    Ref<Group> claimGrphic, videoGraphic;
    Ref<Node> transParent, itemPanel1, itemPanel2, objClone, wardrobe_unlock;
    Ref<SkeletonGraphic> titleAnim;
    Ref<Label> adDiamondText;
    FIELDS(UICongratulationsWindow, btnClaim, btnVideo, claimGrphic, videoGraphic, transParent, itemPanel1, itemPanel2,
           objClone, wardrobe_unlock, titleAnim, adDiamondText)

    std::optional<Pending> m_pending;
    List<List<int>> mShowList;
    List<Ref<UICongratulationsItem>> mItemList;
    EAwardReasonType reasonType = EAwardReasonType::NORMAL;
    DelayHandle m_opening;
    bool isAniming = false;
};

} // namespace Zandrel
