#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

enum class ECloseBtnType { back, close };
ENUM_NAMES(ECloseBtnType, back, close)

/// Slides a back button in from the left, or drops a close button from above. Hiding ends by deactivating it.
class CloseBtnAnim : public Component {
public:
    void PlayShowAnim(Action<> completed = {});
    void PlayHideAnim(Action<> completed = {});
    void PlayShowBack(Action<> completed = {});
    void PlayShowClose(Action<> completed = {});
    void PlayHideBack(Action<> completed = {});
    void PlayHideClose(Action<> completed = {});
    /// Where the button was at its first use.
    Vec2 OriginPos();

    ECloseBtnType closeBtnType = ECloseBtnType::back;
    FIELDS(CloseBtnAnim, closeBtnType)

private:
    void SetX(float x);
    Action<> DeactivateThen(Action<> completed);

    std::optional<Vec2> originPos;
};

} // namespace Zandrel
