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
    m_eBookCoverType = bookCoverType;
    m_bigBookIds = MakeShared<List<int>>(bigBookIds);
    m_book = index >= 0 && index < bigBookIds.Count() ? BookData().GetBookDataByBigId(bigBookIds[index]) : nullptr;
    OwnNode().SetActive(bool(m_book));
    if (!m_book) return;
    imgCover->SetPropertyCurLanguage(m_book->m_sGlobalName, EBookResUrlType::thumbCover);
    txtBookName->SetText(m_book->m_sName);
    txtGenre->SetText(m_book->GetBookGenreByIndex(0));
    m_exposure = MakeShared<BookExposureData>(EnumName(EBookLinkPage::UIProfileWindow), EnumName(bookCoverType), index,
                                              m_book->m_iId);
    if (const auto check = GetNode()->Get<ObjectVisibilityChecker>()) check->SetReady(true);
}

void UIProfileCover::OnVisibleChange(bool visible) {
    if (visible && m_book) BookCardLinks::LogShow(m_book->m_iId, m_exposure);
}

void UIProfileCover::OnClickCover() {
    if (!m_book) return;
    BookCardLinks::LogClick(m_book->m_iId, m_exposure);
    // The details page over the shelf, by big ids, so that it can fetch a book the client lacks.
    auto getter = [ids = m_bigBookIds](int i, int& bookId, int& bigBookId) -> Shared<DataOfficialBook> {
        bookId = 0;
        bigBookId = i >= 0 && i < ids->Count() ? (*ids)[i] : 0;
        return bigBookId ? BookData().GetBookDataByBigId(bigBookId) : nullptr;
    };
    LogicMgr::Get()->m_LobbyBookInfoLogic->OpenBookDetailsWindow(getter, m_bigBookIds->Count(), m_iIndex,
                                                                 EnumName(m_eBookCoverType), m_exposure);
}

} // namespace Zandrel
