#include "game/ads/adfree/UIActivityRemoveAdWindow.h"

#include "engine/canvas/text/Label.h"
#include "game/ads/AdFreeUILogic.h"
#include "game/config/Config.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/platform/TATools.h"

namespace Zandrel {

namespace {

constexpr int NormalAdFreePopupId = 8001;
constexpr int RemoveAdPopupId = 1010;
constexpr int Bought = 1;
constexpr int NotBought = 0;

} // namespace

REGISTER_COMPONENT(UIActivityRemoveAdWindow)

void UIActivityRemoveAdWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnBuy->onClick.Add(this, &UIActivityRemoveAdWindow::OnClickBuy);
}

void UIActivityRemoveAdWindow::ShowWindow(ENormalAdFreeOpenType type, EVipAdFreeOpenType vipType) {
    mOpenType = type;
    mVipOpenType = vipType;
    Show();
    const auto product = Config::Get()->infull_config->GetInfullConfigById(RemoveAdsPayId);
    txtCost->SetLiteralText(product ? product->GetShowPrice(true) : std::string());
    const bool fromActivities = type == ENormalAdFreeOpenType::NormalBanner;
    TATools::SendPopupWindow(fromActivities ? RemoveAdPopupId : NormalAdFreePopupId,
                             fromActivities ? "RemoveAd" : EnumName(type));
}

void UIActivityRemoveAdWindow::OnClickBuy() {
    // TODO(shop): ShopLogic.StartPay of the product, with the reward's fly-in. Until then no purchase starts.
    OnPayResult(NotBought);
}

void UIActivityRemoveAdWindow::OnPayResult(int result) {
    if (result != Bought) return;
    Hide();
    if (const auto events = EventComponent::Get()) events->Fire(this, BookHideAdFreeEntranceEventArgs::Create());
}

void UIActivityRemoveAdWindow::OnClickClose() {
    const bool fromAnAd =
        mOpenType == ENormalAdFreeOpenType::NormalAdFreePopup ||
        (mOpenType == ENormalAdFreeOpenType::NormalAdFreeSeeMore && mVipOpenType == EVipAdFreeOpenType::VipAdFreePopup);
    if (fromAnAd) LogicMgr::Get()->mAdFreeUILogic->CheckFloatingByCloseAdFreeAfter();
    Hide();
}

} // namespace Zandrel
