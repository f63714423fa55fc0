/*
 * Shows one book of an activity as a banner with its name, and opens the book's details on a
 * click. Init stores the item's place and asks for the book; GetBookCallBback fills the item in
 * when the answer comes. Becoming visible creates the exposure data, which a later click then
 * reports as well.
 */
#include "game/lobby/activitycards/UIActivityBookItem.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/UIActivityBookWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/lobby/banners/BookCardLinks.h"
#include "game/lobby/covers/UIBookIcon.h"
#include "game/lobby/logs/ObjectVisibilityChecker.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"

namespace Zandrel {

REGISTER_COMPONENT(UIActivityBookItem)

void UIActivityBookItem::OnCreated() {
    OwnNode().GetOrAdd<Button>()->onClick.Add(this, &UIActivityBookItem::OnClickItem);
    objVisibleCheck = OwnNode().Get<ObjectVisibilityChecker>();
    if (objVisibleCheck) objVisibleCheck->OnVisibilityChangedEvent.Add(this, &UIActivityBookItem::OnVisibleChange);
    // Hidden until its book is known.
    OwnNode().SetActive(false);
}

void UIActivityBookItem::Init(Ref<UIActivityBookWindow> win, Ref<UIActivityBookWindow> window, int bigBookId,
                              int actType, int index) {
    m_window = win;
    m_ActivityWindow = window;
    m_iBigBookId = bigBookId;
    m_iActiType = actType;
    m_iIndex = index;
    RefreshShow();
}

void UIActivityBookItem::RefreshShow() {
    // The answer comes through the callback, so the item stays as it was until then.
    BookData().GetLocalBookAndServerBookByBigid(m_iBigBookId, {this, &UIActivityBookItem::GetBookCallBback});
}

void UIActivityBookItem::GetBookCallBback(Shared<DataOfficialBook> dataOfficialBook) {
    if (dataOfficialBook) {
        m_officalBook = dataOfficialBook;
        imgBanner->SetPropertyCurLanguage(m_officalBook->m_sGlobalName, EBookResUrlType::information);
        txtNote->SetText(m_officalBook->m_sName);
    }
    // Goes by the stored book, not by this answer: an empty answer hides the item only while no
    // book has been received.
    OwnNode().SetActive(bool(m_officalBook));
    if (objVisibleCheck) objVisibleCheck->SetReady(true);
}

void UIActivityBookItem::OnClickItem() {
    if (!m_officalBook) return;
    BookCardLinks::LogClick(m_officalBook->m_iId, bookExposureData);
    const auto ids = m_window ? m_window->GetBigBookIds() : nullptr;
    LogicMgr::Get()->m_LobbyBookInfoLogic->OpenBookDetailsWindow(
        [self = Ref<UIActivityBookItem>(this)](int index, int& bookId, int& bigBookId) {
            return self ? self->GetBookInfo(index, bookId, bigBookId) : nullptr;
        },
        ids ? ids->Count() : 0, m_iIndex, EnumName(OpenBookSource::undefined), bookExposureData);
}

Shared<DataOfficialBook> UIActivityBookItem::GetBookInfo(int index, int& bookId, int& bigBookId) const {
    const auto ids = m_window ? m_window->GetBigBookIds() : nullptr;
    bookId = 0;
    // Turns a position into a book: with ids {30, 41}, index 1 gives 41, while index 2 gives 0 and
    // no book. The plain book id is left at 0.
    bigBookId = ids && index >= 0 && index < ids->Count() ? (*ids)[index] : 0;
    return bigBookId ? BookData().GetBookDataByBigId(bigBookId, false) : nullptr;
}

void UIActivityBookItem::OnVisibleChange(bool visible) {
    if (!visible) return;
    const int bookId = m_officalBook ? m_officalBook->m_iId : 0;
    Log::Progress("#ERR# OnVisibleChange {} 显示了", m_officalBook ? m_officalBook->m_sName : std::string());
    // Made anew each time the item appears, so a click is logged with the data of the latest
    // showing.
    bookExposureData = MakeShared<BookExposureData>("UIActivityBookReadRewardWindow", "None", m_iIndex, bookId);
    BookCardLinks::LogShow(bookId, bookExposureData);
}

} // namespace Zandrel
