/*
 * Points the shared wheel record window and its panel at the reading wheel's own list, so that
 * clearing and listing act on recordAllDatas of BookWheelLogic.
 */
#include "game/events/bookwheel/UIBookWheelRecodeWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "game/events/bookwheel/BookWheelLogic.h"
#include "game/kernel/LogicMgr.h"

namespace Zandrel {

REGISTER_COMPONENT(UIBookWheelRecodeWindow)
REGISTER_COMPONENT(UIBookWheelRecodePanel)

void UIBookWheelRecodeWindow::ClearRecords() {
    LogicMgr::Get()->m_bookWheelLogic->recordAllDatas.clear();
}

List<UserWheelRecord>& UIBookWheelRecodePanel::Records() {
    return LogicMgr::Get()->m_bookWheelLogic->recordAllDatas;
}

} // namespace Zandrel
