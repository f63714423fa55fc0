/*
 * Runs the window that offers either the next chapter or the rest of a story for diamonds.
 * ShowWindow stores the story and starts on the chapter choice; the two pictures switch the choice
 * through Select, which redraws the highlight and the description. The unlock button takes the
 * price of the current choice, compares it with the wallet and hands choice and price to the
 * lobby's book entry, which opens the story. The prices are drawn once per opening, while the
 * diamond balance can be redrawn alone.
 */
#include "game/shop/buyout/UIChapterBuyOutWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/EPopUpType.h"
#include "game/activities/popups/LobbyPopupLogic.h"
#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/reader/opening/ETicketType.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/EGiftSourceType.h"
#include "game/shop/EShopShort.h"
#include "game/shop/ShopLogic.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {
namespace {

using EPrice = EBuyoutConfigType;

LobbyBookInfoLogic& BookEntry() {
    return *LogicMgr::Get()->m_LobbyBookInfoLogic;
}

} // namespace

REGISTER_COMPONENT(UIChapterBuyOutWindow)

void UIChapterBuyOutWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    imgChapter->onClick.Add(this, &UIChapterBuyOutWindow::OnClickChapter);
    imgBook->onClick.Add(this, &UIChapterBuyOutWindow::OnClickBook);
    btnUnlock->onClick.Add(this, &UIChapterBuyOutWindow::OnClickUnlock);
    btnDiamond->onClick.Add(this, &UIChapterBuyOutWindow::OnClickDiamond);
}

// Each opening starts on the single chapter, whatever was chosen last time. The book has to be
// stored before Select, because Select redraws the description from m_Book and would otherwise
// show the previous story, or nothing on the first opening.
void UIChapterBuyOutWindow::ShowWindow(Shared<DataOfficialBook> book, Shared<BookExposureData> exposureData,
                                       std::string openSource) {
    Show();
    m_Book = std::move(book);
    m_exposureData = std::move(exposureData);
    m_OpenSource = std::move(openSource);
    Select(EUnLockType::Chapter);
    Refresh();
    TATools::SendPopupWindow(PopupId);
}

void UIChapterBuyOutWindow::OnClickChapter() {
    Select(EUnLockType::Chapter);
}

void UIChapterBuyOutWindow::OnClickBook() {
    Select(EUnLockType::WholeBook);
}

void UIChapterBuyOutWindow::Select(EUnLockType type) {
    m_iUnLockType = type;
    const bool chapter = type == EUnLockType::Chapter;
    const auto sprite = [](std::string_view name) {
        return UIAtlasMgr::Get()->GetSpriteByName(std::string(name), EAtlasType::Lobby);
    };
    // The two backgrounds always get opposite sprites: with Chapter chosen, imgChapterBg takes
    // SELECTIMAGE and imgBookBg the other one.
    imgChapterBg->SetSprite(sprite(chapter ? SELECTIMAGE : UNSELECTIMAGRE));
    imgBookBg->SetSprite(sprite(chapter ? UNSELECTIMAGRE : SELECTIMAGE));
    RefreshDescription();
}

// Without a book the labels keep what they showed before, the diamond balance included.
void UIChapterBuyOutWindow::Refresh() {
    if (!m_Book) return;
    const DataOfficialBook& book = *m_Book;
    txtCCurrentPrice->SetLiteralText(Concat(book.GetCurrentChapterConfig(EPrice::CurrentPrice)));
    txtCOriginPrice->SetMarkup(UtilUI::StruckPrice(Concat(book.GetCurrentChapterConfig(EPrice::OriginPrice))));
    const int whole = book.GetWholeBookConfig(EPrice::CurrentPrice),
              origin = book.GetWholeBookConfig(EPrice::OriginPrice);
    txtBCurrentPrice->SetLiteralText(Concat(whole));
    txtBOriginPrice->SetMarkup(UtilUI::StruckPrice(Concat(origin)));
    // The saving is held at zero or above: an origin of 500 and a price of 350 show 150, while an
    // origin of 300 with the same price shows 0 instead of -50.
    txtSave->SetText("^text_buyout_save", std::max(0, origin - whole));
    RefreshDiamonds();
}

// Kept apart from Refresh so that RedrawBalances can update the wallet without touching the prices
// or the player's choice.
void UIChapterBuyOutWindow::RefreshDiamonds() {
    txtDiamond->SetLiteralText(Concat(UserData().GetDiamond()));
}

int UIChapterBuyOutWindow::LockedChaptersLeft() const {
    if (!m_Book) return 0;
    int locked = 0;
    // Both ends are included and every chapter is asked for on its own, since a later one may
    // already be open. From chapter 5 of 8 with chapter 6 open, it counts 5, 7 and 8 and gives 3.
    // A start past the last chapter gives 0.
    for (int chapter = m_Book->GetCurrentUnlockChapterId(); chapter <= m_Book->m_iChapterCount; ++chapter)
        locked += !BookEntry().IsChapterUnlock(m_Book, chapter);
    return locked;
}

void UIChapterBuyOutWindow::RefreshDescription() {
    if (!m_Book) return;
    const DataOfficialBook& book = *m_Book;
    // The two texts take different arguments: the whole-book one begins with the count of locked
    // chapters, so its placeholders are shifted by one against the chapter text.
    if (m_iUnLockType == EUnLockType::Chapter)
        txtDes->SetText("^text_next_chapter_des", book.GetCurrentChapterConfig(EPrice::OriginPrice),
                        book.GetCurrentChapterConfig(EPrice::PayChoice));
    else
        txtDes->SetText("^text_whole_book_des", LockedChaptersLeft(), book.GetWholeBookConfig(EPrice::OriginPrice),
                        book.GetWholeBookConfig(EPrice::PayChoice));
}

void UIChapterBuyOutWindow::OnClickUnlock() {
    if (!m_Book) return;
    // The price is read again from the book at the click and must belong to the same choice that
    // is passed on below, or the story would be entered with one purchase and the price of the
    // other.
    const int price = m_iUnLockType == EUnLockType::WholeBook ? m_Book->GetWholeBookConfig(EPrice::CurrentPrice)
                                                              : m_Book->GetCurrentChapterConfig(EPrice::CurrentPrice);
    // A balance equal to the price is enough. No diamonds are taken here; PlayBook receives the
    // choice as a number, 1 for the chapter and 2 for the whole book, so the values of EUnLockType
    // must not be renumbered on their own.
    if (UserData().GetDiamond() >= price)
        return BookEntry().PlayBook(m_Book->m_iId, m_exposureData, m_OpenSource, ETicketType::Normal, false, 0,
                                    int(m_iUnLockType), price);
    // Short of diamonds, the popup logic is asked for a diamond offer, and the alert is handed
    // along as a callback tied to this window.
    LogicMgr::Get()->m_LobbyPopupLogic->CheckPopUp(
        EPopUpType::Diamond, {}, {this, [] { Dialogs::AlertTitled("^text_tips_title", "^text_not_enough_diamond"); }});
}

void UIChapterBuyOutWindow::OnClickDiamond() {
    LogicMgr::Get()->m_ShopLogic->OpenPurchaseWindow(EShopShort::DIAMOND, EGiftSourceType::Chapter_Buyout);
}

// Closing also clears the entry logic's enterNextChapter, so declining the offer does not leave
// that request standing.
void UIChapterBuyOutWindow::OnClickClose() {
    Hide();
    BookEntry().enterNextChapter = false;
}

} // namespace Zandrel
