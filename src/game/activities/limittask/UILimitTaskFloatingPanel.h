#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
}

namespace Zandrel {

struct ConfigLimitTask;
struct LimitTask;

/// The running limit task's countdown, floating over a story's details.
class UILimitTaskFloatingPanel : public Component {
public:
    void SetPanel(const Shared<LimitTask>& task);

protected:
    void OnFrame() override;

private:
    Ref<Label> txtTime;
    FIELDS(UILimitTaskFloatingPanel, txtTime)

    Shared<LimitTask> curLimitTask;
    Shared<ConfigLimitTask> configLimitTask;
};

} // namespace Zandrel
