/*
 * Takes the reply to the request that ExclusiveGiftLogic sends after the daily reset. It passes
 * the gift's text to the logic and, if that brought a new gift, tells the windows still open.
 */
#include "game/kernel/LogicMgr.h"
#include "game/net/records/shop/GiftRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/shop/exclusive/ExclusiveGiftLogic.h"
#include "game/shop/exclusive/UIExclusiveOfferWindow.h"
#include "game/shop/exclusive/UIExclusiveRewardsWindow.h"
#include "game/storywindows/ending/UIBookEndingWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

/// The day's new gift: open windows say the old one is over, and the chapter's end redraws its button.
void HandleRefreshExclusiveGift(const RefreshExclusiveRes& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    ExclusiveGiftLogic& logic = *LogicMgr::Get()->m_ExclusiveGiftLogic;
    // Taken before ParseInfo changes the gift, or the comparison at the end would find no
    // difference.
    const bool wasEnabled = logic.IsEnable();
    // An answer that arrives twice carries the same update time and ends here, so open windows
    // don't raise their message again.
    if (!logic.ParseInfo(res.gift)) return;
    if (!UI::Get()) return;
    if (const auto rewards = UI::Get()->FindVisibleWindow<UIExclusiveRewardsWindow>())
        rewards->HandleRefreshExclusiveGift();
    if (const auto offers = UI::Get()->FindVisibleWindow<UIExclusiveOfferWindow>())
        offers->HandleRefreshExclusiveGift();
    if (wasEnabled != logic.IsEnable())
        if (const auto ending = UI::Get()->FindVisibleWindow<UIBookEndingWindow>()) ending->RefreshExclusiveBtnShow();
}
REPLY_HANDLER(EXCLUSIVE_GIFT_REFRESH, HandleRefreshExclusiveGift)

} // namespace
} // namespace Zandrel
