#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

/// The level's bubble: the level, how far the experience has come towards the next, and how much is left.
class UIProfileInfoLvDetail : public Component {
public:
    /// How far the bubble rises when the page is at its top: from below the level badge to above the info card, over
    /// the foot of the scene and clear of the cards beside it.
    static constexpr float TopY = 425;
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
