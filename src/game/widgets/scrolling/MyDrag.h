#pragma once

#include "engine/canvas/pointer/PointerEvent.h"
#include "game/kernel/Prelude.h"

namespace Engine {
class Graphic;
} // namespace Engine

namespace Zandrel {

/// A floating button that follows the finger, and is grey meanwhile. Let go, it looks as it did before.
class MyDrag : public Component,
               public IBeginDrag,
               public IDrag,
               public IEndDrag,
               public IPointerUp,
               public IPointerExit {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    bool m_bIsDragging = false;

private:
    static constexpr Vec3 imgNormalScale{1, 1, 1};
    static constexpr Color GreyColor{0.299f, 0.587f, 0.114f, 0.4941176f};

    /// The node in whose space it moves.
    Ref<Node> canvas;
    Ref<Graphic> btnDebug;
    FIELDS(MyDrag, canvas, btnDebug)

    Vec2 offset;
    /// The button's own colour, taken when a drag begins.
    std::optional<Color> m_ownColor;
};

} // namespace Zandrel
