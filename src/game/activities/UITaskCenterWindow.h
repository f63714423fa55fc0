#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Toggle;
} // namespace Engine

namespace Zandrel {

class CardCollection;
class GameEventArgs;
class UITaskInfoWindow;
class UITweenerLine;

/// The task centre, the lobby's task tab: the task page and the achievement page, each behind its tab with a red
/// point. It refreshes once a second, which also turns the daily tasks over at the player's midnight.
class UITaskCenterWindow : public UIWindow {
public:
    void ShowWindow() { Show(); }
    void Show() override;
    void Hide() override;
    /// After sign-in, make-up and claim replies.
    void RefreshShow(bool anim);
    void OnClickTask();
    void OnClickAchievement();

    /// What the navigation slides aside as it opens.
    OptionalRef<Node> sidebarAnim;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
    /// An achievement's reward was claimed, or its progress moved: the achievement page follows while it is in front.
    void AchievementClaimEvent(Ref<Object> sender, const GameEventArgs& args);
    void AchievementUpdateProgress(Ref<Object> sender, const GameEventArgs& args);
    void Unsubscribe();
    void UpdateShow();
    /// The carousel brought page `index` to the front: 0 the tasks, any other the achievements.
    void OnTopChange(int index);

    /// The two tabs; the line glides to the mark of the page in front.
    Ref<Toggle> imgTaskToggle;
    Ref<Toggle> imgAchievementToggle;
    Ref<UITweenerLine> uITweenerLine;
    /// The two pages as sliding cards, the tasks first.
    Ref<CardCollection> cardCollection;
    Ref<Node> ToggleTaskRedPoint;
    Ref<Node> ToggleAchievementRedPoint;
    Ref<UITaskInfoWindow> uITaskInfoWindow;
    /// The achievements' own page comes with them.
    Ref<Node> uIAchievementNewWindow;
    FIELDS(UITaskCenterWindow, sidebarAnim, imgTaskToggle, imgAchievementToggle, uITweenerLine, cardCollection,
           ToggleTaskRedPoint, ToggleAchievementRedPoint, uITaskInfoWindow, uIAchievementNewWindow)

    bool m_bShowTask = true;
    float m_fDeltaTime = 0;
    /// Both pages have been filled once.
    bool m_bInit = false;
};

} // namespace Zandrel
