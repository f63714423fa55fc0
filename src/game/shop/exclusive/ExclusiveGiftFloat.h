#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Zandrel {

/// The floating button of the exclusive gift: shown while there is a gift, with a red point for one not yet seen.
class ExclusiveGiftFloat : public Component {
public:
    void RefreshShow();
    void RefreshRedPoint();
    void OnClickExclusiveBtn();

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    Ref<Node> imgRedPoint;
    Ref<Button> btnExclusive;
    FIELDS(ExclusiveGiftFloat, imgRedPoint, btnExclusive)
};

} // namespace Zandrel
