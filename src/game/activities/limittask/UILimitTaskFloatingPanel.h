#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Group;
class Label;
class Particles;
} // namespace Engine

namespace Zandrel {

struct ConfigLimitTask;
struct LimitTask;

/// The running limit task's countdown, floating over a story's details.
class UILimitTaskFloatingPanel : public Component {
public:
    static constexpr float FadeSeconds = 0.5f;

    /// Shows the task opaque and counts it down.
    void SetPanel(const Shared<LimitTask>& task);
    /// Fades the panel and its sparkle in.
    void ShowAnim();
    /// Makes the panel and its sparkle transparent at once.
    void HideAnim();

protected:
    void OnFrame() override;

private:
    Ref<Label> txtTime;
    Ref<Particles> particleObj;
    FIELDS(UILimitTaskFloatingPanel, txtTime, particleObj)

    Ref<Group> Canvas();

    /// The panel's own opacity.
    Ref<Group> canvas;
    Shared<LimitTask> curLimitTask;
    Shared<ConfigLimitTask> configLimitTask;
};

} // namespace Zandrel
