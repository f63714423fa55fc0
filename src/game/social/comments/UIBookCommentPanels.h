#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

class UICommentScrollerControl;

/// The hot card of the book comment window's carousel: its list of comments by likes and replies.
class UIBookCommentHotPanel : public Component {
public:
    Ref<UICommentScrollerControl> controlHot;
    FIELDS(UIBookCommentHotPanel, controlHot)
};

/// The new card of the book comment window's carousel: its list of comments by date.
class UIBookCommentNewPanel : public Component {
public:
    Ref<UICommentScrollerControl> controlNew;
    FIELDS(UIBookCommentNewPanel, controlNew)
};

} // namespace Zandrel
