#pragma once

#include "engine/canvas/KeptDrawing.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Renderer.h"

namespace Engine {

/// Draws the graphics on and below its node, parents before children, and finds what a touch hits.
///
/// A root canvas sizes, scales and places its node to fill the screen. With a camera it is drawn by that camera, whose
/// size it sets; without one it is an overlay above all cameras. Either way 100 of its units make a world unit.
/// A canvas inside another lifts its node out of the tree's order and out of the clips above it: it is drawn and hit by
/// its own sorting order.
class Canvas final : public Renderer {
public:
    static constexpr float UnitsPerWorldUnit = 100;

    Canvas();
    ~Canvas() override;

    /// The root canvas that a node is on; empty when there is none.
    static Ref<Canvas> Of(const Node& node);
    bool IsRoot() const { return &Root() == this; }

    /// The root's camera.
    Ref<Camera> GetCamera() const { return Root().m_camera; }
    void SetCamera(Ref<Camera> camera);
    /// A canvas in the world keeps the size and place it is given and is seen by its layer, like a sprite. Its camera,
    /// if it has one, only serves for touches and conversions.
    void SetInWorld(bool inWorld);
    /// When off, a nested canvas is like any other node.
    bool OverridesSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool overrides);

    /// With a match of 0 the canvas is as wide as the reference, with 1 as tall; in between it is a blend of the two.
    Vec2 ReferenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(Vec2 resolution);
    float Match() const { return m_match; }
    void SetMatch(float match);
    /// Screen units for each of the canvas's.
    float ScaleFactor() const;

    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    /// These find the node's canvas themselves. For a node on none, the screen is the world.
    static Vec2 ScreenToLocal(const Node& node, Vec2 screen);
    static Vec2 LocalToScreen(const Node& node, Vec2 local);
    static Rect ScreenRect(const Node& node);
    /// The rectangle around a node, and unless told otherwise its active descendants, in another node's own space.
    static Rect RelativeBounds(const Node& space, const Node& node, bool withDescendants = true);

    /// Whether the node paints a plain opaque rectangle over all that its root canvas's camera sees, so that what that
    /// camera draws before it cannot show. Only a plain panel counts, upright, unclipped, untinted and unfaded.
    static bool HidesView(const Node& node);
    /// Whether what the canvas drawing `node` paints of it comes before `later` in the same camera's picture, by the
    /// order of the tree or of the canvases. False when neither tells, as for two canvases of one sorting order.
    static bool DrawnBefore(const Node& node, const Node& later);

    /// The topmost node that takes a touch at this point of the screen, on any canvas; empty when there is none.
    static Ref<Node> HitTest(Vec2 screen);

    void Draw(DrawList& list) override;
    bool IsSeenBy(const Camera& camera) const override;
    bool IsOverlay() const override;
    Rect OverlayView() const override;

private:
    void OnCreated() override;
    void OnActivated() override { FitToScreen(); }
    void OnParentChanged() override;
    void OnLateFrame() override { FitToScreen(); }

    const Canvas& Root() const;
    /// False for one that the canvas around it draws.
    bool DrawsItself() const { return m_overrideSorting || IsRoot(); }
    bool CanBeTouched() const;
    Vec2 TargetSize() const;
    void FitToScreen();

    Ref<Camera> m_camera;
    bool m_inWorld = false;
    bool m_overrideSorting = true;
    Vec2 m_referenceResolution{1080, 1920};
    float m_match = 0;
    FIELDS(Canvas, m_camera, m_inWorld, m_overrideSorting, m_referenceResolution, m_match)

    bool m_fitted = false;
    /// The drawings of its still parts, from the last time it was drawn.
    KeptDrawing m_kept;
};

} // namespace Engine
