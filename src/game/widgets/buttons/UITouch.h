#pragma once

#include "engine/canvas/TouchArea.h"
#include "engine/canvas/pointer/PointerEvent.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

enum class MoveDirection { Left, Up, Right, Down, None };
ENUM_NAMES(MoveDirection, Left, Up, Right, Down, None)

/// Takes every press and drag in its rectangle, whether or not it has a callback for it.
class UITouch : public TouchArea,
                public IPointerClick,
                public IPointerDown,
                public IPointerUp,
                public IBeginDrag,
                public IDrag,
                public IEndDrag {
public:
    /// The opposite of the way the finger went, as when a page is pushed aside. Sideways wins.
    MoveDirection OnCheckMove(Vec2 start, Vec2 end) const;

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Action<const PointerEvent&> OnPointerClickCallBack, OnPointerDownCallBack, OnPointerUpCallBack;
    Action<const PointerEvent&> OnBeginDragCallBack, OnDragCallBack, OnEndDragCallBack;
    /// After a drag that went beyond one of the limits.
    Action<MoveDirection> OnDragMoveCallBack;
    float m_fDragLimitX = 30, m_fDragLimitY = 30;
    FIELDS(UITouch, m_fDragLimitX, m_fDragLimitY)

private:
    Vec2 m_StartPoint;
};

} // namespace Zandrel
