#include "engine/assets/Assets.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/templates/Template.h"
#include "game/activities/UIActivityWindow.h"
#include "game/config/Config.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/EBookCoverType.h"
#include "game/lobby/activitycards/UIActivityBookItem.h"
#include "game/lobby/activitycards/UIFreeBookItem.h"
#include "game/lobby/details/UIChapterResetWindow.h"
#include "game/lobby/details/UILanguageBookInnerSetWindow.h"
#include "game/lobby/details/UILobbyBookDetailsWindow.h"
#include "game/lobby/details/UIRestartWindow.h"
#include "game/lobby/mybooks/UIMyBooksPanel.h"
#include "game/lobby/mybooks/UIMyBooksWindow.h"
#include "game/lobby/navigation/UINavigationPopupWindow.h"
#include "game/lobby/search/UIBookSearchWindow.h"
#include "game/lobby/search/UISearchBookAnimWindow.h"
#include "game/lobby/shelves/BookShelfWindows.h"
#include "game/lobby/updates/UIUpdateWindow.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"
#include "game/profile/UIProfileWindow.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

/// The English editions of the catalogue, by id.
List<Shared<DataOfficialBook>> Catalogue() {
    List<Shared<DataOfficialBook>> books;
    for (const auto& [id, book] : BookData().m_dicOfficialBookList)
        if (book->m_language == ELanguageType::EN) books.push_back(book);
    std::sort(books.begin(), books.end(), [](const auto& a, const auto& b) { return a->m_iId < b->m_iId; });
    return books;
}

/// The one with the longest summary, which shows most of the page.
int Richest(const List<Shared<DataOfficialBook>>& books) {
    int best = 0;
    for (int i = 0; i < books.Count(); ++i)
        if (books[i]->m_sSummary.size() > books[best]->m_sSummary.size()) best = i;
    return best;
}

void ShowDetails(Driver&) {
    const auto books = Catalogue();
    const int index = Richest(books);
    auto getter = [books](int i, int& bookId, int& bigBookId) -> Shared<DataOfficialBook> {
        return i >= 0 && i < books.Count() ? books[i] : nullptr;
    };
    UI::Get()->GetWindow<UILobbyBookDetailsWindow>()->ShowWindow(
        getter, books.Count(), index, "category", BookExposureData::On(EBookLinkPage::UICategoryWindow, 0, index), 0,
        "", {});
}

void ShowReset(Driver&) {
    const auto books = Catalogue();
    UI::Get()->GetWindow<UIChapterResetWindow>()->ShowWindow(books[Richest(books)]->m_iId, {});
}

/// A book's own reading record, while a half-read one made up for a picture stands in for it.
struct KeptRecord {
    int bigBookId = 0;
    Shared<DataOfficialBookRead> record;
};
KeptRecord s_keptRecord;

/// A chapter half read, which is when the window offers to replay it.
void ShowRestart(Driver&) {
    const auto books = Catalogue();
    const auto& book = books[Richest(books)];
    if (!book->GetReadRecord()) {
        auto read = MakeShared<DataOfficialBookRead>();
        read->m_dicCurChapterProgressInter.Set(std::to_string(book->m_iId), 0.45f);
        s_keptRecord = {book->m_iBigBookId, nullptr};
        BookData().m_dicOfficialBookReadingList.Set(book->m_iBigBookId, read);
    }
    UI::Get()->GetWindow<UIRestartWindow>()->ShowWindow(book->m_iId, {});
}

void ShowLanguages(Driver&) {
    const auto books = Catalogue();
    Shared<DataOfficialBook> book = books[0];
    for (const auto& one : books)
        if (one->m_listOpenLanguages.Count() > book->m_listOpenLanguages.Count()) book = one;
    UI::Get()->GetWindow<UILanguageBookInnerSetWindow>()->ShowWindow(book, {});
}

UIBookSearchWindow& OpenSearch() {
    const auto search = UI::Get()->GetWindow<UIBookSearchWindow>();
    search->ShowWindow({});
    search->Init();
    return *search;
}

void ShowSearch(Driver& driver) {
    OpenSearch().AddSearch("tide");
    driver.RunSeconds(0.1f);
    UI::Get()->GetWindow<UIBookSearchWindow>()->AddSearch("crown");
}

void ShowSearchResults(Driver& driver) {
    OpenSearch();
    driver.RunSeconds(0.6f);
    driver.Do("tap UIBookSearchWindow/searchInput");
    driver.Do("type \"the\"");
}

void ShowSearchNothing(Driver& driver) {
    OpenSearch();
    driver.RunSeconds(0.6f);
    driver.Do("tap UIBookSearchWindow/searchInput");
    driver.Do("type \"zzqx\"");
}

List<int> CatalogueIds() {
    List<int> ids;
    for (const auto& book : Catalogue()) ids.push_back(book->m_iId);
    return ids;
}

template <class Shelf>
void ShowShelf(Driver&) {
    UI::Get()->ShowWindow<Shelf>()->ShowWindow("Editor's picks", CatalogueIds(), "gallery", MoudleName::Custom);
}

/// Every book of the catalogue as a favourite.
void ShowMyBooks(Driver&) {
    BookData().m_listFavoriteBooks.clear();
    for (const auto& book : Catalogue()) BookData().m_listFavoriteBooks.push_back(book->m_iBigBookId);
    UI::Get()->GetWindow<UIMyBooksWindow>()->ShowWindow(EBookCoverType::Favorite);
}

/// The profile page's shelf with more favourites than it holds, and with an empty history.
void ShowProfile(Driver& driver, bool history) {
    BookData().m_listFavoriteBooks.clear();
    for (const auto& book : Catalogue()) BookData().m_listFavoriteBooks.push_back(book->m_iBigBookId);
    if (history) BookData().m_listContinueReadingBooks.clear();
    // Through its tab, which the bar then marks.
    driver.Do("tap UILobbyWindow/ListBottomBtns[4]");
    driver.Do("wait UIProfileWindow");
    const auto page = UI::Get()->GetWindow<UIProfileWindow>();
    // The shelf lies below the fold of the page.
    page->OwnNode().GetInChildren<ScrollView>()->Reveal(page->GetMyBooksPanel()->GetNode());
    if (history) driver.Do("tap UIProfileWindow/uiMyBooksPanel/btnHistory");
}

template <class Card>
Ref<Card> MakeCard(const std::string& name, const Ref<Node>& parent, Vec2 at) {
    const Ref<Card> card =
        Assets::LoadBuiltIn<Template>(Concat("Blueprint/UI/", name, '/', name))->Instantiate<Card>(parent);
    card->GetNode()->SetAnchoredPosition(at);
    return card;
}

/// The cards that activities show, three ticket-free books (one half read) over an activity's book, on the bare
/// activity page.
void ShowActivityCards(Driver& driver) {
    driver.Do("tap UILobbyWindow/ListBottomBtns[2]");
    driver.Do("wait UIActivityWindow");
    const auto page = UI::Get()->FindWindow<UIActivityWindow>();
    // The cards stand on the page's bare ground, where its banners or its words for no events would be.
    for (const char* id : {"emptyState", "cardCollection"})
        if (const Ref<Node> part = page->GetNode()->FindDescendant(id)) part->SetActive(false);
    const auto books = Catalogue();
    auto read = MakeShared<DataOfficialBookRead>();
    read->m_dicCurChapterProgressInter.Set(std::to_string(books[1]->m_iId), 0.45f);
    s_keptRecord = {books[1]->m_iBigBookId, BookData().m_dicOfficialBookReadingList.Get(books[1]->m_iBigBookId)};
    BookData().m_dicOfficialBookReadingList.Set(books[1]->m_iBigBookId, read);
    // They keep their distance from the top, under the heading and the tabs, on any screen: on a short one the last
    // card goes under the bar, as it would in the page's list.
    constexpr float ListTop = 420, FreeCardsBelow = 330, BookCardBelow = 1000, CardStep = 330;
    const float top = UI::SCREEN_HEIGHT / 2 - ListTop;
    for (int i = 0; i < 3; ++i)
        MakeCard<UIFreeBookItem>("UIFreeBookItem", page->GetNode(), {CardStep * float(i - 1), top - FreeCardsBelow})
            ->InitData({}, books[i]->m_iId, EBookCoverType::TicketFree, 255, i, 0);
    MakeCard<UIActivityBookItem>("UIActivityBookItem", page->GetNode(), {0, top - BookCardBelow})
        ->Init({}, {}, books[3]->m_iBigBookId, 0, 0);
}

/// A made-up half-read record has no chapter: left in place, it would keep its book from opening in the entries
/// after, as the longest summary picks the book that they open in some languages.
void PutBackReadingRecord(Driver&) {
    auto& records = BookData().m_dicOfficialBookReadingList;
    if (s_keptRecord.record)
        records.Set(s_keptRecord.bigBookId, s_keptRecord.record);
    else
        records.Remove(s_keptRecord.bigBookId);
    s_keptRecord = {};
}

/// Under the title of the home page's module that leads to it, as its "more" button gives it.
void ShowUpdates(Driver&) {
    const auto& modules = Config::Get()->lobby_moudle;
    const auto schedule = modules ? modules->FindFirst([](const ConfigLobbyMoudle& row) {
        return row.GetMoudleName() == MoudleName::ReleaseSchedule;
    })
                                  : nullptr;
    UI::Get()->GetWindow<UIUpdateWindow>()->ShowWindow(schedule ? schedule->GetTitle() : "");
}

const bool s_registeredLobbyDetails = GalleryEntry::Register({
    {"UILobbyBookDetailsWindow", ShowDetails, 2},
    {"UIChapterResetWindow", ShowReset},
    {"UIRestartWindow", ShowRestart, 1, PutBackReadingRecord},
    {"UILanguageBookInnerSetWindow", ShowLanguages},
    {"UIBookSearchWindow", ShowSearch},
    {"UIBookSearchWindow-results", ShowSearchResults, 3},
    {"UIBookSearchWindow-nothing", ShowSearchNothing, 3},
    {"UIUpdateWindow", ShowUpdates, 1.5f},
    {"UINormalBookShelfWindowA", ShowShelf<UINormalBookShelfWindowA>, 1.5f},
    {"UINormalBookShelfWindowB", ShowShelf<UINormalBookShelfWindowB>, 1.5f},
    {"UIOverviewBooksWindow"},
    {"UINavigationPopupWindow", nullptr, 1},
    {"UIMyBooksWindow", ShowMyBooks, 2},
    {"UIActivityWindow-bookcards", ShowActivityCards, 2, PutBackReadingRecord},
    {"UIProfileWindow", [](Driver& driver) { ShowProfile(driver, false); }, 2},
    {"UIProfileWindow-empty", [](Driver& driver) { ShowProfile(driver, true); }, 1},
    {"UISearchBookAnimWindow", [](Driver&) { UI::Get()->ShowWindow<UISearchBookAnimWindow>(); }},
});

} // namespace
} // namespace Zandrel::Drive
