/*
 * Fills one record row a single time, as it starts, so whoever makes the row must set
 * `m_UserWheelRecord` before then.
 */
#include "game/events/wheel/UIWheelRecodeGrid.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Label.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr int IconSize = 148;

} // namespace

REGISTER_COMPONENT(UIWheelRecodeGrid)

void UIWheelRecodeGrid::OnStarted() {
    const List<List<int>> reward = UtilString::SplitStrToIntArr2(m_UserWheelRecord.reward);
    // Only the first entry is shown, its second number being the count. An empty or short reward
    // leaves icon and count untouched, but the time is still set.
    if (!reward.empty() && reward[0].Count() >= 2) {
        icon->RefreshShow(reward[0], {}, IconSize);
        textNum->SetText("{0}", reward[0][1]);
    }
    textTime->SetText(UtilTime::GetCountDownTime(m_UserWheelRecord.time));
}

} // namespace Zandrel
