#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Routine.h"
#include "engine/video/VideoPlayer.h"
#include "standin/host/ads/AdNetwork.h"

namespace Zandrel::StandIn {

/// A clip of the phone's ad network, over the whole game. A rewarded clip can be closed from the start, an
/// interstitial skipped after two seconds; left alone, either closes a second after its end.
class AdClipPlayer : public Component {
public:
    static constexpr float RewardedSeconds = 6;
    static constexpr float InterstitialSeconds = 4;
    static constexpr float SkipAfterSeconds = 2;
    static constexpr float LingerSeconds = 1;

    /// Null once it has closed.
    static Ref<AdClipPlayer> Current();
    static void Play(bool rewarded, AdPlan plan, std::string gaid);

private:
    Routine Run();
    void Reach(float seconds);
    void Earn();
    void Close();

    Ref<RawImage> m_picture;
    Ref<VideoPlayer> m_video;
    Ref<Label> m_clock;
    Ref<Button> m_close;
    Ref<Button> m_skip;
    FIELDS(AdClipPlayer, m_picture, m_video, m_clock, m_close, m_skip)

    bool m_rewarded = true;
    AdPlan m_plan;
    std::string m_gaid;
    float m_elapsed = 0;
    bool m_ended = false;
    bool m_earned = false;
    bool m_noticeDone = false;
};

/// The network's banner: a strip across the foot of the screen that takes the taps that land on it.
class AdBanner : public Component {
public:
    static void SetShown(bool shown);
    static bool IsShown();
};

} // namespace Zandrel::StandIn
