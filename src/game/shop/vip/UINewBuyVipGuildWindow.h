#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Zandrel {

/// The prompt to take VIP before a free choice, beside a paid one. Its special form carries the advanced offer,
/// which makes paid choices free for a few days after the purchase.
class UINewBuyVipGuildWindow : public UIPopupWindow {
public:
    /// `action` picks the free option; closing the prompt runs it.
    void ShowWindow(Action<> action);
    /// Closes and picks the free option.
    void Hide() override;
    /// Closes without picking it, so that the paid option, now free, can be taken.
    void OnlyHide();
    void OnVip();

protected:
    void OnCreated() override;

private:
    Ref<Node> normalGo, specialGo;
    Ref<Button> btnVip;
    FIELDS(UINewBuyVipGuildWindow, normalGo, specialGo, btnVip)

    Action<> m_action;
};

} // namespace Zandrel
