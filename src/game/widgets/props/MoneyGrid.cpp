/*
 * Fills the cell from its award, at the start if one is set, or when a caller refreshes it.
 */
#include "game/widgets/props/MoneyGrid.h"

#include "engine/canvas/text/Label.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {

REGISTER_COMPONENT(MoneyGrid)

void MoneyGrid::OnStarted() {
    if (!m_Award.empty()) showAdd ? OnRefresh(true) : OnRefresh();
}

void MoneyGrid::OnRefresh() {
    OnRefresh(false);
    // With a label present, the award needs its second entry.
    if (textNum) textNum->SetText("{0}", m_Award[1]);
}

void MoneyGrid::OnRefresh(bool isReward) {
    imageIcon->RefreshShow(m_Award, {}, UIPropIcon::DefaultSize, false, true);
    if (textNum && isReward) textNum->SetText("+ {0}", m_Award[1]);
}

} // namespace Zandrel
