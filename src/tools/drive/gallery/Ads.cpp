/*
 * Enters the advertising windows and the clip player in the gallery. Most scenes first open the
 * same book with OpenBookClear() and then show an offer, a countdown or a clip over it; the ticket
 * and big reward windows are shown without a book. One scene only fires an event and leaves the
 * display to whatever handles it.
 */
#include "game/ads/EVideoResultType.h"
#include "game/ads/UIAdFreePanel.h"
#include "game/ads/UIVideoTicketWindow.h"
#include "game/ads/adfree/UIActivityRemoveAdWindow.h"
#include "game/ads/adfree/UIAdFreeVipWindow.h"
#include "game/ads/video/UIAdLoadingWindow.h"
#include "game/ads/video/UIForceVideoSkipWindow.h"
#include "game/ads/video/UIVideoBigRewardWindow.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "standin/host/ads/AdClipPlayer.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

void ShowSkipWindow(Driver& driver) {
    OpenBookClear(driver, "en_last_tram");
    UI::Get()->GetWindow<UIForceVideoSkipWindow>()->ShowWindow({});
}

// The window is shown first, then given its count of 2, and only then does the countdown start,
// with Success as the result it is to carry.
void ShowLoadingRun(Driver& driver) {
    OpenBookClear(driver, "en_last_tram");
    const auto window = UI::Get()->GetWindow<UIAdLoadingWindow>();
    window->Show();
    window->SetCount(2);
    window->StartCountDown(EVideoResultType::Success);
}

void ShowVipOffer(Driver& driver) {
    OpenBookClear(driver, "en_last_tram");
    UI::Get()->GetWindow<UIAdFreeVipWindow>()->ShowWindow(EVipAdFreeOpenType::VipAdFreePopup);
}

void ShowRemoveAdsOffer(Driver& driver) {
    OpenBookClear(driver, "en_last_tram");
    UI::Get()->GetWindow<UIActivityRemoveAdWindow>()->ShowWindow(ENormalAdFreeOpenType::NormalAdFreePopup,
                                                                 EVipAdFreeOpenType::None);
}

// No window is requested here: the entrance panel appears through the event, so this scene also
// depends on the event's handling.
void ShowEntrance(Driver& driver) {
    OpenBookClear(driver, "en_last_tram");
    EventComponent::Get()->Fire(nullptr, BookShowAdFreeEntranceEventArgs::Create(0));
}

void ShowBigVideo(Driver&) {
    // In seconds, to match the server time it is added to: 2 * 60 * 60 = 7200.
    constexpr int TwoHours = 2 * 60 * 60;
    UserData().m_iVideoBigExpireDate = UtilTime::GetServerTime() + TwoHours;
    UI::Get()->GetWindow<UIVideoBigRewardWindow>()->ShowWindow({});
}

void PlayClip(Driver& driver) {
    OpenBookClear(driver, "en_last_tram");
    StandIn::AdClipPlayer::Play(true, {}, "gallery");
}

// Lets eight seconds go by and makes no call to the player itself. It is the last field of the
// clip's entry, the place for a step that follows the scene.
void StopClip(Driver& driver) {
    driver.Do("seconds 8");
}

const bool s_registeredAds = GalleryEntry::Register({
    {"UIForceVideoSkipWindow", ShowSkipWindow, 3},
    {"UIAdLoadingWindow", ShowLoadingRun, 2},
    {"UIAdFreeVipWindow", ShowVipOffer},
    {"UIActivityRemoveAdWindow", ShowRemoveAdsOffer},
    {"UIAdFreePanel", ShowEntrance},
    {"UIVideoTicketWindow", [](Driver&) { UIVideoTicketWindow::ShowWindow(nullptr, {}); }},
    {"UIVideoBigRewardWindow", ShowBigVideo},
    {"AdClipPlayer", PlayClip, 2, StopClip},
});

} // namespace
} // namespace Zandrel::Drive
