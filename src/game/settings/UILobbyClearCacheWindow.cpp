/*
 * Lists the cached books, largest first, and deletes the files of those the player picks. The
 * window keeps all books in cacheList and the picked ones in selectCacheList; both share the same
 * book objects, whose m_bIsSelect drives the check mark, so flag and list have to change together.
 * A tapped row flips the flag itself and then tells the window, which updates its list and the
 * total. Deletion waits for a dialog, after which the totals and the rows are rebuilt.
 */
#include "game/settings/UILobbyClearCacheWindow.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/scroll/RecyclingList.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/Atlas.h"
#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/lobby/covers/UIBookIcon.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/resources/bookcache/BookCacheLogic.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {

REGISTER_COMPONENT(UIClearCacheItem)
REGISTER_COMPONENT(UILobbyClearCacheWindow)

// A row

void UIClearCacheItem::OnCreated() {
    btnSelect->onClick.Add(this, &UIClearCacheItem::CellButtonSelect_OnClick);
    btnDelete->onClick.Add(this, &UIClearCacheItem::CellButtonDelete_OnClick);
}

void UIClearCacheItem::SetData(Shared<DataBookCache> data, int index) {
    m_cacheData = std::move(data);
    m_iBookDataIndex = index;
    RefreshItemShow();
}

void UIClearCacheItem::RefreshItemShow() {
    // Rows can be drawn before SetData has given them a book.
    if (!m_cacheData) return;
    bookCover->SetPropertyCurLanguage(m_cacheData->m_sGlobalName, EBookResUrlType::thumbCover, {},
                                      UIBookIcon::DefaultPriority);
    labBookName->SetText(m_cacheData->m_sBookName);
    labSize->SetText("^text_cache_size", ShownNumber(DataBookCache::MegabytesText(m_cacheData->m_lSize)));
    labLastTime->SetLiteralText(Text("^text_cache_time") + " " +
                                UtilString::GetTimeFormat(m_cacheData->m_iLastWriteTime, "yyyy/MM/dd"));
    RefreshCheckMark();
}

// Changes the check mark sprite alone, so a tap or select-all doesn't set the cover and texts
// again. If the atlas manager or the lobby atlas is missing, the old sprite stays.
void UIClearCacheItem::RefreshCheckMark() {
    const bool selected = m_cacheData && m_cacheData->m_bIsSelect;
    const Ref<UIAtlasMgr> atlases = UIAtlasMgr::Get();
    if (!atlases) return;
    const Shared<Atlas> lobby = atlases->GetSpriteAtlasByType(EAtlasType::Lobby);
    if (lobby) imgSelect->SetSprite(lobby->GetSprite(selected ? SelectedSprite : UnselectedSprite));
}

void UIClearCacheItem::RefreshCellView() {
    RefreshCheckMark();
}

void UIClearCacheItem::CellButtonSelect_OnClick() {
    if (!m_cacheData) return;
    // The flag is flipped before the callback runs. The window doesn't flip it again; it adds or
    // removes the book in its own list.
    m_cacheData->m_bIsSelect = !m_cacheData->m_bIsSelect;
    RefreshCheckMark();
    if (cellButtonSelectClicked) cellButtonSelectClicked(m_cacheData, m_iBookDataIndex);
}

void UIClearCacheItem::CellButtonDelete_OnClick() {
    if (m_cacheData && cellButtonDeleteClicked) cellButtonDeleteClicked(m_cacheData, m_iBookDataIndex);
}

// The window

void UILobbyClearCacheWindow::ShowWindow() {
    UI::Get()->GetWindow<UILobbyClearCacheWindow>()->Open();
}

void UILobbyClearCacheWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnSelectAll->onClick.Add(this, &UILobbyClearCacheWindow::OnClickSelectAll);
    btnClear->onClick.Add(this, &UILobbyClearCacheWindow::OnClickClear);
}

void UILobbyClearCacheWindow::Open() {
    Show();
    cacheList = LogicMgr::Get()->m_BookCacheLogic->GetAllCacheList();
    selectCacheList.clear();
    // Sorts by size, descending; the stable sort keeps books of equal size in the order they came.
    // Sizes 5, 9, 5 become 9, 5, 5, with the first 5 still ahead of the second.
    std::stable_sort(cacheList.begin(), cacheList.end(),
                     [](const auto& a, const auto& b) { return a->m_lSize > b->m_lSize; });
    ReloadList();
    CalcCurAllSelectBook();
}

int UILobbyClearCacheWindow::GetNumberOfCells() const {
    return cacheList.Count();
}

void UILobbyClearCacheWindow::GetCellView(const Ref<Node>& row, int index) {
    const Ref<UIClearCacheItem> item = row->Get<UIClearCacheItem>();
    // Bound at every fill, since the list reuses rows and a row may be new to the window.
    item->cellButtonSelectClicked = {this, &UILobbyClearCacheWindow::CellButtonSelectClicked};
    item->cellButtonDeleteClicked = {this, &UILobbyClearCacheWindow::CellButtonDeleteClicked};
    item->SetData(cacheList[index], index);
}

// From its top, as the books before a deleted one have moved up.
void UILobbyClearCacheWindow::ReloadList() {
    // The row count is taken at this moment, so this has to run again whenever cacheList gains or
    // loses a book.
    scroller->SetSource(this, {GetNumberOfCells(), [this](Ref<Node> row, int index) { GetCellView(row, index); }});
    scroller->JumpTo(0);
}

void UILobbyClearCacheWindow::CalcCurAllSelectBook() {
    int64_t bytes = 0;
    for (const auto& book : selectCacheList) bytes += book->m_lSize;
    // Each language writes its own unit, its own decimal mark, and its own space before the colon.
    txtSize->SetText("^text_cache_selected", Text("^text_choosen"),
                     selectCacheList.empty() ? "0" : ShownNumber(DataBookCache::MegabytesText(bytes)));
    panelEmpty->SetActive(cacheList.empty());
    scroller->SetActive(!cacheList.empty());
    panelBtn->SetActive(!cacheList.empty());
    // Comparing counts is enough, because the selection holds books of cacheList, each once. The
    // test for an empty list keeps 0 == 0 from counting as everything selected.
    const bool all = !cacheList.empty() && selectCacheList.Count() == cacheList.Count();
    labSelectAll->SetText(all ? "^text_cancel_all" : "^text_select_all2");
}

void UILobbyClearCacheWindow::SelectAllBookCache() {
    // Only a full selection is cleared; anything less is completed. With 2 of 5 books picked all 5
    // become picked, and with 5 of 5 none are.
    const bool unselect = selectCacheList.Count() == cacheList.Count();
    selectCacheList.clear();
    for (const auto& book : cacheList) {
        book->m_bIsSelect = !unselect;
        if (!unselect) selectCacheList.push_back(book);
    }
    CalcCurAllSelectBook();
    // Just the rows on screen are redrawn. The others read the flag when GetCellView fills them on
    // scrolling in.
    for (int index = scroller->FirstShown(); index < scroller->EndShown(); ++index)
        if (const Ref<Node> row = scroller->ItemAt(index)) row->Get<UIClearCacheItem>()->RefreshCellView();
}

void UILobbyClearCacheWindow::OnClickSelectAll() {
    SelectAllBookCache();
}

void UILobbyClearCacheWindow::CellButtonSelectClicked(const Shared<DataBookCache>& book, int) {
    // Membership decides, so two taps on the same book add it and take it out again.
    if (selectCacheList.Contains(book))
        selectCacheList.Remove(book);
    else
        selectCacheList.push_back(book);
    CalcCurAllSelectBook();
}

// Removes the book's files and its entry in cacheList. The selection, the total and the rows are
// left to the callers, which update them once after all deletions.
void UILobbyClearCacheWindow::Delete(const Shared<DataBookCache>& book) {
    if (const auto files = FileSystemMgr::Get()) files->RemoveBookRes(book->m_sGlobalName);
    cacheList.Remove(book);
}

void UILobbyClearCacheWindow::ClearAllSelectCell() {
    // With nothing picked, no dialog appears.
    if (selectCacheList.empty()) return;
    Dialogs::AlertTitled("^text_clear_function", "^text_delete_books_cache_tips",
                         {this, [this] {
                              // Goes through a copy, so the loop doesn't depend on selectCacheList
                              // staying unchanged during the deletions.
                              for (const auto& book : List<Shared<DataBookCache>>(selectCacheList)) Delete(book);
                              // Must come before the total is worked out, or the deleted books
                              // would still be counted.
                              selectCacheList.clear();
                              CalcCurAllSelectBook();
                              ReloadList();
                          }});
}

void UILobbyClearCacheWindow::OnClickClear() {
    ClearAllSelectCell();
}

void UILobbyClearCacheWindow::CellButtonDeleteClicked(const Shared<DataBookCache>& book, int) {
    // The book is captured by value: the reference passed in belongs to the row, which may hold
    // another book by the time the player answers.
    Dialogs::AlertTitled("^text_clear_function", "^text_delete_book_cache_tips", {this, [this, book] {
                                                                                      Delete(book);
                                                                                      // The deleted book may also have been picked;
                                                                                      // leaving it in would spoil the total and the
                                                                                      // select-all comparison.
                                                                                      selectCacheList.Remove(book);
                                                                                      CalcCurAllSelectBook();
                                                                                      ReloadList();
                                                                                  }});
}

void UILobbyClearCacheWindow::OnClickBack() {
    Hide();
}

void UILobbyClearCacheWindow::HandleEscape() {
    OnClickBack();
}

} // namespace Zandrel
