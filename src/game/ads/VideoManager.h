#pragma once

#include "engine/scene/Routine.h"
#include "game/ads/EVideoResultType.h"
#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// The kind of a rewarded watch.
enum class AdWatchType { Common = 1, Force = 2 };

/// The one entry for video ads and banners. A rewarded or forced watch is first announced to the service, then
/// played; its caller hears the result a frame later, once. A common watch that fails is explained in an alert
/// whose confirm calls back; one that the player closes early calls nothing. A forced watch that cannot be played
/// is waited out in the skip window, which always calls back with `Success`.
class VideoManager : public SingletonObject<VideoManager> {
public:
    /// A rewarded video that the player chose to watch.
    void StartWatch(const std::string& openSource, Action<EVideoResultType> watchCallBack, int bookId, int chapterId,
                    bool updateProgress, const std::string& secondParma);
    /// A video that the player cannot decline.
    void StartWatchForceAd(const std::string& openSource, Action<EVideoResultType> watchCallBack, int bookId,
                           int chapterId, bool updateProgress, const std::string& secondParma);
    /// While an earlier start waits for the service, the new one is answered `LoadFail` a frame later and changes
    /// nothing of the pending watch.
    void StartAd(const std::string& openSource, AdWatchType adWatchType, Action<EVideoResultType> watchCallBack,
                 int bookId, int chapterId, bool updateProgress, const std::string& secondParma);
    /// The service accepted the start.
    void HandleStartCallback();
    /// The service answered the start, whatever it said; a new watch may start from now on.
    void EndStartRequest();
    void HandleWatchVideoOver(EVideoResultType result);

    /// Goes to the network at once, and its result to the caller a frame later.
    void StartInterstitialAd(const std::string& openSource, Action<EVideoResultType> watchCallBack);
    void HandleWatchIsInterstitialOver(EVideoResultType result);

    void ShowBannerAd();
    void HideBannerAd();

    AdWatchType m_adType = AdWatchType::Common;
    std::string m_openSource;
    Action<EVideoResultType> m_watchCallBack;
    bool m_bUpdateProgress = false;
    std::string secondParma;

private:
    void StartAction();
    Routine StartCallback(EVideoResultType result);
    Routine StartInterstitialCallback(EVideoResultType result);
    Routine RefuseLater(Action<EVideoResultType> watchCallBack);
    void ReportCommonFailure(EVideoResultType result);
    void ReportCommonSuccess();
    void SendAttribution() const;

    Action<> s_startCallBack;
    bool m_isStarting = false;
};

} // namespace Zandrel
