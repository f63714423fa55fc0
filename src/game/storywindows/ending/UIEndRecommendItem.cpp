/*
 * Fills one card of the ending screen's recommendations and handles its taps and exposure. The
 * owning window calls InitData, which keeps the card's place in the list, loads the book when it
 * changed, and then marks the visibility checker ready. When the card comes into view, an exposure
 * record is made and logged; a later tap logs with that same record and hands it to the details
 * window. The details window pages through the books by calling back into GetBookInfo, which asks
 * the owning window for its current list.
 */
#include "game/storywindows/ending/UIEndRecommendItem.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "game/config/WorldParam.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/BookLogCollection.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/lobby/covers/UIBookIcon.h"
#include "game/lobby/logs/ObjectVisibilityChecker.h"
#include "game/net/records/books/ReadLogRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/reader/BookHelperLogic.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/storywindows/ending/UIBookEndingWindow.h"

namespace Zandrel {

REGISTER_COMPONENT(UIEndRecommendItem)

void UIEndRecommendItem::OnCreated() {
    OwnNode().GetOrAdd<Button>()->onClick.Add(this, &UIEndRecommendItem::OnClickItem);
    const Ref<ObjectVisibilityChecker> check = OwnNode().GetOrAdd<ObjectVisibilityChecker>();
    check->isResetPos = false;
    check->OnVisibilityChangedEvent.Add(this, &UIEndRecommendItem::OnVisibleChange);
    imgBadgeDiamond->SetSprite(UIAtlasMgr::Get()->GetSpriteByName("read_icon_top1", EAtlasType::Game));
}

void UIEndRecommendItem::InitData(Ref<UIBookEndingWindow> window, int index, int bookId, EBookCoverType type,
                                  bool isFirstEndReading) {
    m_Window = window;
    m_iIndex = index;
    m_bIsFirstEndReading = isFirstEndReading;
    if (bookId != m_iBookId || type != m_type) {
        m_iBookId = bookId;
        m_type = type;
        // A book that isn't found leaves m_book empty, and OnClickItem then only logs an error
        // instead of opening the details.
        m_book = BookData().GetBookDataById(bookId, true);
        if (m_book) {
            // A later request for this card replaces this one, so a late picture never lands on another book.
            imgCover->SetPropertyCurLanguage(m_book->m_sGlobalName, EBookResUrlType::thumbCover);
            txtBookName->SetText(m_book->m_sName);
            txtSummary->SetText(m_book->m_sSlogan);
        }
    }
    // From here on the steps also run for an unchanged book, because the index and the
    // first-reading flag can differ between calls.
    btnDiamond->SetActive(isFirstEndReading);
    const List<int> reward = WorldParam("chapter_first_finish_reward", List<int>{1, 10});
    // The second entry is the amount shown: {1, 10} gives "+10", while a list with fewer than two
    // entries gives "+0".
    txtDiamondCount->SetText("+{0}", reward.Count() >= 2 ? reward[1] : 0);
    txtScore->SetText("{0}", LogicMgr::Get()->m_BookHelperLogic->GetFakeCurRateNum(bookId, index));
    imgLockBg->SetActive(false);
    // Comes after the index and book id are stored, since OnVisibleChange builds its exposure
    // record from them.
    OwnNode().Get<ObjectVisibilityChecker>()->SetReady(true);
}

void UIEndRecommendItem::ShowFreeBadge(bool shown) {
    imgFree->SetActive(shown);
}

void UIEndRecommendItem::OnVisibleChange(bool visible) {
    // Going out of view logs nothing and keeps the last record, so a tap still refers to the
    // latest showing.
    if (!visible) return;
    m_BookExposureData = MakeShared<BookExposureData>("UIBookEndingWindow", "", m_iIndex, m_iBookId);
    BookLogCollection::Get()->AddBookLog(MakeReadLinkLog(EBookLinkAction::show, m_iBookId, m_BookExposureData));
}

void UIEndRecommendItem::OnClickItem() {
    if (!m_book) {
        Log::Error("未找到对应大书:{0}", m_iBookId);
        return;
    }
    BookLogCollection::Get()->AddBookLog(MakeReadLinkLog(EBookLinkAction::click, m_iBookId, m_BookExposureData));
    const int count = m_Window ? m_Window->GetBookIds().Count() : 0;
    LogicMgr::Get()->m_LobbyBookInfoLogic->OpenBookDetailsWindow(
        [self = Ref<UIEndRecommendItem>(this)](int index, int& bookId, int& bigBookId) {
            // The details window may ask for books later, so the callback checks its reference to
            // the card and answers null when it is empty.
            return self ? self->GetBookInfo(index, bookId, bigBookId) : nullptr;
        },
        count, m_iIndex, "EndRecommend", m_BookExposureData, 0, "", {}, m_bIsFirstEndReading);
}

Shared<DataOfficialBook> UIEndRecommendItem::GetBookInfo(int index, int& bookId, int& bigBookId) const {
    const List<int> ids = m_Window ? m_Window->GetBookIds() : List<int>();
    // An index outside the list gives id 0 rather than reading past the end: with ids {12, 40},
    // index 1 gives 40 and index 2 gives 0.
    bookId = index >= 0 && index < ids.Count() ? ids[index] : 0;
    bigBookId = 0;
    return BookData().GetBookDataById(bookId, true);
}

} // namespace Zandrel
