#include "game/kernel/Constant.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/LobbyBookInfoLogic.h"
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

/// Brings the loading window up. A chapter above 0 is entered as a tester would.
// TODO(lobby): tap the book and its play button instead, unless a chapter is given.
void Enter(Driver& driver, const Shared<DataOfficialBook>& book, int chapter) {
    const auto exposure = BookExposureData::On(EBookLinkPage::UINewLobbyWindow, book->m_iId);
    LogicMgr::Get()->m_LobbyBookInfoLogic->ConfirmRead(book, exposure, Constant::OPEN_SOURCE_newLobby,
                                                       ETicketType::Normal, chapter > 0, chapter);
}

void BeginOpening(Driver& driver, const Line& line) {
    driver.Do("lobby");
    Enter(driver, FindBook(line.Word(0)), line.Count() > 1 ? line.Integer(1) : 0);
    driver.WaitFor("UIBookCoverWindow");
}

void Open(Driver& driver, const Line& line) {
    BeginOpening(driver, line);
    driver.RunUntil([] { return !Sight::Window("UIBookCoverWindow"); }, "the opening of the book");
    const auto reader = BookReaderMgr::Get();
    if (!reader || !reader->roleMgr) throw Failure("the reading scene did not start");
}

const bool s_registered = Command::Register({
    {"open", "BOOK [CHAPTER]", "enters the book of that global name from the lobby, and waits for its stage", Open},
    {"enter", "BOOK [CHAPTER]", "the same, but only as far as the loading window", BeginOpening},
});

} // namespace
} // namespace Zandrel::Drive
