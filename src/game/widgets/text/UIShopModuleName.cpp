/*
 * Sizes both lines once, from the title's width at the start.
 */
#include "game/widgets/text/UIShopModuleName.h"

#include "engine/canvas/text/Label.h"

namespace Zandrel {

REGISTER_COMPONENT(UIShopModuleName)

void UIShopModuleName::OnStarted() {
    // A title of 370 leaves (970 - 370) / 2 - 14 = 286 for each line; a very wide one gives 0, not
    // a negative width.
    const Vec2 size{std::max(0.f, (setW - text->PreferredWidth()) / 2 - componentSpace), imgLine1->SizeDelta().y};
    imgLine1->SetSizeDelta(size);
    imgLine2->SetSizeDelta(size);
}

} // namespace Zandrel
