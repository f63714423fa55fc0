/*
 * Restarts an endless slide of the label by the width that the mask does not cover; a text that
 * fits rests at its start.
 */
#include "game/widgets/text/TextScrollTool.h"

#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"

namespace Zandrel {

REGISTER_COMPONENT(TextScrollTool)

void TextScrollTool::PlayScrollAnim() {
    sequence.Kill();
    text->OwnNode().SetAnchoredPosition({});
    // Layout has to be current before the widths are read.
    Layout::Flush();
    const float overflow = text->PreferredWidth() - mask->Size().x;
    if (overflow <= 0) return;

    // An overflow of 240 at speed 120 takes 2 seconds. Speed 0 means the default, which also
    // avoids dividing by zero.
    const float seconds = overflow / (scrollSpeed == 0 ? DefaultSpeed : scrollSpeed);
    sequence = Sequence::Start(this)
                   .Wait(startWaitTime)
                   .Append(Tweens::SlideX(text->GetNode(), -overflow, seconds).Ease(EEase::Linear))
                   .Wait(endWaitTime)
                   .Loops(Tween::Forever);
}

} // namespace Zandrel
