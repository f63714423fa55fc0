#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Group;
class Image;
class Label;
class Panel;
} // namespace Engine

namespace Zandrel {

class UIAchievementIcon;
class UIPropIcon;
struct DataUserAchievement;
class GameEventArgs;

/// One prop of a stage's reward, with its count.
class UIAchievementNewRewardItem : public Component {
public:
    void RefreshShow(const List<int>& entry);

private:
    Ref<UIPropIcon> propIcon;
    Ref<Label> txtCount;
    FIELDS(UIAchievementNewRewardItem, propIcon, txtCount)
};

/// One achievement of the task centre: its stage, progress and reward, and a claim once the stage is reached. A tap
/// elsewhere on the row opens its stages.
class UIAchievementNewItem : public Component {
public:
    static constexpr float OneRewardButtonY = -53.5f, RewardsButtonY = -75.7f, CompleteAlpha = 0.4f;

    void RefreshShow(const Shared<DataUserAchievement>& record);
    void OnClickItem();
    void OnClickButton();

private:
    void OnCreated() override;

    Ref<Label> txtName, txtDes, txtProgress, txtButton;
    Ref<UIAchievementIcon> uiAchievementIcon;
    Ref<Image> imgProgressBottom;
    Ref<Panel> imgProgress, imgBtnBottom;
    Ref<Node> rewardPanel, imgClaim;
    Ref<UIAchievementNewRewardItem> rewardItem;
    Ref<Button> btnClaim, btnItem;
    Ref<Group> canvasGroup;
    FIELDS(UIAchievementNewItem, txtName, txtDes, txtProgress, txtButton, uiAchievementIcon, imgProgressBottom,
           imgProgress, imgBtnBottom, rewardPanel, imgClaim, rewardItem, btnClaim, btnItem, canvasGroup)

    Shared<DataUserAchievement> m_data;
    List<Ref<UIAchievementNewRewardItem>> m_rewards;
};

/// The achievement page of the task centre: every achievement, those with a stage to claim first, then those still
/// running, then those complete. Redrawn as progress comes and as stages are claimed.
class UIAchievementNewWindow : public Component {
public:
    /// Claimable first, then not complete, then by id.
    static List<Shared<DataUserAchievement>> Sorted(List<Shared<DataUserAchievement>> records);

    void Show();
    void RefreshShow();

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnAchievementEvent(Ref<Object> sender, const GameEventArgs& args);

    Ref<Node> content;
    Ref<UIAchievementNewItem> itemTemplate;
    FIELDS(UIAchievementNewWindow, content, itemTemplate)

    List<Ref<UIAchievementNewItem>> m_items;
};

} // namespace Zandrel
