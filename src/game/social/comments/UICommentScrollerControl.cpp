/*
 * Pages comments into a recycling list whose rows may differ in height. The owner first hands in
 * its actions through `InitScrollerCtrl`, then passes comments to `LoadData`, which wraps them as
 * row data, has the new ones measured, gives the list its count and callbacks, and returns to the
 * remembered row. A drag that reaches the bottom sets the loading flag, and letting go asks the
 * owner for more; the next `LoadData` clears the flag. The remembered row and the offset into it
 * are shared by dragging, hiding and loading, so the view keeps its place when the rows are
 * replaced.
 */
#include "game/social/comments/UICommentScrollerControl.h"

#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/scroll/RecyclingList.h"
#include "game/social/comments/UICommentItem.h"

namespace Zandrel {

REGISTER_COMPONENT(UICommentScrollerControl)

namespace {

/// The vertical position at the end of the list: y points up, so the bottom is 0.
constexpr float ListEnd = 0.f;

} // namespace

void UICommentScrollerControl::OnCreated() {
    Scroller();
}

// A list that starts hidden is loaded and emptied before it is first shown.
const Ref<RecyclingList>& UICommentScrollerControl::Scroller() {
    // The early return also keeps the three handlers from being added a second time.
    if (m_driftlist) return m_driftlist;
    m_driftlist = GetNode()->Get<RecyclingList>();
    m_driftlist->onBeginDrag.Add(this, &UICommentScrollerControl::OnBeginDrag);
    m_driftlist->onEndDrag.Add(this, &UICommentScrollerControl::OnEndDrag);
    m_driftlist->onValueChanged.Add(this, &UICommentScrollerControl::scrollerScrolled);
    return m_driftlist;
}

void UICommentScrollerControl::InitScrollerCtrl(Action<> ShowScrollerCall, Action<> pullUpCall,
                                                Action<Shared<DataComment>> deleteCall, Action<int> likeCall, Action<>,
                                                float cellSize) {
    m_showScrollerCall = std::move(ShowScrollerCall);
    m_pullUpCall = std::move(pullUpCall);
    m_deleteCall = std::move(deleteCall);
    m_likeCall = std::move(likeCall);
    m_fInitCellSize = cellSize;
}

void UICommentScrollerControl::ShowScroller() {
    if (!IsActiveSelf()) SetActive(true);
    if (!GetNode()->IsActiveSelf()) GetNode()->SetActive(true);
    m_showScrollerCall();
}

// Saves only the position and hides nothing itself. With no rows the last remembered position
// stands, so emptying the list first does not lose it.
void UICommentScrollerControl::HideScroller() {
    if (m_data.empty()) return;
    m_iCurIndex = Scroller()->FirstShown();
    m_fCellOffset = Scroller()->ShareScrolledInto(m_iCurIndex);
}

void UICommentScrollerControl::ClearData() {
    m_data.clear();
    Scroller()->SetSource(this, {});
}

// The remembered row survives `ClearData`, so the reloaded list opens where the player was. Call
// `ResetCurIndex` first to open it at the top.
void UICommentScrollerControl::ReLoadData(const List<Shared<DataComment>>& commentList) {
    ClearData();
    LoadData(commentList, commentList.Count(), false);
}

void UICommentScrollerControl::LoadData(const List<Shared<DataComment>>& commentList, int addCount, bool forceBackOne) {
    const int remembered = m_iCurIndex;
    // Counted before the closing entry is taken out, so that entry's place is filled again. With
    // 11 rows, the last of them the closing entry, and `addCount` 10, the removal leaves 10 and
    // the loop takes indices 10 to 20: ten new comments and the closing entry at its new place. A
    // shorter `commentList` ends the loop sooner.
    const int old = m_data.Count();
    if (forceBackOne && !m_data.empty()) RemoveLast();
    for (int index = m_data.Count(); index < old + addCount && index < commentList.Count(); ++index)
        m_data.push_back(MakeShared<CommentScrollerData>(
            CommentScrollerData{.m_commentInfo = commentList[index], .m_fCellSize = m_fInitCellSize}));
    ResizeScroller();
    // Must follow `ResizeScroller`, since the jump needs the new rows and their heights in the
    // list.
    if (remembered >= 0 && !m_data.empty()) JumpToIndex(remembered);
    // Cleared even when no entry was added, so an empty page still lets the next drag ask again.
    m_bIsLoadingNew = false;
}

void UICommentScrollerControl::RemoveLast() {
    // Looks for the mark rather than taking the last row, so a list without a closing entry loses
    // nothing.
    const int index = m_data.FindIndex([](const auto& data) { return data->m_commentInfo->isLastTip; });
    if (index >= 0) m_data.RemoveAt(index);
}

void UICommentScrollerControl::ResizeScroller() {
    m_bIsCalculateLaout = true;
    // A size of 0 or less means not yet measured. Rows measured earlier keep their height, and a
    // positive `cellSize` from `InitScrollerCtrl` skips the measuring here altogether.
    for (const auto& data : m_data)
        if (data->m_fCellSize <= 0) data->m_fCellSize = Measure(*data);
    m_bIsCalculateLaout = false;
    Scroller()->SetSource(this, {.count = m_data.Count(),
                                 .fill = [this](Ref<Node> row, int index) { GetCellView(row, index); },
                                 .sizeOf = [this](int index) { return GetCellViewSize(index); }});
}

// The measuring pass: the inactive copy shows the entry at the list's width and tells its height.
float UICommentScrollerControl::Measure(CommentScrollerData& data) {
    const Ref<UICommentItem> item = cellViewBlueprint->Get<UICommentItem>();
    Vec2 size = cellViewBlueprint->SizeDelta();
    // The width has to be set before the data, because the height of wrapped text depends on it.
    size.x = Scroller()->Viewport()->Size().x;
    cellViewBlueprint->SetSizeDelta(size);
    item->SetData(data, m_deleteCall, m_likeCall, m_bIsCalculateLaout);
    return item->MeasuredHeight();
}

void UICommentScrollerControl::JumpToIndex(int index) {
    if (m_data.empty()) return;
    // A reload may bring fewer rows than before: a remembered index of 12 in a list of 8 becomes
    // 7.
    const int clamped = std::clamp(index, 0, m_data.Count() - 1);
    Scroller()->JumpTo(clamped, 0, m_fCellOffset);
}

// A row drawn again sends the vote its taps left at once, rather than when they have rested.
void UICommentScrollerControl::RefreshRows() {
    const Ref<RecyclingList>& list = Scroller();
    list->RefreshItems();
    for (int index = list->FirstShown(); index < list->EndShown(); ++index)
        if (const Ref<Node> row = list->ItemAt(index))
            if (const auto item = row->Get<UICommentItem>()) item->RefreshCellView();
}

void UICommentScrollerControl::Refold(const Shared<DataComment>& comment, bool unfolded) {
    // Matches the comment object itself, not its id, so the caller must pass the same shared
    // object that was loaded.
    const int index = m_data.FindIndex([&](const auto& data) { return data->m_commentInfo == comment; });
    if (index < 0) return;
    CommentScrollerData& data = *m_data[index];
    data.m_bUnfolded = unfolded;
    m_bIsCalculateLaout = true;
    // Measured at once whatever the old height was, as `ResizeScroller` would pass over a row that
    // already has one.
    data.m_fCellSize = Measure(data);
    m_bIsCalculateLaout = false;
    Scroller()->Reload(m_data.Count());
}

float UICommentScrollerControl::GetCellViewSize(int index) const {
    return m_data.HasIndex(index) ? m_data[index]->m_fCellSize : 0.f;
}

void UICommentScrollerControl::GetCellView(const Ref<Node>& row, int index) {
    row->Get<UICommentItem>()->SetData(*m_data[index], m_deleteCall, m_likeCall, m_bIsCalculateLaout);
}

void UICommentScrollerControl::OnBeginDrag(const PointerEvent&) {
    m_bDragging = true;
}

void UICommentScrollerControl::scrollerScrolled(Vec2 position) {
    // Only a drag counts, so a jump or a reload that lands at the bottom asks for no page.
    if (m_bDragging && !m_bIsLoadingNew && !m_data.empty() && position.y <= ListEnd) m_bIsLoadingNew = true;
}

// The list reports its moves late in the frame, so a flick that reaches the end and lets go within one frame is
// seen here, while the drag still counts as going on.
void UICommentScrollerControl::OnEndDrag(const PointerEvent&) {
    scrollerScrolled(Scroller()->NormalizedPosition());
    m_bDragging = false;
    // Remembered before the owner is called, because a `LoadData` made inside that call reads
    // these values.
    m_iCurIndex = Scroller()->FirstShown();
    m_fCellOffset = Scroller()->ShareScrolledInto(m_iCurIndex);
    if (m_bIsLoadingNew) m_pullUpCall();
}

} // namespace Zandrel
