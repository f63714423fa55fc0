#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class RawImage;
} // namespace Engine

namespace Zandrel {

/// The bottom of the reading screen: what the story camera sees. While a book is open it also asks, once a second, for
/// the reading ticket that has refilled.
class UIBookReaderWindow : public UIWindow {
public:
    static constexpr float CheckInterval = 1;

    /// Asks for a refilled ticket, when the player has fewer than the cap and the refill time has run out.
    void CheckTicketTimer();

protected:
    void OnShowFinished() override;
    void OnFrame() override;

private:
    Ref<RawImage> image;
    FIELDS(UIBookReaderWindow, image)

    float m_fUpdateTime = 0;
};

} // namespace Zandrel
