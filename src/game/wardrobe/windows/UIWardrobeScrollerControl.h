#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class RecyclingList;
} // namespace Engine

namespace Zandrel {

class IWardrobeItemListener;
class Item;
class UIWardrobeNormalItem;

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
    void RefreshItemSelected(int dataIndex);
    /// Draws the cells in sight again.
    void RefreshCells();
    int Count() const { return mItems.Count(); }

protected:
    void OnCreated() override;

private:
    void FillRow(const Ref<Node>& row, int rowIndex);
    void SwitchMenu(const std::string& menuName);
    void SaveScrollPosition();

    Ref<Node> cellViewBlueprint;
    FIELDS(UIWardrobeScrollerControl, cellViewBlueprint)

    Ref<RecyclingList> m_list;
    IWardrobeItemListener* mListener = nullptr;
    List<Ref<Item>> mItems;
    std::string mCurrentMenuName;
    Dict<std::string, float> mScrollPositions;
};

} // namespace Zandrel
