#pragma once

#include "engine/canvas/TouchArea.h"
#include "engine/canvas/pointer/PointerEvent.h"
#include "game/kernel/Prelude.h"

namespace Engine {
class ScrollView;
} // namespace Engine

namespace Zandrel {

/// Takes taps, and passes drags to a scroll view that need not lie above it.
class ClickEvent : public TouchArea, public IBeginDrag, public IDrag, public IEndDrag, public IPointerClick {
public:
    void SetClickState(bool on);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Signal<> OnClick;
    OptionalRef<ScrollView> chatView;
    FIELDS(ClickEvent, chatView)

private:
    bool m_bSwitchClick = true;
    bool m_bIsDragging = false;
};

} // namespace Zandrel
