#include "game/wardrobe/windows/UIWardrobeScrollerControl.h"

#include "engine/canvas/scroll/RecyclingList.h"
#include "game/wardrobe/WardrobeMgr.h"
#include "game/wardrobe/model/Item.h"
#include "game/wardrobe/model/WardrobeComponent.h"
#include "game/wardrobe/windows/UIWardrobeNormalItem.h"

namespace Zandrel {

REGISTER_COMPONENT(UIWardrobeScrollerControl)

void UIWardrobeScrollerControl::OnCreated() {
    m_list = OwnNode().Get<RecyclingList>();
    m_list->onEndDrag.Add({this, [this](const PointerEvent&) { SaveScrollPosition(); }});
}

void UIWardrobeScrollerControl::InitScrollCtrl(IWardrobeItemListener* listener) {
    mListener = listener;
    mScrollPositions.clear();
}

void UIWardrobeScrollerControl::ReloadData(const List<Item*>& items, const std::string& menuName) {
    mItems.clear();
    for (Item* item : items) mItems.push_back(item);
    const int rows = (mItems.Count() + Columns - 1) / Columns;
    m_list->SetSource(this, {rows, [this](Ref<Node> row, int index) { FillRow(row, index); }});
    m_list->SetVerticalPosition(1);
    SwitchMenu(menuName);
}

void UIWardrobeScrollerControl::FillRow(const Ref<Node>& row, int rowIndex) {
    int column = 0;
    for (const Ref<UIWardrobeNormalItem>& cell : row->GetAllInChildren<UIWardrobeNormalItem>(true)) {
        const int index = rowIndex * Columns + column++;
        const bool shown = index < mItems.Count() && mItems[index];
        cell->GetNode()->SetActive(shown);
        if (shown) cell->SetData(index, mItems[index].Get(), mListener);
    }
}

void UIWardrobeScrollerControl::SwitchMenu(const std::string& menuName) {
    mCurrentMenuName = menuName;
    if (const float* saved = mScrollPositions.Find(menuName)) m_list->SetVerticalPosition(*saved);
}

// Where the finger left the list; what it drifts on to afterwards is not kept.
void UIWardrobeScrollerControl::SaveScrollPosition() {
    if (mCurrentMenuName.empty()) return;
    mScrollPositions.Set(mCurrentMenuName, m_list->VerticalPosition());
}

// A list may hold the items of a menu's lower menus too: only those of the tapped item's menu give way.
void UIWardrobeScrollerControl::RefreshItemSelected(int dataIndex) {
    if (!mItems.HasIndex(dataIndex) || !mItems[dataIndex]) return;
    const std::string menu = mItems[dataIndex]->GetMenuName();
    for (int i = 0; i < mItems.Count(); ++i)
        if (mItems[i] && mItems[i]->GetMenuName() == menu) mItems[i]->SetSelected(i == dataIndex);
    RefreshCells();
}

// A cell is chosen while its item is on the avatar, also after an undo or a conflict took it off.
void UIWardrobeScrollerControl::RefreshCells() {
    const Ref<WardrobeMgr> manager = WardrobeMgr::Get();
    for (const Ref<Item>& item : mItems) {
        if (!item || !manager) continue;
        const WardrobeComponent* worn = manager->GetCharacterComponent(item->GetMenuName());
        item->SetSelected(worn && worn->GetId() == item->GetId());
    }
    m_list->RefreshItems();
}

} // namespace Zandrel
