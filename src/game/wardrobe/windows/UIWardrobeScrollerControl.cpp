/*
 * Lays wardrobe items out in rows of a recycling list and remembers for each menu how far it was
 * scrolled. ReloadData copies the items, gives the list a row count and a callback that fills
 * rows, then lets SwitchMenu return to the menu's saved place. A place is a row and a fraction of
 * a row, saved when a drag ends and forgotten on InitScrollCtrl.
 */
#include "game/wardrobe/windows/UIWardrobeScrollerControl.h"

#include "engine/canvas/scroll/RecyclingList.h"
#include "game/ui/UI.h"
#include "game/wardrobe/WardrobeConstant.h"
#include "game/wardrobe/WardrobeMgr.h"
#include "game/wardrobe/model/Item.h"
#include "game/wardrobe/model/WardrobeComponent.h"
#include "game/wardrobe/windows/UIWardrobeNormalItem.h"

namespace Zandrel {

namespace {

/// Between two rows, as the list's template has it.
constexpr float RowSpacing = 16;

} // namespace

REGISTER_COMPONENT(UIWardrobeScrollerControl)

void UIWardrobeScrollerControl::OnCreated() {
    m_list = OwnNode().Get<RecyclingList>();
    m_list->onEndDrag.Add({this, [this](const PointerEvent&) { SaveScrollPosition(mCurrentMenuName); }});
    // RowPitch counts on this same height, so template and scroll arithmetic must change together.
    cellViewBlueprint->SetHeight(GetCellViewSize());
}

void UIWardrobeScrollerControl::InitScrollCtrl(IWardrobeItemListener* listener) {
    mListener = listener;
    mScrollPositions.clear();
}

void UIWardrobeScrollerControl::ReloadData(const List<Item*>& items, const std::string& menuName) {
    mItems.clear();
    for (Item* item : items) mItems.push_back(item);
    // Rounds up, so a partly filled last row counts: if Columns were 3, 7 items would give 9 / 3 =
    // 3 rows.
    const int rows = (mItems.Count() + Columns - 1) / Columns;
    m_list->SetSource(this, {rows, [this](Ref<Node> row, int index) { FillRow(row, index); }});
    m_list->SetVerticalPosition(1);
    // Cleared before SwitchMenu, so a menu without a saved place opens at the top and not at the
    // previous menu's row.
    mCurCellIndex = 0;
    mCurCellOffset = 0;
    SwitchMenu(menuName);
}

float UIWardrobeScrollerControl::GetCellViewSize() {
    constexpr float Wide = 1.7777778f;
    const float ratio = UI::SCREEN_HEIGHT / UI::SCREEN_WIDTH;
    // A screen 1.5 times as high as wide gives about 0.84 of the full height, the same factor by
    // which the cells shrink themselves.
    return ratio < Wide ? WardrobeConstant::NORMAL_ITEM_HEIGHT * ratio / Wide : WardrobeConstant::NORMAL_ITEM_HEIGHT;
}

float UIWardrobeScrollerControl::RowPitch() const {
    return GetCellViewSize() + RowSpacing;
}

float UIWardrobeScrollerControl::ContentOffset() const {
    // The position runs from 1 at the top to 0 at the bottom: 0.75 with 800 hidden is an offset of
    // 200.
    return (1 - m_list->VerticalPosition()) * m_list->HiddenSize().y;
}

void UIWardrobeScrollerControl::JumpToIndex(int index, float m_fCellOffset) {
    const int rows = m_list->Count();
    if (rows == 0) return;
    index = std::clamp(index, 0, rows - 1);
    m_list->JumpTo(index);
    const float hidden = m_list->HiddenSize().y;
    // When every row fits, nothing is hidden and the division below would be by zero.
    if (hidden <= 0) return;
    // Row 2 and fraction 0.5 at a pitch of 100 give 250, or position 0.75 with 1000 hidden. The
    // clamp keeps a place saved in a longer list within this one.
    const float offset = std::clamp(index * RowPitch() + m_fCellOffset * RowPitch(), 0.f, hidden);
    m_list->SetVerticalPosition(1 - offset / hidden);
}

void UIWardrobeScrollerControl::FillRow(const Ref<Node>& row, int rowIndex) {
    int column = 0;
    for (const Ref<UIWardrobeNormalItem>& cell : row->GetAllInChildren<UIWardrobeNormalItem>(true)) {
        const int index = rowIndex * Columns + column++;
        const bool shown = index < mItems.Count() && mItems[index];
        // Set both ways, because a reused row may have had this cell hidden or shown for other
        // items.
        cell->GetNode()->SetActive(shown);
        if (shown) cell->SetData(index, mItems[index].Get(), mListener);
    }
}

void UIWardrobeScrollerControl::SwitchMenu(const std::string& menuName) {
    mCurrentMenuName = menuName;
    RestoreScrollPosition(menuName);
    JumpToIndex(mCurCellIndex, mCurCellOffset);
}

void UIWardrobeScrollerControl::RestoreScrollPosition(const std::string& partName) {
    const ScrollPosition* saved = m_list ? mScrollPositions.Find(partName) : nullptr;
    if (!saved) return;
    mCurCellIndex = saved->CellViewIndex;
    mCurCellOffset = saved->CellOffset;
}

// Where the finger left the list; what it drifts on to afterwards is not kept.
void UIWardrobeScrollerControl::SaveScrollPosition(const std::string& menuName) {
    if (menuName.empty() || !m_list) return;
    const float offset = ContentOffset();
    // An offset of 250 at a pitch of 100 is row 2, fraction 0.5. Above the top the row stays 0 and
    // the fraction turns negative, which JumpToIndex clamps away.
    mCurCellIndex = std::max(0, int(offset / RowPitch()));
    mCurCellOffset = (offset - mCurCellIndex * RowPitch()) / RowPitch();
    mScrollPositions.Set(menuName, {mCurCellIndex, mCurCellOffset});
}

// A list may hold the items of a menu's lower menus too: only those of the tapped item's menu give way.
void UIWardrobeScrollerControl::RefreshItemSelected(int selectedDataIndex) {
    if (!mItems.HasIndex(selectedDataIndex) || !mItems[selectedDataIndex]) return;
    const std::string menu = mItems[selectedDataIndex]->GetMenuName();
    for (int i = 0; i < mItems.Count(); ++i)
        if (mItems[i] && mItems[i]->GetMenuName() == menu) mItems[i]->SetSelected(i == selectedDataIndex);
    RefreshCells();
}

// A cell is chosen while its item is on the avatar, also after an undo or a conflict took it off.
void UIWardrobeScrollerControl::RefreshCells() {
    const Ref<WardrobeMgr> manager = WardrobeMgr::Get();
    for (const Ref<Item>& item : mItems) {
        // Without a manager the flags stay as they were.
        if (!item || !manager) continue;
        const WardrobeComponent* worn = manager->GetCharacterComponent(item->GetMenuName());
        item->SetSelected(worn && worn->GetId() == item->GetId());
    }
    // Comes last, since cells read the flag from their item when they are filled.
    m_list->RefreshItems();
}

} // namespace Zandrel
