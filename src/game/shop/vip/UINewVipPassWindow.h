#pragma once

#include "game/shop/EVipSourceType.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Label;
class Toggle;
} // namespace Engine

namespace Zandrel {

/// The VIP page: what VIP brings, the subscription and the one-month purchase, and the restore of a subscription
/// bought elsewhere. A VIP can neither buy nor restore here.
class UINewVipPassWindow : public UIPopupWindow {
public:
    static constexpr int Subscription = 354, OneMonth = 302, FirstMonth = 352;

    /// `hideCallBack` hears 1 after a purchase, else 0 when the page closes.
    void ShowWindow(int showType, Action<int> hideCallBack, EVipSourceType sourceType);
    void Hide() override;
    void OnClickBuy();
    void OnClickRestore();
    /// The one-month product on offer: the first month's price until it is bought.
    static int PurchaseItemId();

protected:
    void OnCreated() override;

private:
    void Refresh();
    void OnPaid(int result);

    Ref<Label> txtImmediate, txtUpTo, txtSubscribePrice, txtPurchasePrice, txtVipTime;
    Ref<Toggle> tgSubscribe, tgPurchase;
    Ref<Button> btnBuy, btnRestore;
    Ref<Node> objBuy;
    FIELDS(UINewVipPassWindow, txtImmediate, txtUpTo, txtSubscribePrice, txtPurchasePrice, txtVipTime, tgSubscribe,
           tgPurchase, btnBuy, btnRestore, objBuy)

    Action<int> m_hideCallBack;
    EVipSourceType m_source = EVipSourceType::Normal;
    int m_result = 0;
};

} // namespace Zandrel
