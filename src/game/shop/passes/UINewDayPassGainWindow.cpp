/*
 * Lets the player put a free pass on one of several stories. ShowWindow turns the service's
 * records into books, and BuildCards makes a card, a dot and an exposure record for each, in lists
 * that share one index. The carousel reports its top card through OnTopChanged or OnClickOtherTop,
 * which move curBookIndex and the highlight. Save and read both send the choice for that index;
 * save then runs the close callback, while read opens the story from the reply.
 */
#include "game/shop/passes/UINewDayPassGainWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/BookLogCollection.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/lobby/covers/UIBigCoverPanel.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/shop/PassRecords.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/reader/opening/ETicketType.h"
#include "game/resources/ResLoader.h"
#include "game/shop/passes/DayPassGainCards.h"
#include "game/widgets/carousels/CardCollection.h"

namespace Zandrel {
namespace {

constexpr int CoverPriority = 255;
constexpr float TitleScale = 0.7f, MoveSeconds = 0.2f;
constexpr auto ExposurePage = "NewbieDayPassChoice";
constexpr auto ReadSource = "free_daypass", ReadButton = "new_daypass_read";

} // namespace

REGISTER_COMPONENT(UINewDayPassGainWindow)

void UINewDayPassGainWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    // This node is only the pattern for the dots: it stays hidden, and BuildCards clones it and
    // switches the clones on.
    imgPoint->SetActive(false);
    bigCoverCollection->onTopChanged.Add(this, &UINewDayPassGainWindow::OnTopChanged);
    bigCoverCollection->OnClickOtherTop = {this, &UINewDayPassGainWindow::OnClickOtherTop};
    btnSave->onClick.Add(this, &UINewDayPassGainWindow::OnClickSave);
    btnRead->onClick.Add(this, &UINewDayPassGainWindow::OnClickRead);
}

void UINewDayPassGainWindow::ShowWindow(const List<OfficialBookRes>& bookList, Action<> onClose) {
    Show();
    closeCallBack = std::move(onClose);
    listBooks = BookData().ParseOfficialBookRetBook(bookList);
    curBookIndex = 0;
    // -1 means no earlier card. An index left from a former showing would make SetCurIndex
    // deselect a card in the new list.
    preBookIndex = -1;
    BuildCards();
    // Called directly, because OnTopChanged ignores an index equal to curBookIndex and would leave
    // the first card unselected.
    SetCurIndex(curBookIndex);
    bigCoverCollection->MoveTo(curBookIndex, MoveSeconds);
    TATools::SendPopupWindow(PopupId);
}

// The window can be shown again with other books, so the old cards, dots and exposure records go
// first. The lists must stay in step with listBooks, since they are read by the same index.
void UINewDayPassGainWindow::BuildCards() {
    listBigCoverPanels.clear();
    bigCoverCollection->Clear();
    // The exchange empties the list before the nodes are destroyed, so it never holds dots that
    // are gone.
    for (const Ref<Image>& point : std::exchange(listPointImgs, {}))
        if (point) ResLoader::DestroyObject(point->GetNode());
    bookExposureDatas.clear();
    for (int i = 0; i < listBooks.Count(); ++i) {
        const Shared<DataOfficialBook>& book = listBooks[i];
        const Ref<Node> card = bigCoverCollection->Spawn(i);
        const Ref<UINewDayPassGainItem> item = card->Get<UINewDayPassGainItem>();
        item->bigCoverPanel->SetProperty(book, false, TitleScale, CoverPriority);
        card->SetActive(true);
        item->HideEff();
        listBigCoverPanels.push_back(item);
        const Ref<Node> point = imgPoint->Clone(pointFather);
        point->SetActive(true);
        listPointImgs.push_back(point->Get<Image>());
        // Positions in the log start at 1, so the card at index 0 is logged as 1. The record is
        // kept so that a later click and the opening of the story carry the same one.
        bookExposureDatas.push_back(MakeShared<BookExposureData>(ExposurePage, "", i + 1, book->m_iId));
        BookLogCollection::Get()->AddBookLog(
            MakeReadLinkLog(EBookLinkAction::show, book->m_iId, bookExposureDatas.back()));
    }
    // All effects were hidden in the loop; only the first card, which starts on top, gets its own
    // back. The check matters because front() on an empty list is undefined.
    if (!listBigCoverPanels.empty()) listBigCoverPanels.front()->ShowEff();
    bigCoverCollection->Refresh();
}

void UINewDayPassGainWindow::SetCurIndex(int index) {
    if (index < 0 || index >= listBigCoverPanels.Count()) return;
    // Needs preBookIndex to be set by the caller. Going from card 0 to card 2, dot 0 turns plain
    // and card 0 is deselected before dot 2 and card 2 are marked.
    if (preBookIndex != -1 && preBookIndex < listBigCoverPanels.Count()) {
        listPointImgs[preBookIndex]->SetSprite(ResLoader::LoadSprite(PointSprite));
        listBigCoverPanels[preBookIndex]->OnSelect(false);
    }
    listPointImgs[index]->SetSprite(ResLoader::LoadSprite(PointSelectSprite));
    listBigCoverPanels[index]->OnSelect(true);
}

void UINewDayPassGainWindow::OnTopChanged(const Ref<Node>&, int index) {
    // Repeated reports of the same top card are dropped; otherwise the previous and current index
    // would become equal.
    if (index == curBookIndex) return;
    preBookIndex = curBookIndex;
    curBookIndex = index;
    SetCurIndex(index);
}

void UINewDayPassGainWindow::OnClickOtherTop() {
    const Ref<Node> top = bigCoverCollection->GetTop();
    // The card's node name is read as its index. With no top card, or a name that is no number,
    // the selection stays.
    const std::optional<int> index = top ? Numbers::ParseInt(top->Name()) : std::nullopt;
    if (index) OnTopChanged(top, *index);
}

// Null when no story was offered, so the buttons have to check before they use it.
Shared<DataOfficialBook> UINewDayPassGainWindow::CurrentBook() const {
    return listBooks.HasIndex(curBookIndex) ? listBooks[curBookIndex] : nullptr;
}

void UINewDayPassGainWindow::OnClickSave() {
    if (const auto book = CurrentBook()) Choose(book->m_iBigBookId, {});
    // Runs even when there was no book to choose. Taking the callback out of its field first keeps
    // it from running again on a second click.
    std::exchange(closeCallBack, nullptr)();
    Hide();
}

// The story opens once the service has given it the pass; the close callback is not this path's.
void UINewDayPassGainWindow::OnClickRead() {
    const auto book = CurrentBook();
    if (!book) return Hide();
    // CurrentBook returned a book, so the index is valid here too: there is one exposure record
    // for each book.
    const Shared<BookExposureData> exposure = bookExposureDatas[curBookIndex];
    BookLogCollection::Get()->AddBookLog(MakeReadLinkLog(EBookLinkAction::click, book->m_iId, exposure));
    const int bigBookId = book->m_iBigBookId;
    // The window hides before the reply comes, so the callback holds copies of the id and the
    // record, not the window. LogicMgr is looked up only when the reply arrives, and may be null
    // by then.
    Choose(bigBookId, {Owner::None(), [bigBookId, exposure] {
                           TATools::SendBtnClick(ReadButton);
                           if (const auto logics = LogicMgr::Get())
                               logics->m_LobbyBookInfoLogic->PlayBook(bigBookId, exposure, ReadSource,
                                                                      ETicketType::Normal);
                       }});
    Hide();
}

// The service gives the pass once: an answer lost on the way back is asked for again, so that it shows.
void UINewDayPassGainWindow::Choose(int bigBookId, Action<> chosen) {
    SendAgainWhenLost(HttpMsgReq::SendDayPassChoice(bigBookId, std::move(chosen)), HttpMsgId::FREE_DAYPASS_LIST_CHOICE);
}

void UINewDayPassGainWindow::OnClose() {
    // Closes without sending a choice or running the close callback.
    Hide();
}

} // namespace Zandrel
