/*
 * Registers the hot and new cards as components; both hold only fields.
 */
#include "game/social/comments/UIBookCommentPanels.h"

#include "game/social/comments/UICommentScrollerControl.h"

namespace Zandrel {

REGISTER_COMPONENT(UIBookCommentHotPanel)
REGISTER_COMPONENT(UIBookCommentNewPanel)

} // namespace Zandrel
