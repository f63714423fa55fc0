#include "engine/gfx/InputQueue.h"
#include "game/kernel/Constant.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/lobby/details/UILobbyBookDetailsWindow.h"
#include "game/lobby/search/UIBookSearchGrid.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/opening/ETicketType.h"
#include "tools/drive/Command.h"
#include "tools/drive/Sight.h"

namespace Zandrel::Drive {
namespace {

Shared<DataOfficialBook> FindBook(const std::string& globalName) {
    for (const auto& [id, book] : BookData().m_dicOfficialBookList)
        if (book->m_sGlobalName == globalName) return BookData().GetBookDataByBigId(book->m_iBigBookId);
    throw Failure(Format("the catalogue has no book {}", globalName));
}

/// Enters a chapter as the tester console does: a player cannot choose one.
void EnterAsTester(const Shared<DataOfficialBook>& book, int chapter) {
    const auto exposure = BookExposureData::On(EBookLinkPage::UINewLobbyWindow, book->m_iId);
    LogicMgr::Get()->m_LobbyBookInfoLogic->ConfirmRead(book, exposure, Constant::OPEN_SOURCE_newLobby,
                                                       ETicketType::Normal, true, chapter);
}

bool ShowsDetailsOf(int id) {
    const Ref<Node> window = Sight::Window("UILobbyBookDetailsWindow");
    const Ref<UILobbyBookDetailsWindow> details = window ? window->Get<UILobbyBookDetailsWindow>() : nullptr;
    return details && details->ShownBook() && details->ShownBook()->m_iId == id;
}

/// As a player finds a book: the search box, the book's row among the found, its details and Play; or Play at once
/// when its details are showing already. Whatever the lobby asks on the way (a ticket, a restart) is left on screen,
/// for the script to answer or to fail on.
void EnterAsPlayer(Driver& driver, const DataOfficialBook& book) {
    const int id = book.m_iId;
    if (ShowsDetailsOf(id)) {
        driver.TapPath("UILobbyBookDetailsWindow/btnOpen");
        return;
    }
    driver.TapPath("UINewLobbyWindow/searchGo");
    driver.WaitFor("UIBookSearchWindow");
    driver.TapPath("UIBookSearchWindow/searchInput");
    if (!InputQueue::IsTextInputActive()) throw Failure("the search box took no focus");
    InputQueue::PushText(book.m_sName);
    driver.Tap(
        [id] {
            List<Ref<Node>> rows;
            if (const Ref<Node> window = Sight::Window("UIBookSearchWindow"))
                for (const Ref<UIBookSearchGrid>& row : window->GetAllInChildren<UIBookSearchGrid>())
                    // As a person would, once the row has been seen: its show makes the record the tap logs.
                    if (row->Book() && row->Book()->m_iId == id && row->Exposure()) rows.push_back(row->GetNode());
            return rows;
        },
        Format("the row of \"{}\" among the books found", book.m_sName));
    driver.RunUntil([id] { return ShowsDetailsOf(id); }, "the book's details");
    driver.TapPath("UILobbyBookDetailsWindow/btnOpen");
}

void BeginOpening(Driver& driver, const Line& line) {
    driver.Do("lobby");
    const Shared<DataOfficialBook> book = FindBook(line.Word(0));
    if (line.Count() > 1)
        EnterAsTester(book, line.Integer(1));
    else
        EnterAsPlayer(driver, *book);
    driver.WaitFor("UIBookCoverWindow");
}

void Open(Driver& driver, const Line& line) {
    BeginOpening(driver, line);
    driver.RunUntil([] { return !Sight::Window("UIBookCoverWindow"); }, "the opening of the book");
    const auto reader = BookReaderMgr::Get();
    if (!reader || !reader->roleMgr) throw Failure("the reading scene did not start");
}

const bool s_registeredOpenCommand = Command::Register({
    {"open", "BOOK [CHAPTER]",
     "plays the book of that global name from its details, found by search; a chapter is entered as a tester", Open},
    {"enter", "BOOK [CHAPTER]", "the same, but only as far as the loading window", BeginOpening},
});

} // namespace
} // namespace Zandrel::Drive
