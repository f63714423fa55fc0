/*
 * Fills the body of the limit task's pop-up and works its one button. The window calls SetPanel
 * first, which keeps the task and its table row and starts the chest's animation; after that it
 * sends the remaining seconds through UpdateTime on its frames. A tap goes back to the window,
 * which picks how to close.
 */
#include "game/activities/limittask/UILimitTaskTriggerPanel.h"

#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/particles/Particles.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "game/activities/limittask/UILimitTaskWindow.h"
#include "game/config/Config.h"
#include "game/config/tasks/ConfigLimitTask.h"
#include "game/events/CountedText.h"
#include "game/kernel/util/UtilString.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/UserFeatureRecords.h"

namespace Zandrel {

REGISTER_COMPONENT(UILimitTaskTriggerPanel)

void UILimitTaskTriggerPanel::SetPanel(const Shared<LimitTask>& task, const Ref<UILimitTaskWindow>& window) {
    m_task = task;
    m_taskConfig = task ? Config::Get()->limit_time_task->Find(task->id) : nullptr;
    m_taskWindow = window;
    if (m_taskConfig) {
        // With a finishNumber of 5 and a finishPr of 3, left is 2; the number picks the singular
        // or plural key and is also passed as the text's value.
        const int left = m_taskConfig->finishNumber - m_task->finishPr;
        const std::string& key = m_taskConfig->taskDesc;
        txtDesc->SetText(CountedKey(key + "_singular", key + "_plural", left), left);
    } else {
        txtDesc->SetLiteralText("");
    }
    spine->Play("baoxiang_awsome_enter");
    spine->Tracks().Queue(0, "baoxiang_awsome_idle", true);
}

void UILimitTaskTriggerPanel::UpdateTime(int seconds) {
    constexpr int HourDigits = 1;
    txtTime->SetLiteralText(UtilString::ConvertSeconds2(seconds, HourDigits));
}

void UILimitTaskTriggerPanel::OnClickAwsome() {
    if (m_taskWindow) m_taskWindow->Hide();
    // Hide has to run before the flag is stored: the window reads the same flag to choose between
    // flying away and closing plainly, so storing it first would drop the flight on the first
    // showing.
    if (ISavedPrefs::GetInt(ISavedPrefs::FirstTriggerLimitTask, 0, true) == 0)
        ISavedPrefs::SetInt(ISavedPrefs::FirstTriggerLimitTask, 1, true);
}

void UILimitTaskTriggerPanel::FadeTo(float alpha, float seconds) {
    Tweens::Kill(spine);
    Tweens::Kill(objParticleEffet);
    Tweens::Tint(spine, Color::White().WithAlpha(alpha), seconds);
    Tweens::Fade(objParticleEffet, alpha, seconds);
}

} // namespace Zandrel
