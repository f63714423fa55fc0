#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Button;
class Group;
class Input;
class Label;
struct PointerEvent;
} // namespace Engine

namespace Zandrel {

class DataOfficialBook;
class ScrollRectEvent;
class UISearchRecommendBook;
struct SearchBookResDef;

/// Finds books by name as the player types, at most one request a second, ten to a page. It keeps the last six
/// searches for the player and offers five popular books while nothing is searched.
class UIBookSearchWindow : public UIWindow {
public:
    static constexpr int PageCount = 10;
    /// A reply with no more than this many books was the last page.
    static constexpr int LastPageAtMost = 4;

    /// `searchBtn` is the home page's button that the window grows out of; it may be empty.
    void ShowWindow(Ref<Node> searchBtn);
    /// Every opening starts from an empty input, with the history.
    void Init();
    void Hide() override;
    void HandleEscape() override;

    void OnSearchValueChanged(const std::string& name);
    void OnSearchBooks(const std::string& name);
    void OnHistorySearchBooks(const std::string& name);
    void OnClickClearInputButton();
    void ReqSearchBook(const std::string& name, int page, int count);
    void OnSearchBookHandle(const SearchBookResDef& data);
    void UpdateBookListUI(int count);
    void AddSearch(const std::string& searchName);
    void UpdateSearchHistoryUI();
    void OnScrollEndDrag(const PointerEvent& eventData);
    Shared<DataOfficialBook> GetBook(int bookId) const;

    const List<Shared<DataOfficialBook>>& Results() const { return bookList; }
    const List<std::string>& History() const { return searchHistory; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void OnSearchFailed(int page);
    Routine AnimContent();
    Routine HideAnimContent();
    void LendButton();
    void ReturnButton();

    Ref<Input> searchInput;
    Ref<Button> btnClearInput, btnCancel;
    Ref<Node> groupNotice, searNoObj, historyClone, historyContent, bookBlueprint, bookContent, defaultView,
        animContent, contentMask;
    Ref<Label> textDesc, loadingTips;
    Ref<ScrollRectEvent> bookScroll;
    Ref<UISearchRecommendBook> mUISearchRecommendBook;
    Ref<Group> contentOpacityGroup;
    FIELDS(UIBookSearchWindow, searchInput, btnClearInput, btnCancel, groupNotice, searNoObj, historyClone,
           historyContent, bookBlueprint, bookContent, defaultView, animContent, contentMask, textDesc, loadingTips,
           bookScroll, mUISearchRecommendBook, contentOpacityGroup)

    List<Shared<DataOfficialBook>> bookList;
    std::string curSearchName;
    int curPage = 1;
    bool isLoading = false;
    List<std::string> searchHistory;
    int searchReqTime = 0;
    std::string searchStr;
    Ref<Node> searchBtnParent, searchBtn;
    Vec3 searchBtnPosition;
    bool animing = false;
    int page = 0;
    std::string searchName;
};

} // namespace Zandrel
