#pragma once

#include "engine/canvas/layout/Layout.h"

namespace Engine {

enum class EFit { None, Width, Height, Both };
ENUM_NAMES(EFit, None, Width, Height, Both)

/// Gives its node the size that the content prefers, whatever size it was given and even inside a group.
class Fitter : public LayoutComponent {
public:
    EFit Fit() const { return m_fit; }
    void SetFit(EFit fit) { Change(m_fit, fit); }
    bool Fits(int axis) const { return m_fit == EFit::Both || m_fit == (axis == 0 ? EFit::Width : EFit::Height); }

    void FitSelf(int axis) override;

private:
    EFit m_fit = EFit::Both;
    FIELDS(Fitter, m_fit)
};

enum class EAspectMode { HeightFromWidth, WidthFromHeight, FitInParent, CoverParent };
ENUM_NAMES(EAspectMode, HeightFromWidth, WidthFromHeight, FitInParent, CoverParent)

/// Keeps its node's width and height in a ratio. The two modes that follow the parent are for nodes outside groups.
class AspectFitter : public LayoutComponent, public ILayoutSource {
public:
    /// Width over height.
    float Aspect() const { return m_aspect; }
    void SetAspect(float aspect) { Change(m_aspect, aspect); }
    void SetMode(EAspectMode mode) { Change(m_aspectMode, mode); }

    SizeHint Measure(int axis) override;
    ELayoutRank LayoutRank() const override { return ELayoutRank::Fitter; }
    void FitSelf(int axis) override;

private:
    void FitToParent();

    float m_aspect = 1;
    EAspectMode m_aspectMode = EAspectMode::HeightFromWidth;
    FIELDS(AspectFitter, m_aspect, m_aspectMode)
};

/// Scales its node down, never up, so that it stays inside its parent with `m_margin` to spare on each side: a box
/// whose content may be taller than a short screen shrinks as a whole instead of running off its edges.
class ShrinkToParent : public Component {
public:
    void SetMargin(Vec2 margin);

private:
    void OnActivated() override { Apply(); }
    void OnRectChanged() override { Apply(); }
    void OnParentChanged() override { Apply(); }
    void Apply();
    friend class ShrinkingChildren;

    Vec2 m_margin;
    FIELDS(ShrinkToParent, m_margin)
};

} // namespace Engine
