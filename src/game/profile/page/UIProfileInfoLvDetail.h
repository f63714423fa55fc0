#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

/// The level's bubble: the level, how far the experience has come towards the next, and how much is left.
class UIProfileInfoLvDetail : public Component {
public:
    static constexpr float TopY = 329;
    /// The note's underline follows the note, up to this width.
    static constexpr float LineMaxWidth = 600;

    void SetPos(bool isTop);
    void RefreshShow();

private:
    Ref<Label> txtLv, txtProgress, txtNote;
    Ref<Node> transImgProgressBg, transImgProgress, imgArrowTop, imgArrowBottom, transImgLine;
    FIELDS(UIProfileInfoLvDetail, txtLv, txtProgress, txtNote, transImgProgressBg, transImgProgress, imgArrowTop,
           imgArrowBottom, transImgLine)
};

} // namespace Zandrel
