#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Group;
class Label;
class Particles;
} // namespace Engine

namespace Zandrel {

class UIAchievementIcon;
struct DataUserAchievement;

/// The notice of achievements whose next stage has just been reached, over the reading screen: one after another, each
/// fading in with a burst, staying a while and fading out.
class UIAchievementFloatingPanel : public Component {
public:
    static constexpr float FadeInSeconds = 0.25f, StaySeconds = 5, FadeOutSeconds = 0.15f, GapSeconds = 1;

    void AddFinishedAchievement(const DataUserAchievement& record);
    void ShowEffect();
    void HideEffect();
    int Queued() const { return m_queue.Count(); }

private:
    void OnCreated() override;
    void OnDestroyed() override;
    Routine ShowAchievements();

    Ref<Group> shield;
    Ref<UIAchievementIcon> uiAchievementIcon;
    Ref<Label> txtName;
    Ref<Particles> effect;
    FIELDS(UIAchievementFloatingPanel, shield, uiAchievementIcon, txtName, effect)

    List<DataUserAchievement> m_queue;
    RoutineHandle m_showing;
};

} // namespace Zandrel
