#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Zandrel {

/// The floating button of the exclusive gift on the home page: shown while there is a gift, with a red point for one
/// not yet seen. It looks again as it shows and once a second, so a new, bought or reset gift shows within a second.
class ExclusiveGiftFloat : public Component {
public:
    void RefreshShow();
    void RefreshRedPoint();
    void OnClickExclusiveBtn();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnFrame() override;

private:
    Ref<Node> imgRedPoint;
    Ref<Button> btnExclusive;
    FIELDS(ExclusiveGiftFloat, imgRedPoint, btnExclusive)
    float m_fSinceRefresh = 0;
};

} // namespace Zandrel
