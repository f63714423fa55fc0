/*
 * Lists a book's chapters and runs the whole-book restart. ShowWindow looks the book up, fills and
 * sizes the list, then scrolls it. Rows are cloned from one template and reused between books,
 * each taking its look from DetailsRules. A full restart passes through a confirmation and, if the
 * book has a read record, a request before BookRestartFinished closes the window and runs the
 * caller's action. A row's replay button hands the same action to UIRestartWindow.
 */
#include "game/lobby/details/UIChapterResetWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Label.h"
#include "game/lobby/details/DetailsRules.h"
#include "game/lobby/details/UIRestartWindow.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {
namespace {

/// Past this many units the list of chapters scrolls.
constexpr float MaxListHeight = 760;

Color ColorOf(std::string_view hex) {
    Color color;
    ParseValue(hex, color);
    return color;
}

} // namespace

REGISTER_COMPONENT(UIChapterResetWindow)
REGISTER_COMPONENT(UIChapterResetItem)

void UIChapterResetWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnBookRestart->onClick.Add(this, &UIChapterResetWindow::OnClickBookRestart);
    // This node is only the template for the rows: it stays hidden, and Init switches each clone
    // on.
    ChapterResetItem->SetActive(false);
}

void UIChapterResetWindow::ShowWindow(int bookId, Action<> resetCall) {
    Show();
    m_resetCall = std::move(resetCall);
    mBook = BookData().GetBookDataById(bookId);
    if (mBook) {
        txtChapterNum->SetText("^text_reset_all_chapters");
        const bool hasChapters = mBook->m_iChapterCount >= 1;
        objNoInfo->SetActive(!hasChapters);
        chapterSroll->SetActive(hasChapters);
        btnBookRestart->SetActive(hasChapters);
        if (hasChapters) {
            FillRows();
            FitList();
        }
    } else {
        // FillRows does not run without a book, so rows left from an earlier one are hidden here.
        for (const Ref<UIChapterResetItem>& row : mChapterItemList) row->Hide();
    }
    Content->SetAnchoredPosition({0, 0});
    // After the content has been put back, so that the list opens at the chapter being read.
    if (mBook && mBook->m_iChapterCount >= 1)
        chapterSroll->SetVerticalPosition(
            DetailsRules::ChapterScrollPosition(mBook->GetCurChapterOrderNum(), mBook->m_iChapterCount));
}

void UIChapterResetWindow::FillRows() {
    const int count = mBook->m_iChapterCount;
    // Covers both the rows already made and those needed. With 12 rows and a book of 8 chapters,
    // rows 9 to 12 are hidden; a book of 15 then adds three clones. Rows are never removed.
    const int rows = std::max(mChapterItemList.Count(), count);
    for (int n = 1; n <= rows; ++n) {
        if (n > mChapterItemList.Count())
            mChapterItemList.push_back(ChapterResetItem->Clone(Content)->Get<UIChapterResetItem>());
        const Ref<UIChapterResetItem>& row = mChapterItemList[n - 1];
        n <= count ? row->Init(mBook, n, this) : row->Hide();
    }
}

void UIChapterResetWindow::FitList() {
    // Rows have just been filled or hidden, so the layout must be brought up to date before its
    // height is read.
    Layout::RebuildNow(Content);
    const Ref<Node> list = chapterSroll->GetNode();
    // The width is kept. Rows 500 high give a list of 500, and rows 1000 high give 760 and scroll.
    list->SetSizeDelta({list->SizeDelta().x, std::min(MaxListHeight, Layout::PreferredHeight(Content))});
}

void UIChapterResetWindow::OnClickBookRestart() {
    if (!mBook) return;
    Dialogs::Confirm("^text_restart_title", "^text_reset_book_tips", {this, &UIChapterResetWindow::BookRestartConfirm});
}

void UIChapterResetWindow::BookRestartConfirm() {
    // A book without a read record has no saves to drop, so it finishes without a request.
    if (!mBook->GetReadRecord()) return BookRestartFinished();
    // The player data drops the saves only once the service has agreed, and calls nothing back on a refusal.
    BookData().RestartBook(mBook, {this, &UIChapterResetWindow::BookRestartFinished});
}

void UIChapterResetWindow::BookRestartFinished() {
    Hide();
    // Copied first: the action may show this window again.
    const Action<> call = m_resetCall;
    call();
    TATools::SendResetBook(mBook->m_sName, mBook->m_iId);
    // The record is looked up again and may be missing, since a book that never had one also comes
    // through here.
    if (const auto record = mBook->GetReadRecord()) record->isShow = 1;
}

void UIChapterResetItem::OnCreated() {
    btnResetChapter->onClick.Add(this, &UIChapterResetItem::OnChapterResetClick);
}

void UIChapterResetItem::Init(Shared<DataOfficialBook> book, int chapterId, Ref<UIChapterResetWindow> window) {
    mBook = std::move(book);
    mWindow = std::move(window);
    txtChapter->SetText("^text_restart_chapter", chapterId);
    // True only for the current chapter's row, and only while both its state and its progress are
    // zero. If that is chapter 3, rows 1 and 2 look open, and row 3 is locked like those after it,
    // with no replay button.
    const bool notStarted = mBook->GetCurChapterState() == 0 && mBook->GetChapterProgress() == 0 &&
                            chapterId == mBook->GetCurChapterId(false);
    const auto look = DetailsRules::ChapterRow(chapterId, mBook->GetCurChapterOrderNum(), notStarted);
    btnResetChapter->SetActive(look.resettable);
    imgResetLock->SetActive(look.locked);
    txtChapter->SetColor(ColorOf(look.locked ? lockColor : unlockColor));
    GetNode()->SetActive(true);
}

void UIChapterResetItem::Hide() {
    GetNode()->SetActive(false);
}

void UIChapterResetItem::OnChapterResetClick() {
    // The action is read from the window at the moment of the tap, so a reused row passes on the
    // one from the latest ShowWindow.
    if (mBook && mWindow) UI::Get()->GetWindow<UIRestartWindow>()->ShowWindow(mBook->m_iId, mWindow->m_resetCall);
}

} // namespace Zandrel
