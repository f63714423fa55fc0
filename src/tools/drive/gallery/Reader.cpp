#include "game/config/Texts.h"
#include "game/kernel/Constant.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/reader/opening/ETicketType.h"
#include "game/reader/opening/UIBookCoverWindow.h"
#include "game/reader/opening/UIStoryLoadNextChapterResWindow.h"
#include "game/resources/ResDownloadList.h"
#include "game/ui/transitions/LoadTransitonManager.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

Shared<DataOfficialBook> Quillmere() {
    for (const auto& [id, book] : BookData().m_dicOfficialBookList)
        if (book->m_sGlobalName == "quillmere_vow_remake") return book;
    return nullptr;
}

/// With the notice that a start straight into a book brings.
void ShowCoverWithNotice(Driver& driver) {
    driver.Do("lobby");
    const auto book = Quillmere();
    const auto exposure = BookExposureData::On(EBookLinkPage::UINewLobbyWindow, book->m_iId);
    LogicMgr::Get()->m_LobbyBookInfoLogic->ConfirmRead(book, exposure, Constant::OPEN_SOURCE_newLobby,
                                                       ETicketType::Normal, false, 0, Text("^text_load_tip1"));
}

void ShowCover(Driver& driver) {
    driver.Do("enter quillmere_vow_remake");
}

/// Gives the opening up as the cover's cancel does; left going, it would carry the next entry off to the book.
void GiveUpOpening(Driver& driver) {
    if (const auto cover = LoadTransitonManager::Get()->FindWindow<UIBookCoverWindow>()) cover->CloseBook();
    driver.Do("lobby");
}

/// Over a clear reading screen: the chapter's first line, caught before it has typed a word, would show as an empty
/// card under the window.
void ShowNextChapterFiles(Driver& driver) {
    OpenBookClear(driver, "quillmere_vow_remake");
    auto batch = MakeShared<ResDownloadList>();
    batch->AddFile("Books/quillmere_vow_remake/bg/manor_dusk");
    UI::Get()->ShowWindow<UIStoryLoadNextChapterResWindow>()->SetProperty(batch);
}

const bool s_registeredReader = GalleryEntry::Register({
    {"UIBookCoverWindow", ShowCover, 0.3f, GiveUpOpening},
    {"UIBookCoverWindow-notice", ShowCoverWithNotice, 0.3f},
    {"UIStoryLoadNextChapterResWindow", ShowNextChapterFiles},
});

} // namespace
} // namespace Zandrel::Drive
