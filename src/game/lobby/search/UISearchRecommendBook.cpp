/*
 * Picks a list of book ids, turns the first five into book records and deals them out to the
 * cards. A card logs when it is shown and when it is clicked, and a click opens the details window
 * on that card's place in the list. The cards share one list of books, so the details window can
 * move through the whole set from whichever card was pressed. Until SetBookInfo has given a card
 * its book, its click and visibility handlers do nothing.
 */
#include "game/lobby/search/UISearchRecommendBook.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/BookLogCollection.h"
#include "game/lobby/BookcaseLogic.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/covers/UIBookIcon.h"
#include "game/lobby/details/UILobbyBookDetailsWindow.h"
#include "game/lobby/search/UIBookSearchGrid.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr auto RecommendModule = "Search_Recommed";

// The lobby text named by the player's flag wins whenever it exists, even with an empty book list.
// The trending list is used only when there is no such text.
List<int> RecommendedIds() {
    const auto name = UserData().m_isLobby283 == 1 ? "MODEL_HOT_RED" : "MUST_READ";
    if (const LobbyText* text = LogicMgr::Get()->m_BookcaseLogic->GetLoobyText(name)) return text->books;
    return LogicMgr::Get()->m_newLobbyLogic->GetTrending();
}

} // namespace

REGISTER_COMPONENT(UISearchRecommendBook)
REGISTER_COMPONENT(UISearchRecommendBookItem)

void UISearchRecommendBook::Init() {
    const List<int> ids = RecommendedIds();
    if (ids.Count() < Shown) return;
    bookList = ids;
    // A new list rather than a cleared one: an open details window may still read the previous
    // list through its getter, and its indices must go on matching.
    bookInfos = MakeShared<List<Shared<DataOfficialBook>>>();
    // An id without book data is skipped and the rest close up. With five ids and one unknown,
    // four books fill cards 0 to 3 and card 4 is hidden below.
    for (int i = 0; i < Shown; ++i)
        if (const auto book = BookData().GetBookDataById(ids[i])) bookInfos->push_back(book);
    for (int i = 0; i < recommendBookItems.Count(); ++i) {
        const bool has = i < bookInfos->Count();
        recommendBookItems[i]->GetNode()->SetActive(has);
        if (has) recommendBookItems[i]->SetBookInfo((*bookInfos)[i], i, bookInfos);
    }
}

void UISearchRecommendBookItem::OnCreated() {
    btnItem->onClick.Add(this, &UISearchRecommendBookItem::OnClick);
}

void UISearchRecommendBookItem::SetBookInfo(Shared<DataOfficialBook> book, int index,
                                            Shared<List<Shared<DataOfficialBook>>> bookInfos) {
    mBook = std::move(book);
    m_iIndex = index;
    this->bookInfos = std::move(bookInfos);
    ShowBookThumbnail(cover, *mBook);
    bookNameText->SetLiteralText(mBook->m_sName);
    // TODO(lobby): ObjectVisibilityChecker::SetReady, so that the show entry waits for the card to come into view.
    OnVisibleChange(true);
}

void UISearchRecommendBookItem::OnClick() {
    if (!mBook) return;
    BookLogCollection::Get()->AddBookLog(MakeReadLinkLog(EBookLinkAction::click, mBook->m_iId, m_ExposureData));
    // The getter holds the list and not the card, so it keeps working if the card is given another
    // book while the details are open.
    const auto books = bookInfos;
    auto getter = [books](int index, int& bookId, int& bigBookId) -> Shared<DataOfficialBook> {
        // Out of range, the two output ids are left as the caller had them.
        if (index < 0 || index >= books->Count()) return nullptr;
        bookId = (*books)[index]->m_iId;
        bigBookId = (*books)[index]->m_iBigBookId;
        return (*books)[index];
    };
    LogicMgr::Get()->m_LobbyBookInfoLogic->OpenBookDetailsWindow(getter, books->Count(), m_iIndex,
                                                                 EnumName(OpenBookSource::search), m_ExposureData);
}

void UISearchRecommendBookItem::OnVisibleChange(bool visible) {
    if (!visible || !mBook) return;
    // Kept in the card, so that a later click is logged with the same exposure record as this
    // showing.
    m_ExposureData = MakeShared<BookExposureData>(EnumName(EBookLinkPage::UIBookSearchWindow), RecommendModule,
                                                  m_iIndex, mBook->m_iId);
    BookLogCollection::Get()->AddBookLog(MakeReadLinkLog(EBookLinkAction::show, mBook->m_iId, m_ExposureData));
    Log::Info("曝光：{}", mBook->m_sName);
}

} // namespace Zandrel
