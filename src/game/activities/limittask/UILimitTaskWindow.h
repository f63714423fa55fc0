#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Group;
}

namespace Zandrel {

struct ConfigLimitTask;
struct LimitTask;
class UILimitTaskTriggerPanel;

/// The limit task that has begun: what is left to do, the time left, and the chest it pays. Seen for the first time
/// on this device it flies away to the home page's icon as it closes.
class UILimitTaskWindow : public UIPopupWindow {
public:
    static constexpr int limit_task_trigger = 7001;
    static constexpr float FlySeconds = 0.5f, FlyScale = 0.1f, FlyAlpha = 0.4f;
    static constexpr float ShrinkSeconds = 0.07f, VanishSeconds = 0.1f;

    /// `hideCB` runs once when the window closes, whichever way.
    void ShowWindow(const Shared<LimitTask>& limitTask, Action<> hideCB);
    void Hide() override;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void SetUpTriggerPanel();
    /// Shrinks the pop-up onto the home page's limit-task icon, then hides it.
    void FlyAway();
    void PlainHide();
    /// Where the pop-up flies to, in the world; none without a visible home page.
    std::optional<Vec3> FlyTarget() const;

    Ref<UILimitTaskTriggerPanel> trigerPanel;
    Ref<Node> panelMain, eff;
    Ref<Button> btnAwsome;
    FIELDS(UILimitTaskWindow, trigerPanel, panelMain, eff, btnAwsome)

    Ref<Group> canvasMain;
    Shared<LimitTask> m_task;
    Shared<ConfigLimitTask> m_taskConfig;
    Action<> hideCallBack;
    Vec3 m_restingPosition;
    bool m_flying = false;
};

} // namespace Zandrel
