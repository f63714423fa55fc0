#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

/// The likes' bubble: every like the player has been given.
class UIProfileInfoLikesDetail : public Component {
public:
    void RefreshShow(int count);

private:
    Ref<Label> txtCount;
    FIELDS(UIProfileInfoLikesDetail, txtCount)
};

} // namespace Zandrel
