/*
 * Shows the player's favourites and reading history as two grids under tabs. The window asks the
 * grid of the current tab to show itself; a tap on a tab moves the carousel, whose report of the
 * new front card then sets the index. A grid takes book ids from the player data, requests the
 * records it lacks, and draws its cards from the same store, one page more per pull past the end.
 * InitPanel has to run before a grid is shown, since the type it sets picks the list.
 */
#include "game/lobby/mybooks/UIMyBooksWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Texts.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/EBookCoverType.h"
#include "game/lobby/LobbyLogic.h"
#include "game/lobby/banners/BaseBanner.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/net/HttpMsgReq.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/ui/UI.h"
#include "game/widgets/carousels/CardCollection.h"
#include "game/widgets/tabs/UITweenerLine.h"

namespace Zandrel {
namespace {

constexpr float SlideTime = 0.23f;
constexpr auto OpenSource = "MyBooks";
constexpr auto ChosenColor = "#ffffff", OtherColor = "#876987";

Color ColorOf(std::string_view hex) {
    Color color;
    ParseValue(hex, color);
    return color;
}

} // namespace

REGISTER_COMPONENT(UIMyBooksListPanel)
REGISTER_COMPONENT(UIMyBooksWindow)

const List<int>& UIMyBooksListPanel::BigBookIds() const {
    static const List<int> none;
    return bigBookIds ? *bigBookIds : none;
}

void UIMyBooksListPanel::InitPanel(int showType) {
    m_iType = showType;
    placeText->SetText(showType == History ? "^text_books_read" : "^text_books_like");
    bookCoverItem->SetActive(false);
}

// The first show asks for page 1; later ones redraw without a request. When page 1 fails,
// m_bIsShow is cleared, so the next show counts as the first again.
void UIMyBooksListPanel::ShowPanel() {
    if (!m_bIsShow) {
        m_bIsShow = true;
        bigBookIds = m_iType == Favourites ? &BookData().m_listFavoriteBooks : &BookData().m_listContinueReadingBooks;
        AskForGrids();
    } else {
        RefreshShow();
    }
    m_bLoadFinish = GetLoadCount() >= BigBookIds().Count();
}

void UIMyBooksListPanel::AskForGrids() {
    const List<int>& ids = BigBookIds();
    if (m_bLoadFinish || (bookItems.Count() >= ids.Count() && !ids.empty())) return;
    // With 40 ids and pages of 18, page 2 starts at 18 and takes 18; page 3 starts at 36 and, as
    // 40 < 54, takes 40 - 36 = 4. An empty list gives length 0, which leads to the placeholder.
    const int start = pageNum * (curPage - 1);
    const int length = ids.Count() < curPage * pageNum ? ids.Count() - start : pageNum;
    if (length < 1) {
        m_bLoading = false;
        return RefreshShow();
    }
    loadBookIds = List<int>(ids.begin() + start, ids.begin() + start + length);
    List<int> missing;
    for (const int id : loadBookIds) {
        if (BookData().GetBookDataByBigId(id, true)) continue;
        Log::Warning("缺少大书数据:{}", id);
        missing.push_back(id);
    }
    // With nothing to fetch, the reply's handler is called directly, so both ways end in the same
    // drawing and flags.
    if (missing.empty()) return CheckMsgCallBack();
    const int page = curPage;
    const SentRequest sent =
        HttpMsgReq::SendOfficalGetBooksReq({}, missing, {this, &UIMyBooksListPanel::CheckMsgCallBack});
    // A failed or refused page is taken back, so that the next pull or showing asks for it again.
    if (!sent) return OnPageFailed(page);
    sent.OnFailure({this, [this, page](std::optional<int>) { OnPageFailed(page); }});
}

// A later page is stepped back only while it is still the current one: if page 3 fails, curPage
// returns to 2 and the next pull asks for 3. Page 1 has nothing before it, so it reopens the
// first-show branch of ShowPanel.
void UIMyBooksListPanel::OnPageFailed(int page) {
    m_bLoading = false;
    // A grid still held past its end would ask again at once, every frame: only a new pull does.
    m_waitForPull = true;
    if (page > 1 && curPage == page) --curPage;
    if (page == 1) m_bIsShow = false;
}

void UIMyBooksListPanel::RefreshShow() {
    const List<int>& ids = BigBookIds();
    const int shown = std::min(ids.Count(), curPage * pageNum);
    // Runs parallel to the ids: a book without a record gets 0, so position i here is still card
    // i. The cards drawn below share this one list.
    const auto editions = MakeShared<List<int>>();
    for (int i = 0; i < shown; ++i) {
        const auto book = BookData().GetBookDataByBigId(ids[i], true);
        editions->push_back(book ? book->m_iId : 0);
    }
    const std::string module =
        EnumName(m_iType == History ? EBookCoverType::ContinueReading : EBookCoverType::Favorite);
    for (int i = 0; i < shown; ++i) {
        if (i >= bookItems.Count()) {
            const Ref<Node> made = bookCoverItem->Clone(content);
            made->SetActive(true);
            bookItems.push_back(made->GetInChildren<BaseBookBanner>(true));
            bookItems.back()->SetOpenSource(OpenSource);
        }
        const Ref<BaseBookBanner>& card = bookItems[i];
        // A book that the service did not return either is left out.
        card->GetNode()->SetActive((*editions)[i] != 0);
        if ((*editions)[i] == 0) continue;
        card->InitBookInfo((*editions)[i], MoudleType::Cover, MoudleName::MyBooks, editions);
        card->InitBookExposureData(EnumName(EBookLinkPage::UIMyBooksWindow), module, i);
    }
    // Cards left over from a longer list are hidden and kept for reuse, and so drop out of
    // GetLoadCount.
    for (int i = shown; i < bookItems.Count(); ++i) bookItems[i]->GetNode()->SetActive(false);
    uiProfileBookPlace->SetActive(ids.empty());
}

// Drawing comes first because GetLoadCount counts active cards; counted earlier, the new page
// would be missed.
void UIMyBooksListPanel::CheckMsgCallBack() {
    RefreshShow();
    m_bLoading = false;
    m_bLoadFinish = GetLoadCount() >= BigBookIds().Count();
}

int UIMyBooksListPanel::GetLoadCount() const {
    return bookItems.Filter([](const Ref<BaseBookBanner>& card) { return card && card->GetNode()->IsActiveSelf(); })
        .Count();
}

void UIMyBooksListPanel::MoveToTop() {
    content->SetLocalPosition({content->LocalPosition().x, 0, 0});
    scroll->SetVerticalPosition(1);
}

// A position below 0 means that the grid is pulled past its end. The loading flag goes up before
// the request, or the next frames of the same pull would ask for further pages. After a failure,
// one frame with the grid let go must pass before a pull counts again.
void UIMyBooksListPanel::OnFrame() {
    if (m_bLoading || m_bLoadFinish || !m_bIsShow) return;
    const bool pulled = scroll->VerticalPosition() < 0;
    if (m_waitForPull) {
        if (!pulled) m_waitForPull = false;
        return;
    }
    if (!pulled) return;
    m_bLoading = true;
    ++curPage;
    AskForGrids();
}

void UIMyBooksWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnFavorites->onClick.Add(this, &UIMyBooksWindow::OnClickFavortie);
    btnHistory->onClick.Add(this, &UIMyBooksWindow::OnClickHistory);
    imageLine->Add(imgFavoriteLine);
    imageLine->Add(imgHistoryLine);
    cardCollection->SpawnRegister(0, uiFavortieListPanel->GetNode());
    cardCollection->SpawnRegister(1, uiHistoryListPanel->GetNode());
    cardCollection->onTopChanged.Add(this, [this](Ref<Node>, int index) { OnTopChange(index); });
    EventComponent::Get()->Subscribe(BookFavoriteEventArgs::EventId, {this, &UIMyBooksWindow::BookFavoriteEvent});
}

void UIMyBooksWindow::OnDestroyed() {
    if (const auto events = EventComponent::Get())
        events->Unsubscribe(BookFavoriteEventArgs::EventId, {this, &UIMyBooksWindow::BookFavoriteEvent});
    UIPopupWindow::OnDestroyed();
}

void UIMyBooksWindow::ShowWindow(EBookCoverType bookCoverType) {
    if (const auto shell = UI::Get()->FindWindow<UILobbyWindow>())
        shell->HideBottomWithBackBtn({this, &UIMyBooksWindow::Hide}, true, false, true);
    if (bookCoverType == EBookCoverType::ContinueReading) m_iIndex = 1;
    if (bookCoverType == EBookCoverType::Favorite) m_iIndex = 0;
    // Done once, and ahead of the carousel move and RefreshShow, because both can lead to
    // ShowPanel, which relies on the grids' types.
    if (!m_bInit) {
        m_bInit = true;
        uiFavortieListPanel->InitPanel(UIMyBooksListPanel::Favourites);
        uiHistoryListPanel->InitPanel(UIMyBooksListPanel::History);
    }
    cardCollection->MoveToImmediately(m_iIndex, false);
    RefreshShow();
    ChangeToggle();
    uiFavortieListPanel->MoveToTop();
    uiHistoryListPanel->MoveToTop();
    Show();
}

void UIMyBooksWindow::RefreshShow() {
    RefreshTips();
    ShowPanel();
}

// The counts come from the full id lists, so a tab can read (40) while its grid has drawn 18
// cards.
void UIMyBooksWindow::RefreshTips() {
    txtFavorites->SetLiteralText(Text("^text_favorite_books") +
                                 Format("({0})", BookData().m_listFavoriteBooks.Count()));
    txtHistory->SetLiteralText(Text("^text_history") + Format("({0})", BookData().m_listContinueReadingBooks.Count()));
}

// Loads the current tab's grid alone; the other waits until its tab comes forward.
void UIMyBooksWindow::ShowPanel() {
    Grid(m_iIndex)->ShowPanel();
}

void UIMyBooksWindow::ChangeToggle() {
    txtFavorites->SetColor(ColorOf(m_iIndex == 0 ? ChosenColor : OtherColor));
    txtHistory->SetColor(ColorOf(m_iIndex == 1 ? ChosenColor : OtherColor));
    imageLine->JumpTo(m_iIndex, SlideTime);
}

// The carousel tells of its new front card, which then switches the tab.
void UIMyBooksWindow::OnClickFavortie() {
    cardCollection->MoveTo(0, SlideTime);
}

void UIMyBooksWindow::OnClickHistory() {
    cardCollection->MoveTo(1, SlideTime);
}

// The index is set first, as both calls below read it.
void UIMyBooksWindow::OnTopChange(int index) {
    m_iIndex = index;
    ShowPanel();
    ChangeToggle();
}

// A hidden window can ignore the event, since ShowWindow refreshes the counts and the current
// grid.
void UIMyBooksWindow::BookFavoriteEvent(Ref<Object>, const GameEventArgs&) {
    if (IsVisible()) RefreshShow();
}

// Leaves by the lobby's back button instead of calling Hide, which ShowWindow gave to the shell as
// a callback.
void UIMyBooksWindow::HandleEscape() {
    LogicMgr::Get()->m_LobbyLogic->OnClickLobbyBackButton();
}

} // namespace Zandrel
