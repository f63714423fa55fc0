#pragma once

#include "game/shop/EGiftSourceType.h"
#include "game/ui/UIPopupWindow.h"

namespace Zandrel {

class UIGiftLogic;
class UINewGiftMultipalDetailPanel;
class UINewGiftSingleDetailPanel;

/// The offer window of the newer gift model: the limit gift's slots, and, when another offer runs too and the window
/// was not opened from a banner or the shop, the ice-break or newer pack on top. It closes when the limit gift's time
/// runs out. Each callback runs at most once a showing.
class UINewGiftDetailWindow : public UIPopupWindow {
public:
    void ShowWindow(EGiftSourceType giftSourceType, Action<> hideCallBack, Action<> closeCallBack);
    /// Chooses the layout and refreshes both panels.
    void RefreshShow();
    bool IsShowMul() const;
    /// Hides, then runs and drops the close callback.
    void OnClickCloseButton();
    void Hide() override;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnClickClose() override;
    void OnShowEffectObject() override;
    void OnHideEffectObject() override;

private:
    void OnTopLimitExpired();

    Ref<UINewGiftMultipalDetailPanel> uINewGiftMultipalDetailPanel;
    Ref<UINewGiftSingleDetailPanel> uINewGiftSingleDetailPanel;
    List<Ref<Node>> effects;
    FIELDS(UINewGiftDetailWindow, uINewGiftMultipalDetailPanel, uINewGiftSingleDetailPanel, effects)

    int m_iGiftCount = 0;
    Ref<UIGiftLogic> m_logic;
    bool m_bFirstInit = true;
    Action<> m_HideCallBack, m_CloseCallBack;
    EGiftSourceType m_GiftSourceType = EGiftSourceType::normal;
    int m_iShownSecond = -1;
};

} // namespace Zandrel
