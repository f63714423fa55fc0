#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Image;
class Label;
class ScrollView;
class Slider;
} // namespace Engine

namespace Zandrel {

class UIAchievementIcon;
class UIAchievementNewRewardItem;
struct ConfigAchievementNew;
struct DataUserAchievement;

/// One stage of an achievement in its detail: grey and locked ahead, in colour once claimed, with a dot when it can be
/// claimed now. A tap selects it.
class AchievementStageGrid : public Component {
public:
    static constexpr float NormalScale = 0.38f, SelectedScale = 0.5f;

    void LoadData(const Shared<DataUserAchievement>& record, const Shared<ConfigAchievementNew>& row,
                  Action<int> callback);
    void SetData();
    void OnClickGrid();
    void CancelClick();
    void ShowAnimation();
    void HideAnimation();

    int m_stage = 0;

private:
    void OnCreated() override;

    Ref<Node> imgSelect, objRing, objUnlockEffect, imgRedDot, imgLock;
    Ref<UIAchievementIcon> uiAchievementIcon;
    Ref<Button> btnStage;
    FIELDS(AchievementStageGrid, imgSelect, objRing, objUnlockEffect, imgRedDot, imgLock, uiAchievementIcon, btnStage)

    Action<int> m_callback;
    Shared<DataUserAchievement> m_record;
    Shared<ConfigAchievementNew> m_row;
    bool isShowRing = false;
};

/// The stages of one achievement: any can be read, the current one claimed, and a claim unlocks its stage before the
/// window moves on to the next.
class UIAchievementDetailWindow : public UIPopupWindow {
public:
    /// From this many stages the strip scrolls.
    static constexpr int ScrollingStages = 6;

    void ShowWindow(const Shared<DataUserAchievement>& record);
    void RefreshUI(int index);
    void OnClickIcon(int index);
    void OnClickClaim();
    /// The service paid the claim: the window waits under its cover for the reward window.
    void GetRewardBack();
    void ShowGetRewardAnim();
    int CurIndex() const { return curIndex; }
    /// Whether the strip of stages scrolls, and how far it is scrolled from its start.
    bool StripScrolls() const;
    float StripOffset() const;

private:
    void OnCreated() override;
    void BuildStrip();
    /// Few stages sit centred; from `ScrollingStages` on the strip scrolls and starts at the stage before the current.
    void PlaceStrip();
    void ScrollToSelection();
    void RefreshLook(int index);
    Routine RewardAnim();

    Ref<Label> txtName, txtDes, txtProgress, txtClaim;
    Ref<Slider> slider;
    Ref<ScrollView> stageScroll;
    Ref<Node> rewardGroup, rewardPanel, stageParent, btnClaimed, btnLocked, buttonGroup, objBurst, objCover;
    Ref<Button> btnClaim;
    Ref<UIAchievementIcon> bigIcon;
    Ref<AchievementStageGrid> stageTemplate;
    Ref<UIAchievementNewRewardItem> rewardTemplate;
    FIELDS(UIAchievementDetailWindow, txtName, txtDes, txtProgress, txtClaim, slider, stageScroll, rewardGroup,
           rewardPanel, stageParent, btnClaimed, btnLocked, buttonGroup, objBurst, objCover, btnClaim, bigIcon,
           stageTemplate, rewardTemplate)

    List<Ref<AchievementStageGrid>> m_stages;
    List<Ref<UIAchievementNewRewardItem>> m_rewards;
    Shared<DataUserAchievement> curAmData;
    Shared<ConfigAchievementNew> m_row;
    int achiStepCount = 0;
    int curIndex = 0;
};

} // namespace Zandrel
