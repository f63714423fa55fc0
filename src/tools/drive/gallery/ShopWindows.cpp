/*
 * Opens the shop, pass, card, bank and buy-out windows for the gallery. Where a window needs more
 * than its arguments, the opener first writes a balance, an end time or a book's prices into the
 * player's data, the library or a logic object, so that the window finds them when it opens. Those
 * objects are shared and the values stay after the opener returns, so an opener should not count
 * on finding a fresh player. The table at the end ties the openers to their entry names.
 */
#include "engine/canvas/layout/Layout.h"
#include "game/activities/DataCenterActivity.h"
#include "game/activities/ECustomActivity.h"
#include "game/config/shop/ConfigRMoneyShop.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/books/BookRecords.h"
#include "game/net/records/shop/GiftRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/UserFeatureRecords.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/shop/DiamondBankLogic.h"
#include "game/shop/EGiftSourceType.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/UIBuyOutLogic.h"
#include "game/shop/UIRShopWindow.h"
#include "game/shop/UIShopWindow.h"
#include "game/shop/bank/UIDiamondBankAlertWindow.h"
#include "game/shop/bank/UIDiamondBankRewardWindow.h"
#include "game/shop/bank/UIDiamondBankWindow.h"
#include "game/shop/buyout/UIChapterBuyOutWindow.h"
#include "game/shop/buyout/UIWholeBookBuyOutWindow.h"
#include "game/shop/card/UIDiamondCardWindow.h"
#include "game/shop/card/UINewDiamondCardWindow.h"
#include "game/shop/coupons/UICoponWindow.h"
#include "game/shop/general/GeneralGiftLogic.h"
#include "game/shop/passes/UIDayPassGainWindow.h"
#include "game/shop/passes/UIDayPassWindow.h"
#include "game/shop/passes/UIDirectDayPassWindow.h"
#include "game/shop/passes/UIUniversalDPAlertWindow.h"
#include "game/shop/pay/UICheckInfullWaitWindow.h"
#include "game/shop/shops/UIPurchaseTicketWindow.h"
#include "game/shop/shops/UIRShopExchangeWindow.h"
#include "game/shop/shops/UIRShopGiftWindow.h"
#include "game/shop/shops/UIRShopPropWindow.h"
#include "game/shop/vip/UINewBuyVipGuildWindow.h"
#include "game/shop/vip/UINewVipPassWindow.h"
#include "game/shop/vip/UIVideoVIPWindow.h"
#include "game/shop/vip/UIVipExperienceWindow.h"
#include "game/shop/vip/UIVipPassRewardWindow.h"
#include "game/ui/UI.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

/// Diamonds in the first bank, which holds sixty when full.
constexpr int BankCharge = 35;

void ShowShop(Driver&) {
    UI::Get()->GetWindow<UIShopWindow>()->ShowWindow({}, EVipSourceType::Lobby);
}

/// Two coupons of the player's, one of them for a day.
void ShowCoupons(Driver&) {
    constexpr int Coupon = 201, Hours = 24;
    // The third number is the coupon's life in hours: the first coupon comes without one, the
    // second runs out after 24.
    PropData().AddProp(List<int>{Coupon, 1});
    PropData().AddProp(List<int>{Coupon, 1, Hours});
    UI::Get()->GetWindow<UICoponWindow>()->ShowWindow(999, {});
}

void ShowRShop(Driver&) {
    UI::Get()->GetWindow<UIRShopWindow>()->ShowWindow(EShopShort::DIAMOND, {}, EVipSourceType::Lobby);
}

/// The second row of the R-coin shop, with R coins for two of it.
// A player whom the general gifts reach: the strip of their banners above the rows.
void ShowRShopOffers(Driver&) {
    // Country and layer come before ParseGift, and ParseGift before the shop, so that the gifts
    // are worked out for this player and are there when the shop opens.
    UserData().m_RegCountry = "US";
    UserData().m_UserLayer = "A1";
    LogicMgr::Get()->m_GeneralGiftLogic->ParseGift({});
    UI::Get()->GetWindow<UIRShopWindow>()->ShowWindow(EShopShort::DIAMOND, {}, EVipSourceType::Lobby);
}

void ShowRShopProp(Driver&) {
    UserData().SetRMoney(700);
    const auto shop = UI::Get()->GetWindow<UIRShopWindow>();
    shop->ShowWindow(EShopShort::DIAMOND, {}, EVipSourceType::Lobby);
    // The rows are taken from the shop's own nodes, so the shop has to be shown first; index 1 is
    // the second row, which needs a shop of at least two.
    const auto rows = shop->GetNode()->GetAllInChildren<UIRShopItem_New>();
    UI::Get()->GetWindow<UIRShopPropWindow>()->ShowWindow(rows[1], rows[1]->m_config);
}

/// The first pack row, with R coins for it.
void ShowRShopGift(Driver&) {
    UserData().SetRMoney(900);
    const auto shop = UI::Get()->GetWindow<UIRShopWindow>();
    shop->ShowWindow(EShopShort::DIAMOND, {}, EVipSourceType::Lobby);
    // A pack is a row whose showType is 2. The return ends the search at the first one; where no
    // row matches, the shop itself stays on screen.
    for (const auto& row : shop->GetNode()->GetAllInChildren<UIRShopItem_New>())
        if (row->m_config->showType == 2)
            return UI::Get()->GetWindow<UIRShopGiftWindow>()->ShowWindow(row, row->m_config);
}

/// The large pack, with the note of its third prop held open.
void ShowRShopGiftNote(Driver&) {
    UserData().SetRMoney(900);
    const auto shop = UI::Get()->GetWindow<UIRShopWindow>();
    shop->ShowWindow(EShopShort::DIAMOND, {}, EVipSourceType::Lobby);
    const auto window = UI::Get()->GetWindow<UIRShopGiftWindow>();
    for (const auto& row : shop->GetNode()->GetAllInChildren<UIRShopItem_New>())
        if (row->m_config->showType == 2 && row->m_config->itemId == 7) window->ShowWindow(row, row->m_config);
    const auto slots = window->GetNode()->GetAllInChildren<UIRShopGiftItem>();
    // Rebuilding now, not in a later frame, gives the slots their places before one is pressed.
    Layout::RebuildNow(window->GetNode());
    // A press with no release keeps the note open. Index 2 exists only from three slots on, so a
    // pack of two is shown without a note.
    if (slots.Count() > 2) slots[2]->OnPointerDown({});
}

void ShowVip(Driver&) {
    LogicMgr::Get()->m_ShopLogic->ShowBuyVipWindow(1, {}, true, EVipSourceType::Shop);
}

/// The special form, which the layer "A2" gets.
void ShowVipGuide(Driver&) {
    // This is the field ShowRShopOffers sets to "A1", so it is written here before the window is
    // shown.
    UserData().m_UserLayer = "A2";
    UI::Get()->GetWindow<UINewBuyVipGuildWindow>()->ShowWindow({});
}

void ShowVipTrial(Driver&) {
    UI::Get()->GetWindow<UIVipExperienceWindow>()->ShowWindow();
}

/// A VIP with twelve days left.
void ShowVipDaily(Driver&) {
    constexpr int Days = 12;
    // The field holds the moment the VIP ends, in server time, not a number of days.
    UserData().m_iMonthCardOver = UtilTime::GetServerTime() + Days * UtilTime::DAY_SECOND;
    UI::Get()->GetWindow<UIVipPassRewardWindow>()->ShowWindow();
}

void ShowVideoVip(Driver&) {
    UI::Get()->GetWindow<UIVideoVIPWindow>()->SetProperty({});
}

/// The player's own card; without one, its offer.
void ShowDiamondCard(Driver&) {
    UI::Get()->GetWindow<UINewDiamondCardWindow>()->ShowWindow();
}

void ShowOldDiamondCard(Driver&) {
    constexpr int Days = 5;
    UserData().m_iMonthDiamondCardOver = UtilTime::GetServerTime() + Days * UtilTime::DAY_SECOND;
    UI::Get()->GetWindow<UIDiamondCardWindow>()->ShowWindow({});
}

/// The player's own bank; an empty one is filled part way, as paid choices leave it.
void ShowBank(Driver&) {
    DataCenterUser& user = UserData();
    // A player may have no bank at all, so one is made before its charge is read. A charge of 0
    // becomes 35, while one of 12 stays 12, so a bank the player has begun to fill is not
    // overwritten.
    if (!user.m_DataDiamondBank) user.m_DataDiamondBank = MakeShared<DataDiamondBank>();
    if (user.m_DataDiamondBank->m_iCharge == 0) user.m_DataDiamondBank->m_iCharge = BankCharge;
    UI::Get()->GetWindow<UIDiamondBankWindow>()->ShowWindow(EDiamondBankOpenType::Activity, EGiftSourceType::Banner);
}

void ShowBankAlert(Driver&) {
    UI::Get()->GetWindow<UIDiamondBankAlertWindow>()->ShowWindow("^text_tips_title", "^text_diamond_not_full", {}, {});
}

void ShowBankReward(Driver&) {
    UI::Get()->GetWindow<UIDiamondBankRewardWindow>()->ShowWindow("1,60", 0);
}

/// The first finished book of the library, with the golden pass for sale today.
void ShowDayPass(Driver&) {
    UserData().m_iUniversalResetType = 1;
    // Books that already have a day pass are skipped, since the window is there to sell one. With
    // no match the function ends and shows nothing.
    for (const auto& [id, book] : BookData().m_dicOfficialBookList)
        if (book->isFinishEn() && !book->HasDayPass())
            return UI::Get()->GetWindow<UIDayPassWindow>()->ShowWindow(book, {});
}

/// An offer of the first finished book's pass, with four hours left.
void ShowDirectDayPass(Driver&) {
    constexpr int Hours = 4;
    // Takes the first finished book even when it has a day pass, unlike ShowDayPass. The window
    // gets the moment the offer ends, not the time left.
    for (const auto& [id, book] : BookData().m_dicOfficialBookList)
        if (book->isFinishEn())
            return UI::Get()->GetWindow<UIDirectDayPassWindow>()->ShowWindow(
                book->m_iBigBookId, UtilTime::GetServerTime() + Hours * UtilTime::HOUR_SECOND, {}, {});
}

/// The first finished book, sold by the chapter at 10, 12 and 15 diamonds, worth 14, 16 and 20.
void ShowChapterBuyOut(Driver&) {
    for (const auto& [id, book] : BookData().m_dicOfficialBookList)
        if (book->isFinishEn()) {
            // The three lists run side by side, one place for a chapter: the first sells at 10
            // against 14, with a count of 2. They are written to the library's own book, and the
            // return below stops the loop so that no other book changes.
            book->m_BuyoutPrice = {10, 12, 15};
            book->m_SourcePrice = {14, 16, 20};
            book->m_CostChoiceCount = {2, 3, 1};
            return UI::Get()->GetWindow<UIChapterBuyOutWindow>()->ShowWindow(book, nullptr, "gallery");
        }
}

/// The first finished book, as a new player's free pass.
void ShowDayPassGain(Driver&) {
    for (const auto& [id, book] : BookData().m_dicOfficialBookList)
        if (book->isFinishEn()) return UI::Get()->GetWindow<UIDayPassGainWindow>()->ShowWindow(book, {});
}

/// The first finished book sold whole for 26 diamonds, worth 50.
void ShowWholeBookDetail(Driver&) {
    for (const auto& [id, book] : BookData().m_dicOfficialBookList)
        if (book->isFinishEn()) {
            book->m_BuyoutPrice = {10, 12, 15};
            // These add up to the worth of the whole book: 14 + 16 + 20 = 50.
            book->m_SourcePrice = {14, 16, 20};
            book->m_CostChoiceCount = {2, 3, 1};
            return UI::Get()->GetWindow<UIWholeBookBuyOutDetailWindow>()->ShowWindow(book);
        }
}

/// The list of a week's sale of whole stories: every story finished in English, at 26 diamonds for 50.
void ShowWholeBookList(Driver&) {
    const int now = UtilTime::GetServerTime();
    // The sale has to be running when the window opens: it began a minute ago, ends in six days
    // and is hidden a day later.
    DataCenter::Get()->m_dataCenterActivity->LoginInit("gallery-buyout",
                                                       {{.actiId = 220,
                                                         .actiType = int(ECustomActivity::BUYOUT_BOOK),
                                                         .showTime = now - 60,
                                                         .startTime = now - 60,
                                                         .endTime = now + 6 * UtilTime::DAY_SECOND,
                                                         .hideTime = now + 7 * UtilTime::DAY_SECOND}},
                                                       {}, {});
    List<BuyOutConfigInfo> books;
    // There is no return in this loop, as the list wants every finished book, not just the first.
    // The record takes its prices as text: the same chapter numbers as in ShowWholeBookDetail,
    // with a second part after the #.
    for (const auto& [id, book] : BookData().m_dicOfficialBookList)
        if (book->isFinishEn())
            books.push_back({.bookId = id, .buyoutPrice = "10,12,15#1,50", .sourcePrice = "14,16,20"});
    // ShowWindow is given no books, so the logic has to hold the list before the window opens; an
    // empty list is handed over all the same.
    LogicMgr::Get()->m_BuyOutLogic->ParseBuyOutBook(books);
    UI::Get()->GetWindow<UIWholeBookBuyOutWindow>()->ShowWindow();
}

void ShowUniversalAlert(Driver&) {
    UI::Get()->GetWindow<UIUniversalDPAlertWindow>()->ShowWindow({}, {});
}

void HideWaiting(Driver&) {
    UICheckInfullWaitWindow::Close();
}

// A suffix after a dash, as in UIRShopWindow-offers, gives the same window a second entry in
// another state. Entries with no function, or with nullptr, have no opener here.
const bool s_registeredShopWindows = GalleryEntry::Register({
    {"UIShopWindow", ShowShop, 2},
    {"UICheckInfullWaitWindow", nullptr, 1, HideWaiting},
    {"UIPurchaseTicketWindow"},
    {"UICoponWindow", ShowCoupons, 2},
    {"UIRShopWindow", ShowRShop, 2},
    {"UIRShopWindow-offers", ShowRShopOffers, 2},
    {"UIRShopPropWindow", ShowRShopProp, 2},
    {"UIRShopExchangeWindow"},
    {"UIRShopGiftWindow", ShowRShopGift, 2},
    {"UIRShopGiftWindow-note", ShowRShopGiftNote, 2},
    {"UINewVipPassWindow", ShowVip, 2},
    {"UINewBuyVipGuildWindow", ShowVipGuide, 2},
    {"UIVipExperienceWindow", ShowVipTrial, 2},
    {"UIVipPassRewardWindow", ShowVipDaily, 2},
    {"UIVideoVIPWindow", ShowVideoVip, 2},
    {"UINewDiamondCardWindow", ShowDiamondCard, 2},
    {"UIDiamondCardWindow", ShowOldDiamondCard, 2},
    {"UIDiamondBankWindow", ShowBank, 2},
    {"UIDiamondBankAlertWindow", ShowBankAlert, 2},
    {"UIDiamondBankRewardWindow", ShowBankReward, 2},
    {"UIDayPassWindow", ShowDayPass, 2},
    {"UIUniversalDPAlertWindow", ShowUniversalAlert, 2},
    {"UIDirectDayPassWindow", ShowDirectDayPass, 2},
    {"UIChapterBuyOutWindow", ShowChapterBuyOut, 2},
    {"UIDayPassGainWindow", ShowDayPassGain, 2},
    {"UIWholeBookBuyOutDetailWindow", ShowWholeBookDetail, 2},
    {"UIWholeBookBuyOutWindow", ShowWholeBookList, 2},
});

} // namespace
} // namespace Zandrel::Drive
