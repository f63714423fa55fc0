#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Zandrel {

enum class EToolType { TransferAccount = 1 };

/// One tool of the list.
class UIToolItem : public Component {
public:
    void Init(EToolType type) { m_ToolType = type; }
    void OnClick();

private:
    void OnCreated() override;

    EToolType m_ToolType = EToolType::TransferAccount;
};

/// The navigation's tools: for now the account transfer alone.
class UIToolWindow : public UIPopupWindow {
public:
    void Show() override;
    void HandleEscape() override { Hide(); }
    int ItemCount() const;

private:
    Ref<Node> scroll, prefUIToolItem;
    FIELDS(UIToolWindow, scroll, prefUIToolItem)

    bool m_bFirstInit = true;
};

} // namespace Zandrel
