/*
 * Adds a click signal to the press feedback that Control supplies.
 */
#pragma once

#include "engine/canvas/controls/Control.h"

namespace Engine {

class Button : public Control, public IPointerClick {
public:
    Signal<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace Engine
