/*
 * Fills a card with one book of the free-book activity and keeps its marks current. InitData
 * stores what identifies the book and calls InitBookInfo, which looks the book up, sets cover,
 * texts and progress, and runs RefreshShow; OnFrame repeats RefreshShow on a timer. A show report
 * creates the exposure record that a later tap logs and passes on. The tap hands the details
 * window a pager that reads the window's list through GetBookInfo.
 */
#include "game/lobby/activitycards/UIFreeBookItem.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/UIActivityFreeBookWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/lobby/banners/BookCardLinks.h"
#include "game/lobby/covers/UIBookIcon.h"
#include "game/lobby/logs/ObjectVisibilityChecker.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"

namespace Zandrel {

REGISTER_COMPONENT(UIFreeBookItem)

void UIFreeBookItem::OnCreated() {
    OwnNode().GetOrAdd<Button>()->onClick.Add(this, &UIFreeBookItem::OnClickBookGrid);
    objVisibleCheck = OwnNode().Get<ObjectVisibilityChecker>();
    if (objVisibleCheck) objVisibleCheck->OnVisibilityChangedEvent.Add(this, &UIFreeBookItem::OnVisibleChange);
    sliProgressBar->SetValueWithoutNotify(0);
}

void UIFreeBookItem::InitData(Ref<UIActivityFreeBookWindow> window, int bookId, EBookCoverType bookCoverType,
                              int priority, int index, int tagIndex) {
    // Stored ahead of the early return, so a card that keeps its book still pages over the list of
    // the window it was last given.
    m_Window = window;
    if (bookId == m_iBookId && bookCoverType == m_type) return;
    m_iBookId = bookId;
    m_type = bookCoverType;
    m_iPriority = priority;
    m_iIndex = index;
    // A negative tag index falls back to the first genre: -1 becomes 0, while 2 stays 2.
    m_iTagIndex = std::max(tagIndex, 0);
    InitBookInfo();
    // Comes last because OnVisibleChange builds its exposure record from the index and book id set
    // above.
    if (objVisibleCheck) objVisibleCheck->SetReady(true);
}

void UIFreeBookItem::InitBookInfo() {
    const LobbyBookInfoLogic& marks = *LogicMgr::Get()->m_LobbyBookInfoLogic;
    m_book = BookData().GetBookDataById(m_iBookId);
    marks.SetBookMark(m_book, imgTagSelect, true);
    marks.SetTaskMark(m_book, imgTask);
    // A book the client does not have shows the placeholder cover and no texts.
    if (m_book)
        imgCover->SetPropertyCurLanguage(m_book->m_sGlobalName, EBookResUrlType::thumbCover, {}, m_iPriority);
    else
        imgCover->ResetCover();
    RefreshShow();
    sliProgressBar->SetValueWithoutNotify(GetProgress());
    txtTag->SetText(m_book ? m_book->GetBookGenreByIndex(m_iTagIndex) : std::string());
    txtBookName->SetText(m_book ? m_book->m_sName : std::string());
    imgLockBg->SetActive(false);
}

// The reading record is found by big book id, but the progress inside it is keyed by this
// edition's id as text. No book, no record or no entry gives 0. A stored 0.4 is returned as it is,
// and 1.2 is cut to 1.
float UIFreeBookItem::GetProgress() const {
    if (!m_book) return 0;
    const auto read = BookData().GetOfficialBookReadById(m_book->m_iBigBookId);
    // The record keeps the share of the chapter read, from 0.01 to 1.
    const float* progress = read ? read->m_dicCurChapterProgressInter.Find(std::to_string(m_iBookId)) : nullptr;
    return progress ? std::clamp(*progress, 0.0f, 1.0f) : 0;
}

void UIFreeBookItem::RefreshShow() {
    RefreshRedPoint();
    RefreshDayPass();
    RefreshUnlockState();
}

void UIFreeBookItem::RefreshRedPoint() {
    LogicMgr::Get()->m_LobbyBookInfoLogic->SetRedPoint(m_book, imgRedPoint);
}

void UIFreeBookItem::RefreshDayPass() {
    LogicMgr::Get()->m_LobbyBookInfoLogic->SetDayPass(m_book, imgDayPass);
}

void UIFreeBookItem::RefreshUnlockState() {
    imgLockBg->SetActive(false);
}

// Adds up frame times and refreshes once they reach RefreshSeconds: frames of 0.4 s trigger on the
// third, at 1.2, and the extra 0.2 is dropped. Cover, texts and progress are left alone here;
// InitBookInfo sets them.
void UIFreeBookItem::OnFrame() {
    m_fDeltaTime += Time::Delta();
    if (m_fDeltaTime < RefreshSeconds) return;
    m_fDeltaTime = 0;
    RefreshShow();
}

int UIFreeBookItem::BookCount() const {
    const auto books = m_Window ? m_Window->GetLoadBooks() : nullptr;
    return books ? books->Count() : 0;
}

void UIFreeBookItem::OnClickBookGrid() {
    if (!BookData().GetBookDataById(m_iBookId, true)) {
        Log::Error("未找到对应大书:{}", m_iBookId);
        return;
    }
    BookCardLinks::LogClick(m_iBookId, bookExposureData);
    LogicMgr::Get()->m_LobbyBookInfoLogic->OpenBookDetailsWindow(
        [self = Ref<UIFreeBookItem>(this)](int index, int& bookId, int& bigBookId) {
            // The reference is tested on each call, so the pager answers with no book once the
            // card is gone.
            return self ? self->GetBookInfo(index, bookId, bigBookId) : nullptr;
        },
        BookCount(), m_iIndex, EnumName(m_type), bookExposureData, 0, {}, {this, &UIFreeBookItem::RefreshShow});
}

Shared<DataOfficialBook> UIFreeBookItem::GetBookInfo(int index, int& bookId, int& bigBookId) const {
    const auto books = m_Window ? m_Window->GetLoadBooks() : nullptr;
    // An index outside the list gives id 0 and so no book: with three books, 0 to 2 are valid and
    // 3 yields 0.
    bookId = books && index >= 0 && index < books->Count() ? (*books)[index] : 0;
    bigBookId = 0;
    return bookId ? BookData().GetBookDataById(bookId, true) : nullptr;
}

void UIFreeBookItem::OnVisibleChange(bool visible) {
    if (!visible) return;
    Log::Progress("#ERR# OnVisibleChange {} 显示了", m_book ? m_book->m_sName : std::string());
    // Each show starts a fresh record, which OnClickBookGrid then uses, so a click is logged
    // against the latest show.
    bookExposureData = MakeShared<BookExposureData>("UIActivityFreeBookWindow", "None", m_iIndex, m_iBookId);
    BookCardLinks::LogShow(m_iBookId, bookExposureData);
}

} // namespace Zandrel
