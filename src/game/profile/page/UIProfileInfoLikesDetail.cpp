/*
 * Writes the total into the bubble as plain digits, with no shortening.
 */
#include "game/profile/page/UIProfileInfoLikesDetail.h"

#include "engine/canvas/text/Label.h"

namespace Zandrel {

REGISTER_COMPONENT(UIProfileInfoLikesDetail)

void UIProfileInfoLikesDetail::RefreshShow(int count) {
    txtCount->SetLiteralText(std::to_string(count));
}

} // namespace Zandrel
