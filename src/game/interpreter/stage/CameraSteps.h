#pragma once

#include "game/interpreter/BookSubCmd.h"

namespace Zandrel {

/// Undoes a sideways offset of the stage, over the camera's own 0.47 s, and finishes at once.
class BookSubCmdSceneCameraMoveMiddle : public BookSubCmd {
public:
    explicit BookSubCmdSceneCameraMoveMiddle(float duration) : mDuration(duration) {}

    void Do() override;
    void ImmediateDo() override;

    float mDuration = 0;
};

} // namespace Zandrel
