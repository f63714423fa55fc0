#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
class Particles;
class SkeletonGraphic;
} // namespace Engine

namespace Zandrel {

struct ConfigLimitTask;
struct LimitTask;
class UILimitTaskWindow;

/// The body of the limit task's pop-up: the chest, what is left to do and the time left.
class UILimitTaskTriggerPanel : public Component {
public:
    void SetPanel(const Shared<LimitTask>& task, const Ref<UILimitTaskWindow>& window);
    /// Shows the seconds left as hours, minutes and seconds.
    void UpdateTime(int seconds);
    /// Hides the pop-up; the task counts as seen on this device from then on.
    void OnClickAwsome();
    /// Fades the chest and its sparkle in or out.
    void FadeTo(float alpha, float seconds);

private:
    Ref<Particles> objParticleEffet;
    Ref<Label> txtDesc, txtTime;
    Ref<SkeletonGraphic> spine;
    FIELDS(UILimitTaskTriggerPanel, objParticleEffet, txtDesc, txtTime, spine)

    Shared<LimitTask> m_task;
    Shared<ConfigLimitTask> m_taskConfig;
    Ref<UILimitTaskWindow> m_taskWindow;
};

} // namespace Zandrel
