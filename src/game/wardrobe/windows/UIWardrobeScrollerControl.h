#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class RecyclingList;
} // namespace Engine

namespace Zandrel {

class IWardrobeItemListener;
class Item;
class UIWardrobeNormalItem;

/// Where a menu's list was left: its first row in sight, and how far that row had scrolled past, in rows.
struct ScrollPosition {
    int CellViewIndex = 0;
    float CellOffset = 0;
};

/// The scrolling item list of the chosen menu: rows of item cells, made only for the rows in sight. Each menu keeps
/// where the player left its list at the end of the last drag, and is shown there again.
class UIWardrobeScrollerControl : public Component {
public:
    static constexpr int Columns = 3;

    /// Forgets the saved positions.
    void InitScrollCtrl(IWardrobeItemListener* listener);
    /// Shows the items, at the position saved for this menu, or at the top.
    void ReloadData(const List<Item*>& items, const std::string& menuName);
    /// Marks the item at that index selected and the others not.
    void RefreshItemSelected(int selectedDataIndex);
    /// Draws the cells in sight again.
    void RefreshCells();
    int Count() const { return mItems.Count(); }
    int GetCurCellIndex() const { return mCurCellIndex; }
    float GetCellOffset() const { return mCurCellOffset; }
    /// The height of a row of cells, less on a screen squatter than 16:9.
    static float GetCellViewSize();
    /// Shows that row at the top, moved on by that much of a row; at once.
    void JumpToIndex(int index, float m_fCellOffset);

protected:
    void OnCreated() override;

private:
    void FillRow(const Ref<Node>& row, int rowIndex);
    void SwitchMenu(const std::string& menuName);
    /// Takes the position saved for that menu, if any.
    void RestoreScrollPosition(const std::string& partName);
    void SaveScrollPosition(const std::string& menuName);
    /// From the start of one row to the next.
    float RowPitch() const;
    float ContentOffset() const;

    Ref<Node> cellViewBlueprint;
    FIELDS(UIWardrobeScrollerControl, cellViewBlueprint)

    Ref<RecyclingList> m_list;
    IWardrobeItemListener* mListener = nullptr;
    List<Ref<Item>> mItems;
    std::string mCurrentMenuName;
    Dict<std::string, ScrollPosition> mScrollPositions;
    int mCurCellIndex = 0;
    float mCurCellOffset = 0;
};

} // namespace Zandrel
