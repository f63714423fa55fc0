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

class UIPropIcon;
struct ConfigDailyTask;

/// The reward of a daily task's next step; a VIP sees it doubled.
class UIDailyTaskRewardItem : public Component {
public:
    /// A prop id and a count.
    void InitShow(const List<int>& reward);

private:
    Ref<UIPropIcon> imgIcon;
    Ref<Label> txtCount;
    FIELDS(UIDailyTaskRewardItem, imgIcon, txtCount)
};

/// One row of the daily tasks: its text, progress, next reward and button. A tap claims what is due, through the VIP
/// or video offer first where they apply, or goes where the task is done.
class UIDailyTaskItem : public Component {
public:
    /// The task's state is read from `TaskCenterLogic::GetDailyTask` at every call.
    void RefreshShow(const Shared<ConfigDailyTask>& configDailyTask, int index, bool isLast);
    void RefreshReward();
    /// Each second: the button follows the task's state.
    void UpdateShow();
    bool IsComplete() const;
    bool IsClaimable() const;
    void OnClickButton();
    /// Shows the task's picture once its file has arrived; a file that is missing leaves the plain mark.
    void OnImageLoaded();
    /// How long the row waits before it fades in at a refresh: the first none, each later one a little longer.
    float EntryDelay() const { return delay; }

private:
    void OnCreated() override;
    void LoadIcon();
    void PlayEntry(int index);

    Ref<Group> canvasGroup;
    Ref<Node> imgProgressBottom;
    Ref<Panel> imgProgress;
    Ref<UIDailyTaskRewardItem> uiDailyTaskRewardItem;
    Ref<Image> imgIcon;
    Ref<Label> txtDes;
    Ref<Label> txtProgress;
    Ref<Button> btnClaim;
    Ref<Panel> imgBtnBottom;
    Ref<Label> txtButton;
    Ref<Node> imgClaim;
    Ref<Node> imgLine;
    FIELDS(UIDailyTaskItem, canvasGroup, imgProgressBottom, imgProgress, uiDailyTaskRewardItem, imgIcon, txtDes,
           txtProgress, btnClaim, imgBtnBottom, txtButton, imgClaim, imgLine)

    Shared<ConfigDailyTask> m_ConfigDailyTask;
    /// The picture asked for last: an earlier one that arrives after it is not shown.
    std::string iconPath;
    float delay = 0;
    int currentStep = 0;
};

/// The day's tasks, claimable ones first, with the time left until they start again.
class UIDailyTaskPanel : public Component {
public:
    void RefreshShow();
    void UpdatePanel();
    /// Clears the tasks at the second the player's day turns.
    void RefreshTime();

private:
    Ref<Label> txtExpireTime;
    Ref<Label> txtTime;
    Ref<Node> content;
    Ref<Node> uIDailyTaskItem;
    Ref<Node> imgVip;
    FIELDS(UIDailyTaskPanel, txtExpireTime, txtTime, content, uIDailyTaskItem, imgVip)

    List<Ref<UIDailyTaskItem>> m_Items;
};

} // namespace Zandrel
