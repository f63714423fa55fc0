#pragma once

#include "engine/canvas/TouchArea.h"
#include "engine/canvas/pointer/PointerEvent.h"

namespace Engine {

/// What happens at the ends of the content: nothing, a spring, or a wall.
enum class EScrollMovement { Unrestricted, Elastic, Clamped };
ENUM_NAMES(EScrollMovement, Unrestricted, Elastic, Clamped)

/// Moves its content by drags, inertia and the wheel.
///
/// By default the content is the first child and the viewport, which it clips, is the content's parent. Content that
/// has not been placed is hung from the top (or left) edge and stretched across, so a bare `Column` is all it takes.
/// The content's position may be written at any time, and a drag may be begun again in the middle of a gesture.
/// A subclass that overrides a hook or handler calls the one here for the usual behaviour.
class ScrollView : public TouchArea, public IBeginDrag, public IDrag, public IEndDrag, public IScroll {
public:
    /// With the normalised position, late in each frame in which the content moved or a size changed.
    Signal<Vec2> onValueChanged;
    /// After the view's own handling.
    Signal<const PointerEvent&> onBeginDrag, onEndDrag;

    Ref<Node> Content() const;
    void SetContent(Ref<Node> content);
    Ref<Node> Viewport() const;

    /// A view scrolls vertically unless told that it is horizontal; set both flags for both.
    bool IsHorizontal() const { return m_horizontal; }
    bool IsVertical() const { return m_vertical.value_or(!m_horizontal); }
    void SetHorizontal(bool scrolls) { m_horizontal = scrolls; }
    void SetVertical(bool scrolls) { m_vertical = scrolls; }
    EScrollMovement Movement() const { return m_movement; }
    void SetMovement(EScrollMovement movement) { m_movement = movement; }
    void SetInertia(bool inertia) { m_inertia = inertia; }

    /// 0 at the left or the bottom, 1 at the right or the top, and beyond these while pulled past an end.
    /// Pending layout is done first. Writing it stops the movement along that axis.
    Vec2 NormalizedPosition() const { return {NormalizedAlong(0), NormalizedAlong(1)}; }
    void SetNormalizedPosition(Vec2 position);
    float HorizontalPosition() const { return NormalizedAlong(0); }
    void SetHorizontalPosition(float position) { SetNormalizedAlong(0, position); }
    float VerticalPosition() const { return NormalizedAlong(1); }
    void SetVerticalPosition(float position) { SetNormalizedAlong(1, position); }
    /// Moves no further than it takes to show a node of the content.
    void Reveal(const Ref<Node>& node, float margin = 0);
    /// By how much the content is larger than the viewport; never negative.
    Vec2 HiddenSize() const;

    /// Canvas units a second.
    Vec2 Velocity() const { return m_velocity; }
    void SetVelocity(Vec2 velocity) { m_velocity = velocity; }
    void StopMovement();
    bool IsDragging() const { return m_dragging; }

    void OnDragPossible(const PointerEvent& event) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    /// The frames that measured the content, as opposed to those that found it as still as it was left.
    int MeasuredFrames() const { return m_measuredFrames; }

protected:
    /// False until the content has been named or found.
    bool HasContent() const { return bool(m_content); }

    void OnCreated() override;
    void OnDeactivated() override;
    void OnChildrenChanged() override;
    void OnLateFrame() override;

private:
    bool Scrolls(int axis) const { return axis == 0 ? IsHorizontal() : IsVertical(); }
    void AdoptContent();
    /// In the viewport's space, and grown to at least its size.
    Rect ContentBounds() const;
    /// How far the content would be past its limits after this move.
    Vec2 Overshoot(Vec2 move = {}) const;
    float NormalizedAlong(int axis) const;
    void SetNormalizedAlong(int axis, float position);
    void MoveBy(Vec2 move);
    void GrabAt(Vec2 pointer);
    void TrackVelocity(float seconds);
    void Coast(float seconds);
    float CoastAlong(int axis, float overshoot, float seconds);
    void TurnWheel(float seconds);
    void ReportChange();
    /// What a frame at rest depends on.
    struct Rest {
        const Node *content = nullptr, *viewport = nullptr;
        Affine contentWorld, viewportWorld;
        Rect contentRect, viewRect;
        EScrollMovement movement = EScrollMovement::Elastic;
        bool horizontal = false, vertical = false;
        bool operator==(const Rest&) const = default;
    };
    Rest CurrentRest() const;

    Ref<Node> m_content, m_viewport;
    bool m_horizontal = false;
    std::optional<bool> m_vertical;
    EScrollMovement m_movement = EScrollMovement::Elastic;
    /// Roughly the seconds that the spring takes.
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    /// The share of the speed that is left after a second.
    float m_deceleration = 0.135f;
    /// Canvas units for each notch.
    float m_wheelStep = 160;
    FIELDS(ScrollView, m_content, m_viewport, m_horizontal, m_vertical, m_movement, m_elasticity, m_inertia,
           m_deceleration, m_wheelStep)

    bool m_dragging = false;
    /// False for a drag that code makes up.
    bool m_heldByPointer = false;
    Vec2 m_velocity;
    /// What the wheel has asked for and is still to be moved.
    Vec2 m_wheelLeft;
    /// In the viewport's space.
    Vec2 m_pointer;
    /// Where the content would be if nothing held it back at the ends, and where the drag last put it.
    Vec2 m_pulledTo, m_draggedTo;
    Vec2 m_draggedThisFrame;
    Rect m_reportedContent, m_reportedView;
    /// Set when a frame ended with the content still and within its limits: until something in it changes, the
    /// frames after it have nothing to move or report.
    std::optional<Rest> m_restingAt;
    int m_measuredFrames = 0;
};

} // namespace Engine
