#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Group;
class Label;
class SkeletonGraphic;
class Slider;
} // namespace Engine

namespace Zandrel {

class MoneyGrid;
class UIBookActivityFloatWindow;
struct ConfigOnlineTime;

/// The online-time clock beside the reader's offer float, which the player may drag up and down. It rests half
/// tucked away and dimmed, slides in when tapped, and claims a reached step by itself, flying the reward out.
class UIAccumOnlineTimePanel : public Component {
public:
    /// Where `objPanel` stands out and at rest, from the float's own place.
    static constexpr float ShownX = 1, RestX = 100;
    static constexpr float RestAlpha = 0.6f;
    static constexpr float RiseHeight = 215;

    /// Shows the next step's progress, at rest.
    void SetPanel();
    void SetNextStepInfo();
    void RefreshProgress();
    /// Slides the panel in; `needHide` slides it out again `delayTime` seconds after it arrived.
    void ShowPanel(Action<> OnShowComplete, bool needHide);
    /// Tucks the panel away after `waitTime` seconds.
    void HidePanel(float waitTime);
    void StopAllTweens();
    void OnClickClock();
    /// The step `curStateId` has been granted with no reward window to show it: the clock shows and credits it.
    void OnGetReward();
    /// Fills the reward cells; false when the step has no row.
    bool SetReward();
    void AddReward(const std::string& rewardStr);

    Ref<Group> progressCanvas;
    Ref<Node> objPanel;
    Ref<Label> txtProgress;
    Ref<Slider> onlineTimeSlider;
    float moveTime = 1;
    float delayTime = 5;
    float rewardTweenTime = 1;
    float intervalTime = 0.5f;
    Ref<SkeletonGraphic> spine;
    Ref<MoneyGrid> rewardGrid;
    Ref<Node> rewardGroups;
    Ref<Button> btnClock;
    FIELDS(UIAccumOnlineTimePanel, progressCanvas, objPanel, txtProgress, onlineTimeSlider, moveTime, delayTime,
           rewardTweenTime, intervalTime, spine, rewardGrid, rewardGroups, btnClock)

    /// Off while the panel is moving by itself.
    bool canDrag = false;
    int curStateId = 0;
    Shared<ConfigOnlineTime> m_configOnlineTime;
    bool m_isShow = false;
    bool autoGetRewarding = false;

protected:
    void OnCreated() override;

private:
    void OnFrame() override;
    Routine ShowRewardAnim(int cells);
    /// Seconds of the steps before `curStateId`.
    int StepStart() const;
    bool OwnerDragging() const;

    List<Ref<MoneyGrid>> moneyGrids;
};

} // namespace Zandrel
