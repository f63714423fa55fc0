#pragma once

#include "engine/motion/Tween.h"
#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

/// Moves a title that is wider than its mask to its end, again and again.
class TextScrollTool : public Component {
public:
    /// To be called after each change of the text.
    void PlayScrollAnim();

    Ref<Node> mask;
    /// Anchored to the left of the mask, and not wrapping.
    Ref<Label> text;
    float startWaitTime = 0.7f, endWaitTime = 0.7f;
    float scrollSpeed = DefaultSpeed;
    FIELDS(TextScrollTool, mask, text, startWaitTime, endWaitTime, scrollSpeed)

private:
    static constexpr float DefaultSpeed = 120;

    Sequence sequence;
};

} // namespace Zandrel
