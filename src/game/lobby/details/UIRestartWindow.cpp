/*
 * Runs the popup that restarts the current chapter of a book. ShowWindow fills it, and a tap
 * either restarts at once when that is free or goes through the ticket logic, a confirmation and,
 * if needed, a video. The paths that go ahead meet in SendRestart, whose answer closes the windows
 * and runs the caller's callback.
 */
#include "game/lobby/details/UIRestartWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/AllTicketFreeActLogic.h"
#include "game/ads/UIVideoTicketWindow.h"
#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/lobby/details/UIChapterResetWindow.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/reader/opening/ETicketType.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {

REGISTER_COMPONENT(UIRestartWindow)

void UIRestartWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnChapterRestart->onClick.Add(this, &UIRestartWindow::OnClickChapterRestart);
}

bool UIRestartWindow::IsFreeRestart(const Shared<DataOfficialBook>& book) {
    const auto allFree = LogicMgr::Get()->m_AllTicketFreeActLogic;
    // The book is used unchecked, so callers must pass one that exists. Any one of the three
    // grounds is enough.
    return LogicMgr::Get()->m_LobbyBookInfoLogic->IsFreeTicket(book, book->GetCurChapterId(), true) ||
           book->IsChaperBuyOut() || (allFree && allFree->IsActivityEnable());
}

void UIRestartWindow::ShowWindow(int bookId, Action<> restartCall) {
    Show();
    mBook = BookData().GetBookDataById(bookId);
    m_restartCall = std::move(restartCall);
    if (mBook) {
        objTicket->SetActive(!IsFreeRestart(mBook));
        // Offered only when the chapter has been started, by its progress or its state.
        btnChapterRestart->SetActive(mBook->GetChapterProgress() > 0 || mBook->GetCurChapterState() > 0);
        labChapterRestart->SetText("^text_restart_chapter", mBook->GetCurChapterOrderNum());
    } else {
        btnChapterRestart->SetActive(false);
        labChapterRestart->SetLiteralText("");
    }
    labTips->SetText("^text_restart_tips");
    const float tips = labTips->PreferredHeight();
    const bool fits = tips <= FONT_FIVE_H;
    // The background grows by what the text needs beyond its room: a text 400 high gives 856 + 400
    // - 334 = 922, and one of 334 or less keeps 856.
    rectBg->SetHeight(fits ? BG_MIN_H : BG_MIN_H + tips - FONT_FIVE_H);
    labTips->SetAlign(fits ? EAlignment::Center : EAlignment::TopLeft);
}

void UIRestartWindow::OnClickChapterRestart() {
    if (!mBook) return;
    // A free restart is sent under the ticket kind and skips the confirmation.
    if (IsFreeRestart(mBook)) return SendRestart(PaidWithTicket);
    Hide();
    LogicMgr::Get()->m_LobbyBookInfoLogic->HandleConsumeTicketLogic(mBook, {this, &UIRestartWindow::HandleResetType},
                                                                    true);
}

void UIRestartWindow::HandleResetType(ETicketType ticketType) {
    if (ticketType == ETicketType::Video) return SendRestart(PaidWithVideo);
    Dialogs::Confirm("^text_reset_chapter_title", "^text_reset_chapter_tips",
                     {this, &UIRestartWindow::ChapterRestartConfirm});
}

void UIRestartWindow::ChapterRestartConfirm() {
    // Tickets are counted when the player confirms, so a video is offered if none is left by then.
    if (mBook->HasDayPass() || UserData().GetTicket() > 0) return SendRestart(PaidWithTicket);
    Hide();
    UIVideoTicketWindow::ShowWindow(mBook, {this, &UIRestartWindow::OnVideoTicket});
}

void UIRestartWindow::OnVideoTicket(int watched) {
    // Any result other than 1 ends here without a restart.
    if (watched == 1) SendRestart(PaidWithVideo);
}

void UIRestartWindow::SendRestart(int kind) {
    BookData().RestartChapter(mBook, mBook->GetCurChapterId(), kind, {this, &UIRestartWindow::ChapterRestartFinished});
}

void UIRestartWindow::ChapterRestartFinished() {
    Hide();
    if (const auto list = UI::Get()->FindWindow<UIChapterResetWindow>()) list->Hide();
    // The callback may open this window again and replace m_restartCall, so a copy is what runs.
    const Action<> call = m_restartCall;
    call();
    TATools::SendResetChapter(mBook->m_sName, mBook->m_iId, mBook->GetCurChapterId());
}

} // namespace Zandrel
