/*
 * Feeds a recycled list with a board's rows and asks for the next page when a drag reaches the
 * end. LoadData hands the list its count and callbacks, and GetCellView fills each cell from the
 * rank logic. Scrolling during a drag only marks the wish for more; the request goes out in
 * OnEndDrag.
 */
#include "game/profile/others/RankScrollerControll.h"

#include "engine/canvas/scroll/RecyclingList.h"
#include "game/kernel/LogicMgr.h"
#include "game/profile/UserRankLogic.h"
#include "game/profile/others/RankItems.h"

namespace Zandrel {
namespace {

// These values are what templateOf returns to the list, so they have to follow the order of its
// templates.
enum ETemplate { TopTemplate = 0, RowTemplate = 1 };
/// The vertical position at the end of the list: y points up, so the bottom is 0.
constexpr float ListEnd = 0.f;

UserRankLogic& Ranks() {
    return *LogicMgr::Get()->m_userRankLogic;
}

} // namespace

REGISTER_COMPONENT(RankScrollerControll)

void RankScrollerControll::OnCreated() {
    m_dragEventScrollRect->onValueChanged.Add(this, &RankScrollerControll::OnScrolled);
    m_dragEventScrollRect->onBeginDrag.Add(this, &RankScrollerControll::OnBeginDrag);
    m_dragEventScrollRect->onEndDrag.Add(this, &RankScrollerControll::OnEndDrag);
}

const Ref<RecyclingList>& RankScrollerControll::Scroller() {
    return m_dragEventScrollRect;
}

float RankScrollerControll::GetCellViewSize(int index) const {
    return index == 0 ? topRankItem->GetCellViewHeight() : normalRankItem->GetCellViewHeight();
}

int RankScrollerControll::GetNumberOfCells() const {
    if (RankType() == UserRankType::None) return 0;
    return Ranks().GetUserRankDataListCount(RankType());
}

UserRankData* RankScrollerControll::GetData(int index) const {
    return Ranks().GetUserRankDataByIndex(RankType(), index);
}

void RankScrollerControll::GetCellView(const Ref<Node>& cell, int index) {
    // Stands in when the logic has no data for the index, so a reused cell is refilled with free
    // places and does not keep its old players.
    UserRankData empty;
    UserRankData* data = GetData(index);
    const Ref<IRankItem> item = cell->Get<IRankItem>();
    if (!item) {
        Log::Error("A board's row has no cell of the expected kind: 1");
        return;
    }
    item->SetData(data ? *data : empty, RankType(), index);
}

void RankScrollerControll::LoadData() {
    ResizeScroller();
    // Drops a mark set before the reload, so the page that just came does not cause another
    // request by itself.
    m_bIsLoadingNew = false;
    m_iPreviousIndex = m_iCurIndex;
    // The list keeps its scroll across a reload, so the row at the top stays there.
}

void RankScrollerControll::ResizeScroller() {
    Scroller()->SetSource(this, {.count = GetNumberOfCells(),
                                 .fill = [this](Ref<Node> cell, int index) { GetCellView(cell, index); },
                                 .sizeOf = [this](int index) { return GetCellViewSize(index); },
                                 .templateOf = [](int index) { return index == 0 ? TopTemplate : RowTemplate; }});
}

void RankScrollerControll::ResetData() {
    m_iCurIndex = 0;
    m_fCellOffset = 0;
}

void RankScrollerControll::RestScrollPos() {
    ResetData();
    // An empty list has no first row to jump to.
    if (Scroller()->Count() > 0) Scroller()->JumpTo(0);
}

void RankScrollerControll::UpdateScrollPos() {
    m_iCurIndex = Scroller()->FirstShown();
}

void RankScrollerControll::OnScrolled(Vec2 position) {
    UpdateScrollPos();
    // Only a drag can set the mark, so a jump or a list still gliding to its end asks for nothing.
    if (m_bDragging && !m_bIsLoadingNew && position.y <= ListEnd) m_bIsLoadingNew = true;
}

void RankScrollerControll::OnBeginDrag(const PointerEvent&) {
    m_bDragging = true;
}

void RankScrollerControll::OnEndDrag(const PointerEvent&) {
    if (RankType() == UserRankType::None) return;
    // Checks the final position while the drag still counts; clearing m_bDragging first would make
    // this call unable to set the mark.
    OnScrolled(Scroller()->NormalizedPosition());
    m_bDragging = false;
    // Reads and clears the mark in one step, so one drag sends at most one request.
    if (!std::exchange(m_bIsLoadingNew, false)) return;
    Ranks().RequestRankDataList(RankType());
}

} // namespace Zandrel
