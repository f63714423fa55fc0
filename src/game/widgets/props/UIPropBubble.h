#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

/// The description that appears above a prop or a head frame. It fades out, but stays active.
class UIPropBubble : public Component {
public:
    /// Points at `pos`, in the world: with its left part for a `posId` of -1, its right for 1, and else its middle.
    /// After a click it hides by itself. An id that is neither a prop nor a frame shows nothing.
    void ShowBubble(Vec3 pos, int propId, int posId, bool isClick);
    /// In three seconds.
    void HideBubble();
    void HideBubbleImmediate();
    /// False during a fade.
    bool IsShow() const;

private:
    void OnCreated() override;
    void FadeOut();

    Ref<Label> descTxt;
    Ref<Node> arrow;
    FIELDS(UIPropBubble, descTxt, arrow)
};

} // namespace Zandrel
