#pragma once

#include "game/platform/bridge/HostBridge.h"

namespace Zandrel::StandIn {

class Phone;

/// The phone's offer wall: it connects with the key that it expects, keeps one placement's content, lists two
/// offers, and credits a completed one to the game's service with a signed notice before it asks the game to
/// complete the reward. See docs/host.md.
class OfferWall {
public:
    struct Offer {
        const char* title;
        int diamonds;
    };
    static constexpr Offer Offers[] = {{"Read three chapters of any story", 5}, {"Try the Lanternfall puzzle", 12}};
    /// Where the service takes the wall's credits.
    static constexpr auto CreditPath = "/ads/offerwall";

    static OfferWall& Get();

    static Json SetPrivacyPolicy(Phone& phone, const IHost::Arguments& arguments);
    static Json Connect(Phone& phone, const IHost::Arguments& arguments);
    static Json IsConnected(Phone& phone, const IHost::Arguments& arguments);
    static Json SetUserID(Phone& phone, const IHost::Arguments& arguments);
    static Json SetDebugEnabled(Phone& phone, const IHost::Arguments& arguments);
    static Json CreatePlacement(Phone& phone, const IHost::Arguments& arguments);
    static Json RequestContent(Phone& phone, const IHost::Arguments& arguments);
    static Json IsContentReady(Phone& phone, const IHost::Arguments& arguments);
    static Json ShowContent(Phone& phone, const IHost::Arguments& arguments);
    static Json ActionComplete(Phone& phone, const IHost::Arguments& arguments);

    /// The signature of a credit under the wall's key.
    static std::string Sign(std::string_view key, std::string_view noticeId, std::string_view userId, int diamonds);

    /// Whether there is content to be had; there is, at first.
    bool filled = true;
    bool connectFails = false;
    /// Completes an offer of the wall on show, counted from 1, and credits it.
    void Complete(int offer);
    /// The player closes the wall.
    void Close();
    bool IsShown() const { return m_shown; }

private:
    OfferWall() = default;

    bool m_connected = false;
    bool m_ready = false;
    bool m_shown = false;
    std::string m_userId;
    int m_requests = 0;
};

} // namespace Zandrel::StandIn
