/*
 * Shows the current limit task's countdown and fades it in or out together with its particles.
 * SetPanel gives it the task, and from then on each frame asks the limit task logic for the time
 * left.
 */
#include "game/activities/limittask/UILimitTaskFloatingPanel.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/particles/Particles.h"
#include "game/activities/limittask/UILimitTaskLogic.h"
#include "game/config/Config.h"
#include "game/config/tasks/ConfigLimitTask.h"
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/UserFeatureRecords.h"

namespace Zandrel {

REGISTER_COMPONENT(UILimitTaskFloatingPanel)

Ref<Group> UILimitTaskFloatingPanel::Canvas() {
    // The panel starts hidden, so it may be asked before its own hooks have run.
    if (!canvas) canvas = OwnNode().GetOrAdd<Group>();
    return canvas;
}

void UILimitTaskFloatingPanel::SetPanel(const Shared<LimitTask>& task) {
    // A fade still running would go on changing the opacity set on the next line.
    Tweens::Kill(Canvas());
    Canvas()->SetAlpha(1);
    curLimitTask = task;
    configLimitTask = task ? Config::Get()->limit_time_task->Find(task->id) : nullptr;
    // Writes the time at once instead of leaving the former text until the next frame.
    OnFrame();
}

void UILimitTaskFloatingPanel::ShowAnim() {
    Tweens::Fade(Canvas(), 1, FadeSeconds);
    Tweens::Fade(particleObj, 1, FadeSeconds);
}

void UILimitTaskFloatingPanel::HideAnim() {
    Tweens::Kill(Canvas());
    Tweens::Kill(particleObj);
    Canvas()->SetAlpha(0);
    particleObj->SetAlpha(0);
}

void UILimitTaskFloatingPanel::OnFrame() {
    const auto tasks = LogicMgr::Get()->m_LimitedTaskLogic;
    if (!curLimitTask || !tasks) return;
    // An empty text means no time is left or no row was found; the label then keeps what it last
    // showed.
    if (const std::string left = tasks->TimeLeftText(*curLimitTask); !left.empty()) txtTime->SetLiteralText(left);
}

} // namespace Zandrel
