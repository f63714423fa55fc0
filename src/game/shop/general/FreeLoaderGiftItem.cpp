/*
 * Fills a card with a gift's price and reward counts, and on a tap starts its purchase and closes
 * the window around it. `InitGift` must find the gift first, since a tap without one does nothing.
 * The purchase outlives the card, so its callback carries what it needs with it.
 */
#include "game/shop/general/FreeLoaderGiftItem.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/shop/ConfigGift.h"
#include "game/kernel/LogicMgr.h"
#include "game/shop/ShopLogic.h"
#include "game/storywindows/choices/UIFreeLoaderGiftWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {

REGISTER_COMPONENT(FreeLoaderGiftItem)

void FreeLoaderGiftItem::OnCreated() {
    btnBuy->onClick.Add(this, &FreeLoaderGiftItem::OnClick);
}

void FreeLoaderGiftItem::InitGift(int giftId, Action<int> onBuy) {
    m_giftId = giftId;
    m_onBuy = std::move(onBuy);
    m_gift = Config::Get()->gift_config->GetGiftConfigById(giftId);
    if (!m_gift) {
        Log::Error("广告优化中没有这个礼包{}", giftId);
        // The card keeps its former look and visibility here, but `m_gift` is now empty, so a tap
        // buys nothing.
        return;
    }
    OwnNode().SetActive(true);
    txtPrice->SetLiteralText(m_gift->GetShowPrice());
    // Rewards are parted by '|' and their fields by ',', the second being the count: "5,10|7,2"
    // shows 10 and 2. A reward without that field leaves its label as it was.
    const List<std::string> entries = Strings::Split(Config::Get()->gift_config->GetRewardStr(m_gift), '|');
    const auto countOf = [&](int i) {
        const List<std::string> numbers = Strings::Split(entries[i], ',');
        return numbers.HasIndex(1) ? std::optional(numbers[1]) : std::nullopt;
    };
    if (entries.Count() == 2) {
        if (const auto first = countOf(0)) txtCount1->SetLiteralText(*first);
        if (const auto second = countOf(1)) txtCount2->SetLiteralText(*second);
    } else if (entries.Count() == 1) {
        if (const auto first = countOf(0)) txtCount1->SetLiteralText(*first);
    }
}

void FreeLoaderGiftItem::OnClick() {
    if (!m_gift) return;
    // The card's window hides now and may be swept away before the store answers: the result is bound to the shop.
    ShopLogic& shop = *LogicMgr::Get()->m_ShopLogic;
    // The callback is copied into the closure, because `m_onBuy` may be gone with the card by the
    // time the result comes.
    shop.StartPay(m_gift,
                  Action<int>(&shop,
                              [onBuy = m_onBuy](int result) {
                                  if (onBuy) onBuy(result);
                              }),
                  {}, {}, {}, 0, 0, true);
    if (UI::Get())
        if (const auto window = UI::Get()->FindWindow<UIFreeLoaderGiftWindow>()) window->ImmediatelyHide();
}

void FreeLoaderGiftItem::OnBuyGift(int result) {
    if (m_onBuy) m_onBuy(result);
}

} // namespace Zandrel
