#pragma once

#include "game/ads/adfree/AdFreeFly.h"
#include "game/ads/adfree/AdFreeOpenTypes.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

/// Offers the product that removes the ads for good, at its store price. It stays open until a purchase succeeds or
/// the player closes it.
class UIActivityRemoveAdWindow : public UIPopupWindow {
public:
    static constexpr int RemoveAdsPayId = 550;

    void ShowWindow(ENormalAdFreeOpenType type, EVipAdFreeOpenType vipType);
    void OnClickBuy();
    /// The store's answer; 1 is a purchase.
    void OnPayResult(int result);
    void OnClickClose() override;

    ENormalAdFreeOpenType mOpenType = ENormalAdFreeOpenType::NormalBanner;
    EVipAdFreeOpenType mVipOpenType = EVipAdFreeOpenType::None;

protected:
    void OnCreated() override;

private:
    /// The activity that analytics hear of.
    std::string ActivityName() const;
    void ResetUI();

    AdFreeFly m_fly;
    Ref<Node> content;
    Ref<Label> txtCost;
    Ref<Button> btnBuy;
    FIELDS(UIActivityRemoveAdWindow, content, txtCost, btnBuy)
};

} // namespace Zandrel
