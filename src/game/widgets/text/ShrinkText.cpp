/*
 * Turns on best fit when constructed, and counts the lines of the finished layout.
 */
#include "game/widgets/text/ShrinkText.h"

namespace Zandrel {

REGISTER_COMPONENT(ShrinkText)

ShrinkText::ShrinkText() {
    bestFit = true;
}

int ShrinkText::VisibleLines() const {
    return GetLayout().Lines().Count();
}

} // namespace Zandrel
