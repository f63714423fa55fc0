#include "game/events/wheel/UIActivityWheelRecodePanel.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/layout/LinearGroup.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "game/events/wheel/UIWheelRecodeGrid.h"
#include "game/events/wheel/WheelLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/HttpMsgReq.h"

namespace Zandrel {

REGISTER_COMPONENT(UIActivityWheelRecodePanel)

List<UserWheelRecord>& UIActivityWheelRecodePanel::Records() {
    return LogicMgr::Get()->m_WheelLogic->recordAllDatas;
}

void UIActivityWheelRecodePanel::OnCreated() {
    UIOverviewPanel::OnCreated();
    if (const auto column = content->Get<Column>()) m_fSpacingY = column->Spacing();
}

void UIActivityWheelRecodePanel::FixNum() {
    m_iNum = PageSize;
}

void UIActivityWheelRecodePanel::AskForGrids() {
    // A short page was the last: asking for nothing leaves the list loading, so no further page is asked.
    if (m_iPage > 1 && recordDatas.Count() < m_iNum) return;
    // A first page that never comes would leave the pop-up blank: it says that there is nothing to show.
    HttpMsgReq::SendWheelGetRecordReq(m_iPage, m_iNum).OnFailure({this, [this](std::optional<int>) {
                                                                      if (m_iPage == 1) ShowNoneFrame(0);
                                                                  }});
}

void UIActivityWheelRecodePanel::OnCompeleteShow() {
    const List<UserWheelRecord>& records = Records();
    const int first = m_iNum * (m_iPage - 1);
    const int count = std::clamp(records.Count() - first, 0, m_iNum);
    ShowNoneFrame(count);
    recordDatas.clear();
    if (count <= 0) return;
    for (int i = first; i < first + count; ++i) recordDatas.push_back(records[i]);
    OnAddGrid();
}

void UIActivityWheelRecodePanel::ShowNoneFrame(int count) {
    noneFrame->SetActive(m_iPage == 1 && count == 0);
}

void UIActivityWheelRecodePanel::AddGrid() {
    for (const UserWheelRecord& record : recordDatas) {
        const Ref<Node> row = m_Item->Clone(content);
        row->Get<UIWheelRecodeGrid>()->m_UserWheelRecord = record;
        row->SetActive(true);
    }
}

} // namespace Zandrel
