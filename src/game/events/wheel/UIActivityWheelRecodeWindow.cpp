/*
 * Keeps the wheel's record pop-up in step with the record list held by the wheel's logic. Showing
 * it empties the list and clones a new panel, hiding it destroys that panel, and arriving records
 * are passed on while one exists.
 */
#include "game/events/wheel/UIActivityWheelRecodeWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "game/events/wheel/UIActivityWheelRecodePanel.h"
#include "game/events/wheel/WheelLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/resources/ResLoader.h"

namespace Zandrel {

REGISTER_COMPONENT(UIActivityWheelRecodeWindow)

void UIActivityWheelRecodeWindow::ClearRecords() {
    LogicMgr::Get()->m_WheelLogic->recordAllDatas.clear();
}

void UIActivityWheelRecodeWindow::Show() {
    UIPopupWindow::Show();
    // The panel picks its rows by position, so leftovers would be taken for its first page.
    ClearRecords();
    if (m_UIActivityWheelRecodePanel) ResLoader::DestroyObject(m_UIActivityWheelRecodePanel->GetNode());
    const Ref<Node> panel = m_UIActivityWheelRecodePanelPref->Clone(transBg);
    m_UIActivityWheelRecodePanel = panel->Get<UIActivityWheelRecodePanel>();
    panel->SetActive(true);
}

void UIActivityWheelRecodeWindow::Hide() {
    UIPopupWindow::Hide();
    if (m_UIActivityWheelRecodePanel) ResLoader::DestroyObject(m_UIActivityWheelRecodePanel->GetNode());
    // Emptied so that records arriving after the close find no panel to fill.
    m_UIActivityWheelRecodePanel = {};
}

void UIActivityWheelRecodeWindow::OnRecordsCame() {
    if (m_UIActivityWheelRecodePanel) m_UIActivityWheelRecodePanel->OnCompeleteShow();
}

} // namespace Zandrel
