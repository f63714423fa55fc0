#pragma once

#include "engine/canvas/TouchArea.h"
#include "engine/canvas/pointer/PointerEvent.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Tells of a swipe to the left, and of a tap.
class NavigationDrag : public TouchArea, public IBeginDrag, public IDrag, public IEndDrag, public IPointerClick {
public:
    Signal<> triggerFunc, clickFunc;

    void OnBeginDrag(const PointerEvent& event) override {}
    void OnDrag(const PointerEvent& event) override {}
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace Zandrel
