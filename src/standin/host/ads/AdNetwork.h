#pragma once

#include "game/platform/bridge/HostBridge.h"

namespace Zandrel::StandIn {

class Phone;

/// What the phone's ad network does with the next show, as a script asks for it.
struct AdPlan {
    enum class EKind {
        Watch,  ///< plays to the end; unattended, the clip closes a second after that
        Close,  ///< the viewer closes it after `seconds`
        Fail,   ///< it cannot be shown; `code` is the reported error, which may be empty
        Silent, ///< plays, and reports nothing at all
        Vanish  ///< names the network that never reports its end, then reports nothing
    };

    EKind kind = EKind::Watch;
    float seconds = 0;
    std::string code;
};
ENUM_NAMES(AdPlan::EKind, Watch, Close, Fail, Silent, Vanish)

/// The phone's ad network: rewarded and interstitial clips played over the game, the banner, the test suite and the
/// consent form. A rewarded clip that plays to its end sends the service a signed reward notice before it tells the
/// game that the reward was earned. See docs/host.md.
class AdNetwork {
public:
    enum class EFormat { Rewarded, Interstitial, Banner };

    static AdNetwork& Get();

    // The host's methods of its ad manager.
    static Json Init(Phone& phone, const IHost::Arguments& arguments);
    static Json IsRewardedAdReady(Phone& phone, const IHost::Arguments& arguments);
    static Json IsInterstitialAdReady(Phone& phone, const IHost::Arguments& arguments);
    static Json ShowRewardedAd(Phone& phone, const IHost::Arguments& arguments);
    static Json ShowInterstitialAd(Phone& phone, const IHost::Arguments& arguments);
    static Json ShowBannerAd(Phone& phone, const IHost::Arguments& arguments);
    static Json HideBannerAd(Phone& phone, const IHost::Arguments& arguments);
    static Json ShowMediationTestSuite(Phone& phone, const IHost::Arguments& arguments);
    static Json ShowPrivacyContent(Phone& phone, const IHost::Arguments& arguments);

    /// Whether a clip of that format can be had; all can, at first.
    void SetFill(EFormat format, bool filled);
    /// For the next show; shows without a plan are watched.
    void Plan(AdPlan plan);
    /// Whether a clip covers the game.
    bool IsPlaying() const;

    /// The receiver of the game's that hears the network.
    static constexpr auto Receiver = "AndroidAdmobManager";
    /// The adapter that plays this network's own clips, and the one of the network that may never report an end.
    static constexpr auto OwnAdapter = "com.zandrel.standin.ads.ClipAdapter";
    static constexpr auto VanishingAdapter = "com.varo.ads.mediation.VaroCustomEvent";

private:
    AdNetwork() = default;
    AdPlan TakePlan();
    void Show(Phone& phone, EFormat format);

    bool m_filled[3] = {true, true, true};
    List<AdPlan> m_plans;
};

/// Tells the game, a line in the journal for each message.
void TellGame(const std::string& method, const std::string& text = {});

} // namespace Zandrel::StandIn
