/*
 * Runs the book search page: typed text or a tapped history entry becomes a request, and the reply
 * fills a list that grows by a page when it is dragged past its end. OnFrame sends text while the
 * player is still typing, and curSearchName keeps the same text from being sent again when editing
 * ends. Searches that leave books in the list go into the saved history. Opening and closing are
 * routines that borrow the home page's search button and return it before the window is hidden.
 */
#include "game/lobby/search/UIBookSearchWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/text/Input.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/search/SearchRules.h"
#include "game/lobby/search/UIBookSearchGrid.h"
#include "game/lobby/search/UISearchBookAnimWindow.h"
#include "game/lobby/search/UISearchRecommendBook.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/books/BookListRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/ui/UI.h"
#include "game/widgets/scrolling/CustomScrollRect.h"

namespace Zandrel {
namespace {

constexpr auto HistoryKey = "book_search_history";
constexpr int OfficialBook = 1;
constexpr float ButtonGrowth = 2.3f;
constexpr float ContentStart = 0.1f;

} // namespace

REGISTER_COMPONENT(UIBookSearchWindow)

void UIBookSearchWindow::OnCreated() {
    UIWindow::OnCreated();
    bookScroll->OnEndDragEvt = {this, &UIBookSearchWindow::OnScrollEndDrag};
    searchInput->onEndEdit.Add(this, &UIBookSearchWindow::OnSearchBooks);
    searchInput->onChange.Add(this, &UIBookSearchWindow::OnSearchValueChanged);
    btnCancel->onClick.Add(this, &UIBookSearchWindow::Hide);
    btnClearInput->onClick.Add(this, &UIBookSearchWindow::OnClickClearInputButton);
    historyClone->SetActive(false);
    bookBlueprint->SetActive(false);
    groupNotice->SetActive(false);
}

void UIBookSearchWindow::ShowWindow(Ref<Node> searchBtn) {
    UIWindow::Show();
    this->searchBtn = std::move(searchBtn);
    mUISearchRecommendBook->Init();
    // Steps left from an earlier opening or closing would otherwise run on among those of the new
    // one.
    StopAllRoutines();
    StartRoutine(AnimContent());
}

void UIBookSearchWindow::Init() {
    searNoObj->SetActive(false);
    bookScroll->SetActive(false);
    defaultView->SetActive(true);
    GetNode()->SetLocalScale(1);
    searchHistory = SearchRules::SplitHistory(ISavedPrefs::GetString(HistoryKey, true));
    UpdateSearchHistoryUI();
    // Emptied with the input, or the same text typed again would find nothing to send.
    curSearchName.clear();
    searchReqTime = 0;
    searchStr.clear();
    searchInput->SetTextWithoutNotify("");
    textDesc->SetText("^text_search_desc");
}

// Ignored during the opening, so that routine reaches its end. The window itself is hidden at the
// end of HideAnimContent.
void UIBookSearchWindow::Hide() {
    if (animing) return;
    StopAllRoutines();
    StartRoutine(HideAnimContent());
    LogicMgr::Get()->m_newLobbyLogic->EnableTopBanner();
}

// Search pushes nothing on the lobby's back stack, so the key closes this window itself.
void UIBookSearchWindow::HandleEscape() {
    Hide();
}

// Limits how often typing sends a request. The first change stamps the server time and further
// changes leave the stamp alone: typed at 100, the latest text goes out on the first frame that
// reads more than 100. OnSearchBooks then clears the stamp, and the next change sets a new one.
void UIBookSearchWindow::OnFrame() {
    UIWindow::OnFrame();
    if (!searchStr.empty() && searchReqTime > 0 && UtilTime::GetServerTime() > searchReqTime) OnSearchBooks(searchStr);
}

void UIBookSearchWindow::OnSearchValueChanged(const std::string& name) {
    if (searchReqTime == 0) searchReqTime = UtilTime::GetServerTime();
    searchStr = name;
}

// The stamp is cleared even when nothing is sent, or OnFrame would call this on every frame.
void UIBookSearchWindow::OnSearchBooks(const std::string& name) {
    searchReqTime = 0;
    if (name.empty() || name == curSearchName) return;
    curSearchName = name;
    curPage = 1;
    ReqSearchBook(name, curPage, PageCount);
}

// Unlike typed text, a tapped entry is sent even if it equals the current search.
void UIBookSearchWindow::OnHistorySearchBooks(const std::string& name) {
    searchReqTime = 0;
    if (name.empty()) return;
    curSearchName = name;
    curPage = 1;
    ReqSearchBook(name, curPage, PageCount);
}

void UIBookSearchWindow::OnClickClearInputButton() {
    searchInput->SetTextWithoutNotify("");
    searchStr.clear();
    searchReqTime = 0;
    curSearchName.clear();
    textDesc->SetText("^text_search_desc");
    searNoObj->SetActive(false);
    bookScroll->SetActive(false);
    defaultView->SetActive(true);
}

void UIBookSearchWindow::ReqSearchBook(const std::string& name, int page, int count) {
    // The reply handler is not told which request it answers; it reads the page and the text from
    // these members.
    searchName = name;
    this->page = page;
    loadingTips->SetText("^text_loading");
    const SentRequest sent =
        HttpMsgReq::SendSearchBookReq(name, page, count, {this, &UIBookSearchWindow::OnSearchBookHandle});
    // A refused or failed page is taken back, so that the next pull asks for it again.
    if (!sent) return OnSearchFailed(page);
    sent.OnFailure({this, [this, page](std::optional<int>) { OnSearchFailed(page); }});
}

// If page 3 fails while it is current, curPage returns to 2, so the next drag asks for 3 again. If
// page 1 fails, the remembered text is cleared, or OnSearchBooks would take a retry for a repeat.
void UIBookSearchWindow::OnSearchFailed(int failedPage) {
    isLoading = false;
    if (failedPage > 1 && curPage == failedPage) --curPage;
    if (failedPage == 1 && curPage == 1) curSearchName.clear();
}

// Page 1 replaces the list and later pages add to it. Records of another source, those that give
// no book and books already listed are skipped.
void UIBookSearchWindow::OnSearchBookHandle(const SearchBookResDef& data) {
    if (page == 1) {
        bookScroll->SetVerticalPosition(1);
        bookList.clear();
    }
    for (const OfficialBookRes& record : data.bookList) {
        if (record.BookSource != OfficialBook) continue;
        const auto book = BookData().ParseOfficialBook(record);
        if (book && !GetBook(book->m_iId)) bookList.push_back(book);
    }
    isLoading = false;
    // Passes the number of records received, not of books kept: a full page with skipped records
    // must not look like the last one.
    UpdateBookListUI(data.bookList.Count());
    if (!bookList.empty()) AddSearch(searchName);
}

void UIBookSearchWindow::UpdateBookListUI(int count) {
    if (bookList.empty()) {
        bookScroll->SetActive(false);
        defaultView->SetActive(false);
        searNoObj->SetActive(true);
        textDesc->SetText("^text_search_nofind");
        return;
    }
    // Results after a search that found nothing put the description back.
    searNoObj->SetActive(false);
    defaultView->SetActive(false);
    textDesc->SetText("^text_search_desc");
    bookScroll->SetActive(true);
    const auto shared = MakeShared<List<Shared<DataOfficialBook>>>(bookList);
    // Hidden rows are included, so rows left from a longer result are reused before new ones are
    // cloned.
    List<Ref<UIBookSearchGrid>> rows = bookContent->GetAllInChildren<UIBookSearchGrid>(true);
    for (int i = 0; i < bookList.Count(); ++i) {
        if (i >= rows.Count()) {
            rows.push_back(bookBlueprint->Clone(bookContent)->Get<UIBookSearchGrid>());
            // The paging hint stays last.
            loadingTips->GetNode()->SetAsLastSibling();
        }
        rows[i]->GetNode()->SetActive(true);
        rows[i]->SetBookUI(bookList[i], i, shared);
        rows[i]->CheckTitleAnim();
    }
    for (int i = bookList.Count(); i < rows.Count(); ++i) rows[i]->GetNode()->SetActive(false);
    if (count <= LastPageAtMost) loadingTips->SetText("^text_reached_bottom");
}

void UIBookSearchWindow::OnScrollEndDrag(const PointerEvent&) {
    if (isLoading) {
        loadingTips->SetText("^text_reached_bottom");
        return;
    }
    // Below 0 means dragged past the end. The loading flag then holds off further pages until a
    // reply or a failure clears it.
    if (bookScroll->VerticalPosition() >= 0) return;
    isLoading = true;
    ++curPage;
    ReqSearchBook(curSearchName, curPage, PageCount);
}

void UIBookSearchWindow::AddSearch(const std::string& searchName) {
    SearchRules::AddToHistory(searchHistory, searchName);
    ISavedPrefs::SetString(HistoryKey, SearchRules::JoinHistory(searchHistory), true);
    UpdateSearchHistoryUI();
}

// Entry i sits at child i + 1: three searches fill children 1 to 3, and any from 4 on are hidden.
// The heading goes too when there is no history.
void UIBookSearchWindow::UpdateSearchHistoryUI() {
    // The content's first child is the heading.
    for (int i = 0; i < searchHistory.Count(); ++i) {
        Ref<Node> entry = i + 1 < historyContent->ChildCount() ? historyContent->Child(i + 1) : Ref<Node>();
        if (!entry) entry = historyClone->Clone(historyContent);
        entry->SetActive(true);
        // Copied for the handler below, because the history list is reordered by later searches.
        const std::string text = searchHistory[i];
        entry->GetInChildren<Label>()->SetLiteralText(text);
        const Ref<Button> button = entry->Get<Button>();
        // A reused entry still has its former handler, which would start the old search as well.
        button->onClick.Clear();
        button->onClick.Add(this, [this, text] {
            searchInput->SetTextWithoutNotify(text);
            OnHistorySearchBooks(text);
        });
    }
    for (int i = searchHistory.Count() + 1; i < historyContent->ChildCount(); ++i)
        historyContent->Child(i)->SetActive(false);
    historyContent->Child(0)->SetActive(!searchHistory.empty());
}

Shared<DataOfficialBook> UIBookSearchWindow::GetBook(int bookId) const {
    for (const auto& book : bookList)
        if (book->m_iId == bookId) return book;
    return nullptr;
}

// The opening grows the page out of the home page's search button, which is lent to an overlay meanwhile so that it
// stays above the page.

void UIBookSearchWindow::LendButton() {
    if (!searchBtn) return;
    const auto overlay = UI::Get()->GetWindow<UISearchBookAnimWindow>();
    overlay->Show();
    overlay->Hold(true);
    // Parent and local position are noted before the move to the overlay changes them;
    // ReturnButton needs both.
    searchBtnParent = searchBtn->Parent();
    searchBtnPosition = searchBtn->LocalPosition();
    searchBtn->SetParent(overlay->GetNode(), true);
}

// Does nothing to a button that was not lent. The position is local, so it is restored after the
// parent.
void UIBookSearchWindow::ReturnButton() {
    const auto overlay = UI::Get()->FindWindow<UISearchBookAnimWindow>();
    if (searchBtn && searchBtnParent) {
        searchBtn->SetParent(searchBtnParent);
        searchBtn->SetLocalPosition(searchBtnPosition);
        searchBtn->SetLocalScale(1);
        searchBtn->GetOrAdd<Group>()->SetAlpha(1);
        searchBtn->GetOrAdd<Group>()->SetTakesTouches(true);
    }
    if (overlay) {
        overlay->Hold(false);
        overlay->Hide();
    }
}

// The flag blocks Hide until the end. The wait of 0.45 s outlasts the longest tween, 0.38 s. The
// lent button fades out and stops taking touches, so that it catches no taps while invisible.
Routine UIBookSearchWindow::AnimContent() {
    animing = true;
    contentMask->SetActive(true);
    contentOpacityGroup->SetAlpha(0);
    LendButton();
    if (searchBtn) {
        const Ref<Group> look = searchBtn->GetOrAdd<Group>();
        Tweens::Fade(look, 0, 0.13f).Ease(EEase::InOutCubic);
        look->SetTakesTouches(false);
        Tweens::Scale(searchBtn, ButtonGrowth, 0.13f).Ease(EEase::InOutCubic);
    }
    animContent->SetLocalScale({ContentStart, ContentStart, 1});
    Tweens::Fade(contentOpacityGroup, 1, 0.12f).Ease(EEase::InCubic);
    Tweens::Scale(animContent, 1, 0.38f);
    // TODO(lobby): UILobbyWindow::ShowMask() while the shell is visible.
    co_await Seconds(0.45f);
    contentMask->SetActive(false);
    animing = false;
}

// The waits add up to 0.12 + 0.03 + 0.14 = 0.29 s. The button's tweens start at 0.12 and would
// last until 0.34, so ReturnButton sets full size and opacity itself. The page fades from 0.15 to
// 0.23, before the window is hidden.
Routine UIBookSearchWindow::HideAnimContent() {
    contentMask->SetActive(true);
    Tweens::Scale(animContent, ContentStart, 0.32f).Ease(EEase::OutSine);
    // TODO(lobby): UILobbyWindow::HideMask() while the shell is visible.
    co_await Seconds(0.12f);
    if (searchBtn) {
        const Ref<Group> look = searchBtn->GetOrAdd<Group>();
        searchBtn->SetLocalScale(ButtonGrowth);
        Tweens::Fade(look, 1, 0.22f).Ease(EEase::OutQuad);
        look->SetTakesTouches(true);
        Tweens::Scale(searchBtn, 1, 0.22f).Ease(EEase::OutQuad);
    }
    co_await Seconds(0.03f);
    Tweens::Fade(contentOpacityGroup, 0, 0.08f);
    co_await Seconds(0.14f);
    contentMask->SetActive(false);
    ReturnButton();
    UIWindow::Hide();
}

} // namespace Zandrel
