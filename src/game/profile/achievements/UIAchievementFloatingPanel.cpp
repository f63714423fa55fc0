/*
 * Queues finished achievements and shows them one at a time as a fading notice. The logic's event
 * feeds AddFinishedAchievement, which starts the ShowAchievements routine unless one is running;
 * that routine empties the queue, and the fades start and stop the particle effect as they
 * complete.
 */
#include "game/profile/achievements/UIAchievementFloatingPanel.h"

#include "engine/canvas/Group.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/particles/Particles.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/tasks/ConfigAchievementNew.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/records/social/AchievementRecords.h"
#include "game/profile/AchievementLogic.h"
#include "game/profile/achievements/UIAchievementIcon.h"

namespace Zandrel {

REGISTER_COMPONENT(UIAchievementFloatingPanel)

void UIAchievementFloatingPanel::OnCreated() {
    shield->SetAlpha(0);
    effect->Stop();
    LogicMgr::Get()->m_AchievementLogic->OnAchievementFinished.Add(this,
                                                                   &UIAchievementFloatingPanel::AddFinishedAchievement);
}

void UIAchievementFloatingPanel::OnDestroyed() {
    if (const auto logics = LogicMgr::Get())
        logics->m_AchievementLogic->OnAchievementFinished.Remove(
            {this, &UIAchievementFloatingPanel::AddFinishedAchievement});
}

void UIAchievementFloatingPanel::AddFinishedAchievement(const DataUserAchievement& record) {
    m_queue.push_back(record);
    // A running routine picks up the new entry on its next pass; a second one would fade the same
    // panel at the same time.
    if (!m_showing.IsRunning()) m_showing = StartRoutine(ShowAchievements());
}

Routine UIAchievementFloatingPanel::ShowAchievements() {
    while (!m_queue.empty()) {
        GetNode()->SetActive(true);
        // Copied out before the erase, which would leave a reference to the front entry dangling.
        const DataUserAchievement record = m_queue.front();
        m_queue.erase(m_queue.begin());
        if (const auto row = Config::Get()->achievement_new->GetAchievment(record.id)) {
            uiAchievementIcon->LoadAchievementIcon(row->GetIconPath(record.step, true));
            txtName->SetLiteralText(TryText(row->GetName()));
        }
        shield->SetAlpha(0);
        Tweens::Fade(shield, 1, FadeInSeconds).OnComplete({this, &UIAchievementFloatingPanel::ShowEffect});
        // The wait counts from the start of the fade-in, so the notice stands at full strength for
        // about 4.75 of the 5 seconds.
        co_await Seconds(StaySeconds);
        Tweens::Fade(shield, 0, FadeOutSeconds).OnComplete({this, &UIAchievementFloatingPanel::HideEffect});
        // The gap has to outlast the 0.15 second fade-out, or the next notice would start while
        // this one is still fading. Each notice takes about 6 seconds in all.
        co_await Seconds(GapSeconds);
    }
}

void UIAchievementFloatingPanel::ShowEffect() {
    effect->GetNode()->SetActive(true);
    effect->Play();
}

void UIAchievementFloatingPanel::HideEffect() {
    effect->Stop();
    effect->GetNode()->SetActive(false);
}

} // namespace Zandrel
