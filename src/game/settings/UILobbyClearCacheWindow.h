#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Image;
class Label;
class RecyclingList;
} // namespace Engine

namespace Zandrel {

struct DataBookCache;
class UIBookIcon;
class UILobbyClearCacheWindow;

/// One downloaded book of the clear-cache list: cover, name, size and last download, its check mark and its own
/// delete button.
class UIClearCacheItem : public Component {
public:
    /// Both are given the row's book and index.
    using CellButtonSelectClickedDelegate = Action<const Shared<DataBookCache>&, int>;
    using CellButtonDeleteClickedDelegate = Action<const Shared<DataBookCache>&, int>;

    void SetData(Shared<DataBookCache> data, int index);
    void RefreshItemShow();
    void RefreshCheckMark();
    /// The list's request to draw the row again.
    void RefreshCellView();
    void CellButtonSelect_OnClick();
    void CellButtonDelete_OnClick();

    CellButtonSelectClickedDelegate cellButtonSelectClicked;
    CellButtonDeleteClickedDelegate cellButtonDeleteClicked;

private:
    void OnCreated() override;

    static constexpr std::string_view SelectedSprite = "loading_btn_xz4";
    static constexpr std::string_view UnselectedSprite = "loading_btn_xz3";

    Ref<UIBookIcon> bookCover;
    Ref<Image> imgSelect;
    Ref<Label> labBookName, labSize, labLastTime;
    Ref<Button> btnSelect, btnDelete;
    FIELDS(UIClearCacheItem, bookCover, imgSelect, labBookName, labSize, labLastTime, btnSelect, btnDelete)

    Shared<DataBookCache> m_cacheData;
    int m_iBookDataIndex = 0;
};

/// Lists the downloaded books with their sizes, so that the player can pick some, or all, and delete their files.
/// Covers stay.
class UILobbyClearCacheWindow : public UIPopupWindow {
public:
    static void ShowWindow();

    void CalcCurAllSelectBook();
    void SelectAllBookCache();
    void ClearAllSelectCell();
    void OnClickSelectAll();
    void OnClickClear();
    void OnClickBack();
    void HandleEscape() override;
    void CellButtonSelectClicked(const Shared<DataBookCache>& book, int index);
    void CellButtonDeleteClicked(const Shared<DataBookCache>& book, int index);

    const List<Shared<DataBookCache>>& GetCacheList() const { return cacheList; }
    const List<Shared<DataBookCache>>& GetSelection() const { return selectCacheList; }

    // What the list asks of the window, its source.

    int GetNumberOfCells() const;
    /// Fills a row, which may have shown another book before.
    void GetCellView(const Ref<Node>& row, int index);

private:
    void OnCreated() override;
    void Open();
    void Delete(const Shared<DataBookCache>& book);
    void ReloadList();

    Ref<RecyclingList> scroller;
    Ref<Node> uiClearCacheItem, panelEmpty, panelBtn;
    Ref<Label> txtSize, labSelectAll;
    Ref<Button> btnSelectAll, btnClear;
    FIELDS(UILobbyClearCacheWindow, scroller, uiClearCacheItem, panelEmpty, panelBtn, txtSize, labSelectAll,
           btnSelectAll, btnClear)

    List<Shared<DataBookCache>> cacheList;
    List<Shared<DataBookCache>> selectCacheList;
};

} // namespace Zandrel
