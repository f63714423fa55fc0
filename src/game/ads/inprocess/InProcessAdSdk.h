#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The ad network's SDK as it would run inside the game: a small interface of our own, which whoever sets up the
/// in-process back end fills.
class InProcessAdSdk {
public:
    struct AdapterState {
        std::string name;
        bool ready = false;
        std::string description;
    };
    /// What a shown ad reports.
    struct ShowEvents {
        Action<> opening;
        Action<const std::string&> failedToShow;
        Action<> closed;
        Action<const std::string&, double> earnedReward;
        Action<> leavingApplication;
    };
    enum class EKind { Rewarded, Interstitial };

    /// A full-screen ad.
    class Ad {
    public:
        virtual ~Ad() = default;
        /// `done` hears whether it loaded, and the serving adapter's class name or the error.
        virtual void Load(Action<bool, const std::string&> done) = 0;
        virtual bool IsLoaded() const = 0;
        virtual void Show(ShowEvents events) = 0;
    };
    /// A banner at the foot of the screen.
    class Banner {
    public:
        virtual ~Banner() = default;
        virtual void Load(Action<bool, const std::string&> done) = 0;
        virtual void Show() = 0;
        virtual void Hide() = 0;
    };

    virtual ~InProcessAdSdk() = default;
    virtual void Initialize(Action<const List<AdapterState>&> done) = 0;
    /// At the SDK's next update, on the main thread.
    virtual void RunOnMainThread(Action<> action) = 0;
    virtual void SetPauseWhileShowing(bool pause) = 0;
    virtual Shared<Ad> CreateAd(EKind kind, const std::string& unitId) = 0;
    virtual Shared<Banner> CreateBanner(const std::string& unitId) = 0;
};

/// Hears the show events of a repository's ads.
class RewardAdShowListener {
public:
    virtual void HandleRewardedAdOpening() = 0;
    virtual void HandleRewardedAdFailedToShow(const std::string& message) = 0;
    virtual void HandleRewardedAdClosed() = 0;
    virtual void HandleUserEarnedReward(const std::string& type, double amount) = 0;
    virtual void HandleInterstitialAdClosed() = 0;

protected:
    ~RewardAdShowListener() = default;
};

} // namespace Zandrel
