#include "game/lobby/search/UIBookSearchGrid.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/lobby/ConfigBookTag.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/BookLogCollection.h"
#include "game/lobby/details/UILobbyBookDetailsWindow.h"
#include "game/lobby/search/SearchRules.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr auto ResultModule = "Search_Result";
constexpr auto OpenSource = "Search";
constexpr int ThumbnailPriority = 100;

} // namespace

REGISTER_COMPONENT(UIBookSearchGrid)

// TODO(lobby): UIBookIcon::SetPropertyCurLanguage(globalName, thumbCover), with the language's own picture.
void ShowBookThumbnail(const Ref<RawImage>& image, const DataOfficialBook& book) {
    // Until the picture comes, and when it is missing or its name is refused, the template's picture shows.
    static Dict<const Node*, std::string> s_wanted;
    const std::string path = Format("Books/{0}/cover/book_{0}", book.m_sGlobalName);
    s_wanted.Set(&image->OwnNode(), path);
    image->SetEnabled(false);
    const auto show = [image, path] {
        // A reused card may have asked for another book's picture since.
        if (!image || s_wanted.Get(&image->OwnNode()) != path) return;
        const auto texture = ResLoader::LoadTexture(path);
        image->SetTexture(texture);
        image->SetEnabled(bool(texture));
    };
    FileSystemMgr::Get()->LoadFileFromDiskAB(path, {image, show}, ThumbnailPriority);
}

void UIBookSearchGrid::OnCreated() {
    btnBook->onClick.Add(this, &UIBookSearchGrid::OnClickBook);
}

void UIBookSearchGrid::SetBookUI(Shared<DataOfficialBook> book, int index,
                                 Shared<List<Shared<DataOfficialBook>>> bookInfos) {
    m_book = std::move(book);
    m_iIndex = index;
    this->bookInfos = std::move(bookInfos);
    InitBaseInfo();
    // TODO(lobby): ObjectVisibilityChecker::SetReady, so that the show entry waits for the row to come into view.
    OnVisibleChange(true);
}

void UIBookSearchGrid::InitBaseInfo() {
    title->SetLiteralText(m_book->m_sName);
    view->SetLiteralText(SearchRules::SetCount(m_book->m_iBookReading));
    content->SetLiteralText(SearchRules::TrimContent(m_book->m_sSummary));
    tags->SetLiteralText(Config::Get()->book_tag->GetTagAllName(m_book->m_sTags));
    ShowBookThumbnail(cover, *m_book);
    // TODO(lobby): LobbyBookInfoLogic::SetBookMark, SetTaskMark, SetRedPoint and SetDayPass on the marks.
    imgTagSelect->SetActive(false);
    imgTask->SetActive(m_book->IsChoiceTask());
    imgRedPoint->SetActive(false);
    imgDayPass->SetActive(m_book->HasDayPass());
    RefreshUnlockState();
}

void UIBookSearchGrid::RefreshUnlockState() {
    imgLockBg->SetActive(false);
}

void UIBookSearchGrid::RefreshShow() {
    imgDayPass->SetActive(m_book && m_book->HasDayPass());
    RefreshUnlockState();
}

void UIBookSearchGrid::CheckTitleAnim() {
    // TODO(widgets): TextScrollTool::PlayScrollAnim on a title too long for its line; it is cut with "..." until then.
}

void UIBookSearchGrid::OnClickBook() {
    if (!m_book) return;
    BookLogCollection::Get()->AddBookLog(MakeReadLinkLog(EBookLinkAction::click, m_book->m_iId, m_ExposureData));
    const Shared<DataOfficialBook> book = m_book;
    auto getter = [book](int, int& bookId, int& bigBookId) -> Shared<DataOfficialBook> {
        bookId = book->m_iId;
        bigBookId = 0;
        return book;
    };
    // TODO(lobby): through LobbyBookInfoLogic::OpenBookDetailsWindow.
    UI::Get()->GetWindow<UILobbyBookDetailsWindow>()->ShowWindow(getter, 1, 0, OpenSource, m_ExposureData, 0, "", {});
}

void UIBookSearchGrid::OnVisibleChange(bool visible) {
    if (!visible || !m_book) return;
    m_ExposureData = MakeShared<BookExposureData>(EnumName(EBookLinkPage::UIBookSearchWindow), ResultModule, m_iIndex,
                                                  m_book->m_iId);
    BookLogCollection::Get()->AddBookLog(MakeReadLinkLog(EBookLinkAction::show, m_book->m_iId, m_ExposureData));
}

} // namespace Zandrel
