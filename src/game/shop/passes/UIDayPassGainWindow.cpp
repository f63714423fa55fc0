/*
 * Presents the story of a day pass and leads on to its page. ShowWindow stores the story and the
 * close callback, shows the window and logs the exposure; confirming then opens the page without
 * the callback, while closing runs it. One exposure object, made at showing, links the show log,
 * the click log and the opened page.
 */
#include "game/shop/passes/UIDayPassGainWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/BookLogCollection.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/lobby/covers/EBookResUrlType.h"
#include "game/lobby/covers/UIBookIcon.h"
#include "game/platform/TATools.h"
#include "game/playerdata/books/DataOfficialBook.h"

namespace Zandrel {
namespace {

constexpr int CoverPriority = 255;
constexpr auto OpenSource = "day_pass";

} // namespace

REGISTER_COMPONENT(UIDayPassGainWindow)

void UIDayPassGainWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnConfirm->onClick.Add(this, &UIDayPassGainWindow::OnClickConfirmButton);
    btnClose->onClick.Add(this, &UIDayPassGainWindow::OnClickCloseButton);
}

void UIDayPassGainWindow::ShowWindow(Shared<DataOfficialBook> book, Action<> onClose) {
    m_bookInfo = std::move(book);
    closeCallBack = std::move(onClose);
    if (m_bookInfo)
        dayPassCover->SetPropertyCurLanguage(m_bookInfo->m_sGlobalName, EBookResUrlType::thumbCover, {}, CoverPriority);
    Show();
    TATools::SendPopupWindow(PopupId);
    // Without a story the window still opens and is reported, but has no cover or exposure log,
    // and confirming merely closes it.
    if (!m_bookInfo) return;
    m_ExposureData = MakeShared<BookExposureData>("UIDayPassGainWindow", "", 0, m_bookInfo->m_iId);
    BookLogCollection::Get()->AddBookLog(MakeReadLinkLog(EBookLinkAction::show, m_bookInfo->m_iId, m_ExposureData));
}

// The story's page opens once the window has gone; the close callback is not this path's.
void UIDayPassGainWindow::OnClickConfirmButton() {
    Hide();
    // Waits out the tween time that starts with hiding.
    Delay::After(m_fTweenTime, {this, &UIDayPassGainWindow::OpenDetails});
}

void UIDayPassGainWindow::OpenDetails() {
    if (!m_bookInfo) return;
    BookLogCollection::Get()->AddBookLog(MakeReadLinkLog(EBookLinkAction::click, m_bookInfo->m_iId, m_ExposureData));
    // A copy for the lambda, which then holds the story without depending on the window.
    const Shared<DataOfficialBook> book = m_bookInfo;
    LogicMgr::Get()->m_LobbyBookInfoLogic->OpenBookDetailsWindow(
        [book](int, int& bookId, int& bigBookId) {
            bookId = book->m_iId;
            bigBookId = book->m_iBigBookId;
            return book;
        },
        1, 0, OpenSource, m_ExposureData);
}

void UIDayPassGainWindow::OnClickCloseButton() {
    // The member is emptied before the call, so a stored callback runs at most once.
    const Action<> closed = std::exchange(closeCallBack, nullptr);
    closed();
    Hide();
}

} // namespace Zandrel
