/*
 * Lets the player reach a free option by a video or by buying a gift pack. Both ways end in Take,
 * which hides the window and runs the callback stored by ShowWindow.
 */
#include "game/storywindows/choices/UIFreeLoaderGiftWindow.h"

#include "game/ads/EVideoResultType.h"
#include "game/ads/VideoManager.h"
#include "game/platform/TATools.h"
#include "game/shop/general/FreeLoaderGiftItem.h"

namespace Zandrel {
namespace {

constexpr int OfferPopup = 7008;

} // namespace

REGISTER_COMPONENT(UIFreeLoaderGiftWindow)

void UIFreeLoaderGiftWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnWatch->onClick.Add(this, &UIFreeLoaderGiftWindow::OnClickWatchVideo);
}

void UIFreeLoaderGiftWindow::ShowWindow(Action<> action, const std::string& option) {
    Show();
    callBack = std::move(action);
    optionName = option;
    giftIds = GiftIds;
    // Stops at the shorter list, so a surplus of cards or ids does no harm.
    for (int i = 0; i < giftList.Count() && i < giftIds.Count(); ++i)
        giftList[i]->InitGift(giftIds[i], {this, &UIFreeLoaderGiftWindow::OnBuyGift});
    TATools::SendPopupWindow(OfferPopup);
}

void UIFreeLoaderGiftWindow::OnClickWatchVideo() {
    TATools::SendBtnClick("show_limit_ad", {{"option", optionName}});
    VideoManager::Get()->StartWatch("VideoChoiceOption", {this, &UIFreeLoaderGiftWindow::OnWatched}, 0, 0, false, "");
}

void UIFreeLoaderGiftWindow::OnWatched(EVideoResultType) {
    // Whatever became of the video, the free option is taken.
    Take();
}

void UIFreeLoaderGiftWindow::OnBuyGift(int result) {
    // Any other result leaves the window open for another try.
    if (result == 1) Take();
}

void UIFreeLoaderGiftWindow::Take() {
    Hide();
    // The callback is emptied before it runs, so a second result finds nothing to call, and a
    // callback stored during the run is kept.
    if (Action<> action = std::exchange(callBack, {})) action();
}

} // namespace Zandrel
