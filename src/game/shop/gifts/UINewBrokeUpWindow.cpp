/*
 * Lays out a few diamond top-ups with a banner that leads to the VIP window and a button that
 * leads to the shop. The guild logic supplies the offer, and its product ids are dealt to cards
 * that are cloned on demand and reused at later openings. Each card starts its own payment and on
 * success refreshes the reading screens and hides the window. The close button runs the close
 * callback and the shop button the interrupt callback; each drops the other.
 */
#include "game/shop/gifts/UINewBrokeUpWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/WorldParam.h"
#include "game/config/offers/ConfigBrokeUp.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/config/shop/ConfigNewDiamondAdd.h"
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/resources/ResourceHelpers.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/EVipSourceType.h"
#include "game/shop/GuildLogic.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/UIShopWindow.h"
#include "game/storywindows/choices/UIBookOptionWindow.h"
#include "game/storywindows/looks/UIBookSelectAvatarWindow.h"
#include "game/ui/UI.h"
#include "game/widgets/language/UIDiskResources.h"

namespace Zandrel {
namespace {

constexpr std::string_view BannerFolder = "banner/292";
/// The banner when the tables name none: a file of that folder, not a sprite.
constexpr std::string_view DefaultBanner = "pochan_img_banner1_en"; // a root of the banner folder
// The loader's result for which the banner is shown; any other leaves the text in its place.
constexpr int Loaded = 1;

/// After a diamond purchase while reading: the screens that show the balance.
void RefreshReadingScreens() {
    // A payment may report back after the UI has gone.
    if (!UI::Get()) return;
    if (const auto avatars = UI::Get()->FindVisibleWindow<UIBookSelectAvatarWindow>())
        avatars->SetDiamondNumber(UserData().GetDiamond());
    if (const auto options = UI::Get()->FindWindow<UIBookOptionWindow>()) {
        options->SetShopIcon();
        options->SetCostGo();
    }
}

} // namespace

REGISTER_COMPONENT(BrokeUpItem)
REGISTER_COMPONENT(UINewBrokeUpWindow)

// A card

void BrokeUpItem::OnCreated() {
    OwnNode().GetOrAdd<Button>()->onClick.Add(this, &BrokeUpItem::OnClickBuy);
}

void BrokeUpItem::Refresh(int id) {
    payId = id;
    const auto row = Config::Get()->infull_config->GetInfullConfigById(id);
    // An unknown id hides the card. RefreshGrid therefore activates a card before refreshing it;
    // the other way round would bring it back.
    if (!row) return OwnNode().SetActive(false);
    priceText->SetLiteralText(row->GetShowPrice(false));
    if (const auto sprite = UIAtlasMgr::Get()->GetSpriteByName(row->iconName, EAtlasType::Lobby))
        itemImg->SetSprite(sprite);
    const std::string numbers = Config::Get()->infull_config->GetRewardNum(row);
    // Only the part before the first bar counts, and an unreadable number counts as 0: "100|5"
    // with an addValue of 20 gives 120.
    int diamonds = Numbers::ParseInt(Strings::Split(numbers, '|').front()).value_or(0) + row->addValue;
    const auto& bonuses = *Config::Get()->new_shop_diamond_add;
    const int percent = bonuses.GetAddPercent(id);
    // The bonus needs a percentage of at least 1 and a product this player has never bought.
    const bool bonus = percent >= 1 && UserData().GetPayIdBuyCount({id}) == 0;
    lineGo->SetActive(bonus);
    timeGo->SetActive(bonus);
    discountTextGo->SetActive(bonus);
    if (bonus) {
        timeText->SetLiteralText(Format("{}% More", percent));
        // The percentage is only a label; the amount comes from the table. With 120 diamonds and a
        // table amount of 30, the card shows 150.
        diamonds += bonuses.GetAddDiamond(id);
    }
    diamondText->SetText("{0}", diamonds);
}

void BrokeUpItem::OnClickBuy() {
    // The handler captures nothing and has no owner, so it does not rely on this card still
    // existing; it finds the window by type.
    LogicMgr::Get()->m_ShopLogic->StartPay(
        payId, {Owner::None(), [](int result) {
                    if (result != 1) return;
                    RefreshReadingScreens();
                    if (const auto window = UI::Get() ? UI::Get()->FindWindow<UINewBrokeUpWindow>() : nullptr)
                        window->HideCallBack();
                }});
}

// The window

void UINewBrokeUpWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    // The blueprint serves only as a source of copies and stays hidden; RefreshGrid activates the
    // cards made from it.
    itemBlueprint->SetActive(false);
    btnMore->onClick.Add(this, &UINewBrokeUpWindow::OnClickMore);
    btnBanner->onClick.Add(this, &UINewBrokeUpWindow::OnClickBanner);
}

void UINewBrokeUpWindow::ShowWindow(Action<> closeCallBack, Action<> interruptCallBack) {
    CompletePendingHide();
    // Fetched anew at each opening, and needed before RefreshGrid, which reads it without a check.
    config = LogicMgr::Get()->m_guildLogic->GetBrokeUpConfig();
    if (!config) {
        Show();
        return Hide();
    }
    m_closeCallBack = std::move(closeCallBack);
    m_interruptCallBack = std::move(interruptCallBack);
    // The text stands in until the picture has loaded, and stays if the name is refused or the
    // loading fails.
    bannerGo->SetActive(false);
    bannerText->SetActive(true);
    // The tables name the picture; one that would lead out of the banner folder counts as no banner.
    const std::string banner = WorldParam("broke_up_banner", std::string(DefaultBanner));
    if (!banner.empty() && ResourceHelpers::IsSafeName(banner))
        bannerDiskResources->RefreshShow(std::string(BannerFolder), banner,
                                         {this, [this](int result) {
                                              bannerGo->SetActive(result == Loaded);
                                              bannerText->SetActive(result != Loaded);
                                          }});
    RefreshGrid();
    diamondText->SetText("{0}", UserData().GetDiamond());
    Show();
}

void UINewBrokeUpWindow::RefreshGrid() {
    // All cards are hidden first, so those left from a longer list do not show.
    for (const Ref<BrokeUpItem>& item : itemList) item->OwnNode().SetActive(false);
    const List<int>& payIds = config->GetPayIdList();
    for (int i = 0; i < payIds.Count(); ++i) {
        // The list only grows: three ids at first make three cards, and two ids later reuse the
        // first two while the third stays hidden. A missing index always equals the list's length,
        // so the new card lands at i.
        if (!itemList.HasIndex(i)) itemList.push_back(itemBlueprint->Clone(grid)->Get<BrokeUpItem>());
        itemList[i]->OwnNode().SetActive(true);
        itemList[i]->Refresh(payIds[i]);
    }
}

void UINewBrokeUpWindow::HideCallBack() {
    // Runs neither of the two callbacks.
    Hide();
}

void UINewBrokeUpWindow::OnClickMore() {
    // A shop that is already open is left as it is.
    if (!UI::Get()->IsWindowVisible<UIShopWindow>())
        if (const auto shop = UI::Get()->GetWindow<UIShopWindow>()) shop->ShowWindow({}, EVipSourceType::Normal);
    // Taken out before the call, so it runs once. Going to the shop counts as an interruption, so
    // the close callback is dropped, and the window hides only after the interrupt callback has
    // run.
    const Action<> interrupted = std::exchange(m_interruptCallBack, nullptr);
    m_closeCallBack = nullptr;
    if (interrupted) interrupted();
    Hide();
}

void UINewBrokeUpWindow::OnClickBanner() {
    // The way to the VIP window runs neither callback.
    LogicMgr::Get()->m_ShopLogic->ShowBuyVipWindow(1, {}, true, EVipSourceType::broke_up);
    Hide();
}

void UINewBrokeUpWindow::OnClickClose() {
    Hide();
    // Both fields are emptied before the call, so a callback that shows this window again keeps
    // the new callbacks it passes.
    const Action<> closed = std::exchange(m_closeCallBack, nullptr);
    m_interruptCallBack = nullptr;
    if (closed) closed();
}

} // namespace Zandrel
