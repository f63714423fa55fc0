#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
}

namespace Zandrel {

struct ConfigLimitTask;
struct LimitTask;

/// The limit task that has just begun: what is left to do, the time left, and the box it pays.
class UILimitTaskWindow : public UIPopupWindow {
public:
    /// `hideCB` runs once when the window closes, whichever way.
    void ShowWindow(const Shared<LimitTask>& limitTask, Action<> hideCB);
    void Hide() override;
    void OnClickAwsome();

    static constexpr int PopupId = 7001;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void SetPanel();

    Ref<Label> txtDesc, txtTime;
    Ref<Button> btnAwsome;
    FIELDS(UILimitTaskWindow, txtDesc, txtTime, btnAwsome)

    Shared<LimitTask> m_task;
    Shared<ConfigLimitTask> m_taskConfig;
    Action<> hideCallBack;
};

} // namespace Zandrel
