#pragma once

#include "game/net/records/social/FriendRecords.h"

namespace Engine {
class RecyclingList;
struct PointerEvent;
} // namespace Engine

namespace Zandrel {

class NormalRankItem;
class TopRankItem;
class UserRankData;

/// A board's list: the podium row, then a row a place, recycled; a drag past the end asks for the next page. Which
/// board it shows is set in the window's template.
class RankScrollerControll : public Component {
public:
    UserRankType RankType() const { return static_cast<UserRankType>(m_eUserRankType); }
    int GetNumberOfCells() const;
    /// The podium's height for the first row, a place's for the others.
    float GetCellViewSize(int index) const;
    void GetCellView(const Ref<Node>& cell, int index);
    UserRankData* GetData(int index) const;

    /// The rows again after a page came: the row at the top of the view stays there.
    void LoadData();
    /// The remembered place back to the first row.
    void ResetData();
    /// To the first row at once.
    void RestScrollPos();
    void ResizeScroller();
    void UpdateScrollPos();
    const Ref<RecyclingList>& Scroller();
    bool IsLoadingNew() const { return m_bIsLoadingNew; }

private:
    void OnCreated() override;
    void OnScrolled(Vec2 position);
    void OnBeginDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);

    /// A `UserRankType`.
    int m_eUserRankType = 0;
    /// The two kinds of row, the list's templates.
    Ref<TopRankItem> topRankItem;
    Ref<NormalRankItem> normalRankItem;
    /// The list, whose drags ask for more.
    Ref<RecyclingList> m_dragEventScrollRect;
    FIELDS(RankScrollerControll, m_eUserRankType, topRankItem, normalRankItem, m_dragEventScrollRect)

    bool m_bDragging = false;
    bool m_bIsLoadingNew = false;
    int m_iCurIndex = 0;
    float m_fCellOffset = 0;
    int m_iPreviousIndex = 0;
};

} // namespace Zandrel
