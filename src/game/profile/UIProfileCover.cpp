/*
 * Fills one card of a profile shelf and ties its taps to its appearances. RefreshShow stores the
 * book, its place and a copy of the shelf's ids; the visibility event then makes the exposure
 * record, and a tap logs that same record and hands it on to the details window. The stored book
 * steers it all: while it is null the card is hidden and both handlers return at once.
 */
#include "game/profile/UIProfileCover.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/lobby/banners/BookCardLinks.h"
#include "game/lobby/covers/UIBookIcon.h"
#include "game/lobby/logs/ObjectVisibilityChecker.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"

namespace Zandrel {

REGISTER_COMPONENT(UIProfileCover)

void UIProfileCover::OnCreated() {
    OwnNode().GetOrAdd<Button>()->onClick.Add(this, &UIProfileCover::OnClickCover);
    if (const auto check = GetNode()->Get<ObjectVisibilityChecker>())
        check->OnVisibilityChangedEvent.Add(this, &UIProfileCover::OnVisibleChange);
}

void UIProfileCover::RefreshShow(int index, const List<int>& bigBookIds, EBookCoverType bookCoverType) {
    m_iIndex = index;
    m_BookCoverType = bookCoverType;
    // The card keeps its own list, as the caller's is only borrowed. The details window's getter
    // shares it, and since a refresh makes a new list instead of changing this one, pages already
    // open keep their order.
    m_BookIds = MakeShared<List<int>>(bigBookIds);
    m_Book = index >= 0 && index < bigBookIds.Count() ? BookData().GetBookDataByBigId(bigBookIds[index]) : nullptr;
    OwnNode().SetActive(bool(m_Book));
    if (!m_Book) return;
    CoverImg->SetPropertyCurLanguage(m_Book->m_sGlobalName, EBookResUrlType::thumbCover);
    // Book data, not a player's words, but never a text key either.
    BookNameText->SetLiteralText(m_Book->m_sName);
    categoryText->SetLiteralText(m_Book->GetBookGenre());
    // This comes last because OnVisibleChange drops an appearance for which no book is set yet.
    if (const auto check = GetNode()->Get<ObjectVisibilityChecker>()) check->SetReady(true);
}

void UIProfileCover::OnVisibleChange(bool visible) {
    if (!visible || !m_Book) return;
    // Each appearance is a new one, so that a tap is tied to the last time the book was seen.
    const EBookLinkModule module = m_BookCoverType == EBookCoverType::Favorite ? EBookLinkModule::Profile_Favorite
                                                                               : EBookLinkModule::Profile_History;
    m_ExposureData = MakeShared<BookExposureData>(EnumName(EBookLinkPage::UIProfileWindow), EnumName(module), m_iIndex,
                                                  m_Book->m_iId);
    BookCardLinks::LogShow(m_Book->m_iId, m_ExposureData);
}

// With ids 40 and 70, index 1 gives big id 70 and index 2 gives 0 and null. A null result with a
// big id other than 0 means that the lookup found no book for that id; bookId is 0 either way.
Shared<DataOfficialBook> UIProfileCover::GetBookInfo(const List<int>& bookIds, int index, int& bookId, int& bigBookId) {
    bookId = 0;
    bigBookId = index >= 0 && index < bookIds.Count() ? bookIds[index] : 0;
    return bigBookId ? BookData().GetBookDataByBigId(bigBookId, false) : nullptr;
}

void UIProfileCover::OnClickCover() {
    if (!m_Book) return;
    BookCardLinks::LogClick(m_Book->m_iId, m_ExposureData);
    // The details page over the shelf, by big ids, so that it can fetch a book the client lacks.
    auto getter = [ids = m_BookIds](int i, int& bookId, int& bigBookId) {
        return GetBookInfo(*ids, i, bookId, bigBookId);
    };
    LogicMgr::Get()->m_LobbyBookInfoLogic->OpenBookDetailsWindow(getter, m_BookIds->Count(), m_iIndex,
                                                                 EnumName(m_BookCoverType), m_ExposureData);
}

} // namespace Zandrel
