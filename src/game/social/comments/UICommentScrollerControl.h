#pragma once

#include "game/social/comments/DataComment.h"

namespace Engine {
class RecyclingList;
struct PointerEvent;
} // namespace Engine

namespace Zandrel {

/// The paging list of the comment lists. It sits on a `RecyclingList` whose one template is a `UICommentItem`; rows
/// are measured first on `cellViewBlueprint`, an inactive copy of the row, so that rows of any height stack. It
/// keeps the first row in sight across reloads and asks its owner for the next page when a drag past the end ends.
class UICommentScrollerControl : public Component {
public:
    /// `pullDownCall` is not kept: nothing pulls down.
    void InitScrollerCtrl(Action<> ShowScrollerCall, Action<> pullUpCall, Action<Shared<DataComment>> deleteCall,
                          Action<int> likeCall, Action<> pullDownCall, float cellSize);
    void ShowScroller();
    /// Remembers the first row in sight.
    void HideScroller();
    void ClearData();
    void ResetCurIndex() {
        m_iCurIndex = 0;
        m_fCellOffset = 0;
    }
    void ReLoadData(const List<Shared<DataComment>>& commentList);
    /// Appends the entries from the present count up to the old count plus `addCount`. `forceBackOne` first takes
    /// out the closing entry, which the data centre has moved to the end.
    void LoadData(const List<Shared<DataComment>>& commentList, int addCount, bool forceBackOne);
    void RemoveLast();
    /// Measures the new rows, then lays the list out by the heights.
    void ResizeScroller();
    void JumpToIndex(int index);
    /// Draws the rows in sight again, which sends their pending votes.
    void RefreshRows();
    /// Shows an entry's text folded or whole, and measures its row again.
    void Refold(const Shared<DataComment>& comment, bool unfolded);

    int GetNumberOfCells() const { return m_data.Count(); }
    float GetCellViewSize(int index) const;
    void GetCellView(const Ref<Node>& row, int index);
    bool IsLoadingNew() const { return m_bIsLoadingNew; }

private:
    void OnCreated() override;
    const Ref<RecyclingList>& Scroller();
    void OnBeginDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    void scrollerScrolled(Vec2 position);
    float Measure(CommentScrollerData& data);

    Ref<Node> cellViewBlueprint;
    FIELDS(UICommentScrollerControl, cellViewBlueprint)

    Ref<RecyclingList> m_driftlist;
    List<Shared<CommentScrollerData>> m_data;
    float m_fInitCellSize = 0;
    Action<> m_showScrollerCall;
    Action<> m_pullUpCall;
    Action<int> m_likeCall;
    Action<Shared<DataComment>> m_deleteCall;
    bool m_bIsLoadingNew = false;
    /// Set while the rows measure themselves; such a row downloads nothing.
    bool m_bIsCalculateLaout = false;
    int m_iCurIndex = 0;
    /// How far into that row the view was scrolled at the end of the last drag, as a share of the row's height.
    float m_fCellOffset = 0;
    bool m_bDragging = false;
};

} // namespace Zandrel
