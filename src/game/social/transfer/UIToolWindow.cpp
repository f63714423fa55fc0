/*
 * Lists the player's tools in a popup and opens the one tapped. The single row is cloned from a
 * template on the first showing, and its tap leads to the account transfer's main window, either
 * directly or by way of a records request whose reply opens it.
 */
#include "game/social/transfer/UIToolWindow.h"

#include "engine/canvas/controls/Button.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/HttpMsgReq.h"
#include "game/social/transfer/UITransferAccountLogic.h"
#include "game/social/transfer/UITransferAccountWindows.h"
#include "game/ui/UI.h"

namespace Zandrel {

REGISTER_COMPONENT(UIToolItem)
REGISTER_COMPONENT(UIToolWindow)

void UIToolItem::OnCreated() {
    GetNode()->Get<Button>()->onClick.Add(this, &UIToolItem::OnClick);
}

void UIToolItem::OnClick() {
    if (m_ToolType != EToolType::TransferAccount) return;
    if (LogicMgr::Get()->m_TransferAccountLogic->m_bIsRequestRecord)
        UI::Get()->GetWindow<UITransferAccountMainWindow>()->Show();
    else
        HttpMsgReq::SendTransferAccountRecord();
}

void UIToolWindow::Show() {
    UIPopupWindow::Show();
    // The exchange yields true just once, so later showings keep the row already made and add no
    // second one.
    if (!std::exchange(m_bFirstInit, false)) return;
    prefUIToolItem->SetActive(false);
    const Ref<Node> row = prefUIToolItem->Clone(scroll);
    row->SetActive(true);
    row->Get<UIToolItem>()->Init(EToolType::TransferAccount);
}

int UIToolWindow::ItemCount() const {
    int count = 0;
    // Inactive children are skipped, so the hidden template does not count even if it lies inside
    // the scroll.
    for (const Ref<Node>& child : scroll->Children())
        count += child->IsActiveSelf() && child->Get<UIToolItem>() ? 1 : 0;
    return count;
}

} // namespace Zandrel
