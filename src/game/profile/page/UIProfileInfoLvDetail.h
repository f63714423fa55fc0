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

    void SetPos(bool isTop);
    void RefreshShow();

private:
    Ref<Label> txtLv, txtProgress;
    Ref<Node> transImgProgressBg, transImgProgress, imgArrowTop, imgArrowBottom;
    FIELDS(UIProfileInfoLvDetail, txtLv, txtProgress, transImgProgressBg, transImgProgress, imgArrowTop, imgArrowBottom)
};

} // namespace Zandrel
