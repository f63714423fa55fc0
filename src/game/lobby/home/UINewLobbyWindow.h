#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Group;
class ScrollView;
} // namespace Engine

namespace Zandrel {

class BaseMoudle;
class UINewBookCaseWindow;

/// The home page, the lobby's first tab: the modules that the tables choose for the player, the search and category
/// buttons, and the collect effect that flies a reward to an icon. Each frame it asks for fresh lobby data when the
/// home page model says that it is due.
class UINewLobbyWindow : public UIWindow {
public:
    /// Nothing clears it: while false, becoming visible skips the modules' slide-in.
    static inline bool needUIAnim = true;

    void Show() override;
    void Hide() override;
    /// Builds the page anew, after fresh lobby data.
    void ForceRefresh();
    void RefreshTopBanner();
    void EnableTopBanner();
    void DisableTopBanner();
    void ResetScroll();
    bool IsBookCaseScorlling() const;
    Ref<Node> GetSearchBtn() const { return searchGo; }
    /// The column of floating activity icons; empty in a layout without one.
    Ref<Node> GetFloatPanel() const { return uILobbyBookCaseFloatPanel; }
    /// Where the page keeps its activities, in the world.
    Vec3 ActivityIconPosition() const { return actPos->Position(); }
    void OnClickSearchWindow();
    /// Flies the effect from a point of the page to the target, then calls back; a hidden page cuts it short.
    void ShowCollectEffect(Vec3 start, const Ref<Node>& target, Action<> callback);
    /// The page's opacity, which full-screen pages over it take away while they are shown.
    void SetAlpha(float alpha);
    const List<Ref<BaseMoudle>>& Moudles() const;
    bool IsEffectRunning() const { return m_effect.IsRunning(); }

    Ref<Group> canvasGroup;
    Ref<Node> searchGo, categoryGo, actPos;
    OptionalRef<Node> sidebarAnim;
    Ref<Node> objEff, objEffStart, objEffTrailRoot, objEffTrail, objEffTrail2, objEffExpode;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void StopEffect();
    Routine CollectEffect(Vec3 start, Vec3 end, Action<> callback);

    Ref<UINewBookCaseWindow> newCaseWindow;
    OptionalRef<Node> uILobbyBookCaseFloatPanel;
    FIELDS(UINewLobbyWindow, canvasGroup, searchGo, categoryGo, actPos, sidebarAnim, objEff, objEffStart,
           objEffTrailRoot, objEffTrail, objEffTrail2, objEffExpode, newCaseWindow, uILobbyBookCaseFloatPanel)

    RoutineHandle m_effect;
    Vec3 effStartPos{}, effMidPos{}, effEndPos{};
};

} // namespace Zandrel
