/*
 * Fills one row of the search results and reports when it is seen or tapped. The window hands a
 * row its book and position through SetBookUI, also when it reuses the row for another result.
 * Coming into view creates an exposure record, which a later tap passes on to the log and the
 * details window.
 */
#include "game/lobby/search/UIBookSearchGrid.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/lobby/ConfigBookTag.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/BookLogCollection.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/lobby/covers/UIBookIcon.h"
#include "game/lobby/details/UILobbyBookDetailsWindow.h"
#include "game/lobby/logs/ObjectVisibilityChecker.h"
#include "game/lobby/search/SearchRules.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/ui/UI.h"
#include "game/widgets/text/TextScrollTool.h"

namespace Zandrel {
namespace {

constexpr auto ResultModule = "Search_Result";
constexpr auto OpenSource = "Search";

} // namespace

REGISTER_COMPONENT(UIBookSearchGrid)

void ShowBookThumbnail(const Ref<UIBookIcon>& icon, const DataOfficialBook& book) {
    // Cleared first, so that a reused row does not keep the previous book's cover while the new
    // one loads.
    icon->ResetCover();
    icon->SetPropertyCurLanguage(book.m_sGlobalName, EBookResUrlType::thumbCover);
}

void UIBookSearchGrid::OnCreated() {
    GetNode()->Get<Button>()->onClick.Add(this, &UIBookSearchGrid::OnClickBook);
    objVisibleCheck = GetNode()->Get<ObjectVisibilityChecker>();
    objVisibleCheck->OnVisibilityChangedEvent.Add(this, &UIBookSearchGrid::OnVisibleChange);
}

void UIBookSearchGrid::SetBookUI(Shared<DataOfficialBook> book, int index,
                                 Shared<List<Shared<DataOfficialBook>>> bookInfos) {
    m_book = std::move(book);
    m_iIndex = index;
    this->bookInfos = std::move(bookInfos);
    InitBaseInfo();
    // Reported ready last, because the visibility handler reads the book and index set above.
    objVisibleCheck->SetReady(true);
}

void UIBookSearchGrid::InitBaseInfo() {
    title->SetLiteralText(m_book->m_sName);
    view->SetLiteralText(SearchRules::SetCount(m_book->m_iBookReading));
    content->SetLiteralText(SearchRules::TrimContent(m_book->m_sSummary));
    tags->SetLiteralText(Config::Get()->book_tag->GetTagAllName(m_book->m_sTags));
    ShowBookThumbnail(cover, *m_book);
    const auto& entry = *LogicMgr::Get()->m_LobbyBookInfoLogic;
    entry.SetBookMark(m_book, imgTagSelect, true);
    entry.SetTaskMark(m_book, imgTask);
    entry.SetRedPoint(m_book, imgRedPoint);
    entry.SetDayPass(m_book, imgDayPass);
    RefreshUnlockState();
}

void UIBookSearchGrid::RefreshUnlockState() {
    imgLockBg->SetActive(false);
}

// Renews just the marks for the red point, day pass and lock; texts, cover and the other marks
// stay as InitBaseInfo set them.
void UIBookSearchGrid::RefreshShow() {
    LogicMgr::Get()->m_LobbyBookInfoLogic->SetRedPoint(m_book, imgRedPoint);
    LogicMgr::Get()->m_LobbyBookInfoLogic->SetDayPass(m_book, imgDayPass);
    RefreshUnlockState();
}

void UIBookSearchGrid::CheckTitleAnim() {
    textScrollToop->PlayScrollAnim();
}

void UIBookSearchGrid::OnClickBook() {
    if (!m_book) return;
    BookLogCollection::Get()->AddBookLog(MakeReadLinkLog(EBookLinkAction::click, m_book->m_iId, m_ExposureData));
    // The getter holds its own pointer, so the details window keeps this book even if the row is
    // given another. It describes a list of one, count 1 and index 0, and therefore ignores the
    // index it is passed.
    const Shared<DataOfficialBook> book = m_book;
    auto getter = [book](int, int& bookId, int& bigBookId) -> Shared<DataOfficialBook> {
        bookId = book->m_iId;
        bigBookId = 0;
        return book;
    };
    LogicMgr::Get()->m_LobbyBookInfoLogic->OpenBookDetailsWindow(getter, 1, 0, OpenSource, m_ExposureData);
}

// Going out of view logs nothing. Each new showing replaces the record, so a tap is logged with
// the latest one.
void UIBookSearchGrid::OnVisibleChange(bool visible) {
    if (!visible || !m_book) return;
    m_ExposureData = MakeShared<BookExposureData>(EnumName(EBookLinkPage::UIBookSearchWindow), ResultModule, m_iIndex,
                                                  m_book->m_iId);
    BookLogCollection::Get()->AddBookLog(MakeReadLinkLog(EBookLinkAction::show, m_book->m_iId, m_ExposureData));
}

} // namespace Zandrel
