#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Animator;
class Group;
class Label;
} // namespace Engine

namespace Zandrel {

class GradientGrid;
struct GradientAward;
enum class EGiftSourceType;

/// The ladder: three packages in a column and the time left. The unlocked one is taken here, and the take is played
/// out: the stamp, the column fading, the base award, the chest, and the column back, moved on by one package when
/// the view has to. Nothing else can be tapped during a take, nor does the back key close it.
class UIGradientPackageWindow : public UIWindow {
public:
    static constexpr float m_ShowDelay = 0.1f;
    /// The pitch of the column: one cell and the gap under it.
    static constexpr float CellPitch = 552;

    void ShowWindow(EGiftSourceType giftSource);
    void Show() override;
    void HandleEscape() override;
    /// The cycle was renewed: the time and the column start again.
    void OnGetInfo();
    void OnBought(const GradientAward& award);
    bool IsTaking() const;
    const List<Ref<GradientGrid>>& Grids() const { return gradientGrids; }
    /// What the countdown shows.
    int ShownLeftTime() const { return m_LeftTime; }

protected:
    void OnCreated() override;
    void OnClickClose() override;

private:
    void Bind();
    void StartRoutines();
    Routine Countdown();
    Routine Init();
    Routine Bought(GradientAward award);
    void CheckBoxTween(const std::string& boxAward, float delay);
    Routine OpenBox(std::string boxAward, float delay);
    Routine RefreshOpenTween(bool move, float delay);
    Routine LoadGridTween(float delay);
    Ref<GradientGrid> AddGrid(int packageId);
    void RefreshGrids();
    void OnStartPayPackage();
    void ShowEff();
    void HideLinks();
    void ShowLinks();

    Ref<Node> mask, mask2, eff, gridGroup;
    Ref<Group> root;
    Ref<Animator> showAnimation;
    Ref<Label> leftTime;
    Ref<GradientGrid> gradientGrid;
    FIELDS(UIGradientPackageWindow, mask, mask2, eff, gridGroup, root, showAnimation, leftTime, gradientGrid)

    List<Ref<GradientGrid>> gradientGrids;
    int m_LeftTime = 0;
    RoutineHandle m_countdown, m_build;
    EGiftSourceType m_giftSource{};
};

} // namespace Zandrel
