#pragma once

#include <optional>

#include "game/ui/UIWindow.h"

namespace Engine {
class Group;
class Image;
class Label;
class ScrollView;
struct PointerEvent;
} // namespace Engine

namespace Zandrel {

class DataOfficialBook;
class NormalCover;
class ScrollRectEvent;
class UITagItem;

/// Books by tag: a column of tags (the first for all books) beside a grid of covers, fetched 12 a page as the player
/// pulls the grid up, and kept per tag for as long as the window lives.
///
/// A page that fails is asked for again: the next pull asks for the same page, and a first page at the next showing.
class UICategoryWindow : public UIWindow {
public:
    static constexpr int PageSize = 12;
    static constexpr int AllBooks = 0;

    /// At the tag, or at the first one for -1 or a tag that is not shown.
    void ShowWindow(int extraCat);
    void SetTagId(int tagId);
    void OnClickTagItem(int index, int id);
    void OnClickBookSearch();
    void OnSearchBookClicked();
    void Hide() override;
    void HandleEscape() override;
    /// The selected tag's books so far.
    Shared<List<int>> GetLoadBooks() const;

    // What the journeys and tests look at.
    int SelectedTag() const { return m_iCurrentTagId; }
    int PagesAskedFor(int tagId) const { return m_dicTagPageCount.Get(tagId, 0); }
    bool IsLoadOver(int tagId) const { return m_dicTagLoadOver.Get(tagId, false); }
    bool IsWaiting() const { return m_bWaiting; }
    int CardCount() const { return m_listCategoryItems.Count(); }
    const List<Ref<NormalCover>>& Cards() const { return m_listCategoryItems; }
    const List<Ref<UITagItem>>& Tags() const { return m_listTagItem; }
    /// The end of a drag upwards over the grid.
    void PullNextPage();

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDeactivated() override;

private:
    void InitTags();
    void AddTag(int id, std::string text);
    void SelectTag(int index, int id);
    void ShowTagBooks(int tagId, int page);
    void RequestPage(int tagId, int page, bool fromPull);
    void ReceiveRecommendBookData(int tagId, const List<Shared<DataOfficialBook>>& books);
    void OnPageFailed(bool fromPull);
    void MakeCard(const Shared<DataOfficialBook>& book, int position);
    void GiveCardsLoadedIds();
    void ClearCards();
    void OnScrollDragBegin(const PointerEvent& event);
    void OnScrollDragEnd(const PointerEvent& event);
    void UIAnim();
    Routine OpeningRoutine();
    Routine RaiseCards();
    void SetGridLayout(bool on);
    void PutGridBack();
    float TagFrameShift() const;

    Ref<Node> UITagPanel, scrollRectTrans, searchGroup, searchFrameRect, selfRect;
    Ref<ScrollView> tagScrollRect;
    Ref<ScrollRectEvent> bookScrollRect;
    Ref<NormalCover> UICategoryItem;
    Ref<UITagItem> tagTemplate;
    Ref<Button> searchBtn;
    Ref<Group> blurImg, blurImg1, searchImgBg;
    Ref<Image> loadingImg;
    Ref<Label> txtBottom, noneText;
    FIELDS(UICategoryWindow, UITagPanel, scrollRectTrans, searchGroup, searchFrameRect, selfRect, tagScrollRect,
           bookScrollRect, UICategoryItem, tagTemplate, searchBtn, blurImg, blurImg1, searchImgBg, loadingImg,
           txtBottom, noneText)

    Dict<int, std::string> m_dicBookTags;
    List<Ref<UITagItem>> m_listTagItem;
    List<Ref<NormalCover>> m_listCategoryItems;
    Dict<int, Shared<List<Shared<DataOfficialBook>>>> m_dicTagBooks;
    Dict<int, int> m_dicTagPageCount;
    Dict<int, bool> m_dicTagLoadOver;
    int m_iCurrentIndex = -1;
    int m_iCurrentTagId = -1;
    bool m_bWaiting = false;
    bool m_bNeedFresh = true;
    float selfRectPosY = -1;
    float selfContentRectPosY = -1;
    /// Where the tag column rests; it slides in from the left on each opening.
    std::optional<float> tagFramePosX;
    Vec2 m_pressPosition;
};

/// One tag of the category column.
class UITagItem : public Component {
public:
    static constexpr float MAXWIDH = 252;

    void Init(Ref<UICategoryWindow> window, int index, int id, const std::string& tagText);
    void OnClickItem();
    void OnChoose(bool chosen);
    void ResetAnim();
    void ShowAnim();
    float GetWidth() const;
    int GetIndex() const { return index; }
    int GetId() const { return id; }
    // Kept for the template's events; they change nothing.
    void TopChange() {}
    void DownChange() {}
    void RevertChange() {}

private:
    void OnCreated() override;

    Ref<Label> textLabel;
    Ref<Node> imgBg, imgLine, imgChoose;
    Ref<Image> imgHot;
    FIELDS(UITagItem, textLabel, imgBg, imgLine, imgChoose, imgHot)

    Ref<UICategoryWindow> m_window;
    int index = 0;
    int id = 0;
};

} // namespace Zandrel
