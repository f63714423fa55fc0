#pragma once

#include "engine/canvas/TouchArea.h"
#include "engine/canvas/pointer/PointerEvent.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Moves a node with the finger.
class DragTool : public TouchArea, public IBeginDrag, public IDrag, public IEndDrag {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    bool m_bIsDragging = false;

protected:
    void OnStarted() override;
    /// Takes the size of the canvas.
    virtual void InitRate();
    /// For a node whose local origin is the middle of the screen.
    virtual void RestrictMoveInWindow(const Ref<Node>& node);

    /// By default its own node.
    OptionalRef<Node> touchSceneNode;
    /// Keeps it on the screen, by these margins: left, right, bottom, top.
    bool m_bIsLimit = false;
    Vec4 movePos;
    FIELDS(DragTool, touchSceneNode, m_bIsLimit, movePos)

    Vec2 offsetPos;
    float m_fRectWidth = 0, m_fRectHeight = 0;

private:
    std::optional<Vec2> WorldPointOf(const PointerEvent& event) const;
};

} // namespace Zandrel
