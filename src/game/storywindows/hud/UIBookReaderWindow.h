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

    /// Asks for a refilled ticket, when the player has fewer than the cap and the refill time has run out. A request
    /// that has failed, or had no reply for 30 seconds, no longer holds the next one back.
    void CheckTicketTimer();

protected:
    void OnShowFinished() override;
    void OnFrame() override;

private:
    Ref<RawImage> image;
    FIELDS(UIBookReaderWindow, image)

    float m_fUpdateTime = 0;
    /// Tells a late timeout from the request that is waiting now.
    static inline int s_recoverRequests = 0;
};

} // namespace Zandrel
