#pragma once

#include "game/shop/EVipSourceType.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Group;
class ScrollView;
} // namespace Engine

namespace Zandrel {

class CloseBtnAnim;
class HyperlinkText;
class UIVipBenefitsPanel;
class UIVipBuyButtonPanel;

/// The VIP page: what VIP brings beside what others get, the subscription and the one-month purchase, and the
/// restore of a subscription bought elsewhere. A VIP sees the time left and can neither buy nor restore here.
class UINewVipPassWindow : public UIPopupWindow {
public:
    /// `hideCallBack` hears 1 when a VIP product was bought while the page was open, else 0.
    void ShowWindow(int showType, Action<int> hideCallBack, EVipSourceType sourceType);
    void Show() override;
    void Hide() override;
    void PayResultCallBack(int result);
    void OnClickBuy();
    void OnClickRestore();
    void OnClickPrivacyPolicy();
    void OnSubscriptionPolicy();
    /// Link "1" is the privacy policy, "2" the terms of service.
    void OnHrefClick(const std::string& linkId);
    /// Selects the product of that kind on both panels.
    void OnClickPurchaseItem(int buyType);
    /// The product that the buy button takes: 1 the month bought once, 2 the subscription.
    int BuyType() const { return m_ibuyType; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void RefreshVipBadges();
    void ShowBottomPanel(bool shown);
    /// The close button drops in once the page has come up.
    Routine PlayCloseButtonIn();

    Ref<ScrollView> scroll;
    Ref<Node> vipContent, imgBottom, panelBottomButton;
    Ref<Group> panelBottomButtonCanvas, upOpacityGroup;
    Ref<UIVipBuyButtonPanel> topButtonPanel, bottomButtonPanel;
    Ref<UIVipBenefitsPanel> benefitsPanel;
    Ref<HyperlinkText> txtPolicy;
    Ref<Button> btnRestore, btnSubscriptionPolicy;
    Ref<CloseBtnAnim> closeBtnAnim;
    FIELDS(UINewVipPassWindow, closeBtnAnim, scroll, vipContent, imgBottom, panelBottomButton, panelBottomButtonCanvas,
           upOpacityGroup, topButtonPanel, bottomButtonPanel, benefitsPanel, txtPolicy, btnRestore,
           btnSubscriptionPolicy)

    static constexpr float m_fShowTime = 0.3f;
    float m_fShowPos = 1;
    float m_fDeltaSecondTime = 0;
    Action<int> m_hideCallBack;
    int m_iInfullResult = 0;
    int m_iShowType = 1;
    EVipSourceType m_iSourceType = EVipSourceType::Normal;
    int m_ibuyType = 2;
    bool m_bIsFirstInit = true;
    bool m_bIsShowBottomButton = false;
};

} // namespace Zandrel
