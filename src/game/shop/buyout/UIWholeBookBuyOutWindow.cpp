/*
 * Runs the whole-book sale: a list of stories with a countdown, and a detail window that buys one
 * of them. The list builds its items at the first opening and refreshes them at later ones; a
 * click on an unbought item opens the detail window with that story. Buying checks ownership, then
 * the balance, then sends the request, and the detail window closes when HandleBuyOutWholeBook is
 * called. Whether a story is bought is asked of the buy-out logic each time and not stored in the
 * items. The list closes itself once the activity has no time left.
 */
#include "game/shop/buyout/UIWholeBookBuyOutWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/activities/EPopUpType.h"
#include "game/activities/popups/LobbyPopupLogic.h"
#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/covers/EBookResUrlType.h"
#include "game/lobby/covers/UIBookIcon.h"
#include "game/lobby/details/UILobbyBookDetailsWindow.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/UIBuyOutLogic.h"
#include "game/shop/UIShopWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr int CoverPriority = 255;
constexpr float CloseIntoButtonSeconds = 0.5f;
// The frame of a bought story is 8 units larger each way than the plain one, so sprite and size
// have to change together.
const Vec2 UnlockFrameSize{292, 381}, FrameSize{284, 373};

UIBuyOutLogic& Logic() {
    return *LogicMgr::Get()->m_BuyOutLogic;
}

void ShowCover(const Ref<UIBookIcon>& icon, const DataOfficialBook& book) {
    icon->SetPropertyCurLanguage(book.m_sGlobalName, EBookResUrlType::thumbCover, {}, CoverPriority);
}

// Opens the shop with a callback that asks for the diamond popup. This is a free function with no
// object to tie the callback to, hence Owner::None.
void OpenShop() {
    if (const auto shop = UI::Get()->GetWindow<UIShopWindow>())
        shop->ShowWindow({Owner::None(), [] { LogicMgr::Get()->m_LobbyPopupLogic->CheckPopUp(EPopUpType::Diamond); }},
                         EVipSourceType::Normal);
}

} // namespace

REGISTER_COMPONENT(UIWholeBookBuyOutItem)
REGISTER_COMPONENT(UIWholeBookBuyOutWindow)
REGISTER_COMPONENT(UIWholeBookBuyOutDetailWindow)

// The list

void UIWholeBookBuyOutItem::OnCreated() {
    btnItem->onClick.Add(this, &UIWholeBookBuyOutItem::OnClick);
}

// The book must not be null: it is dereferenced at once for the cover and the price. Both are set
// here alone; Refresh later changes just the parts that depend on ownership.
void UIWholeBookBuyOutItem::Init(Shared<DataOfficialBook> book) {
    m_bookInfo = std::move(book);
    ShowCover(bookCover, *m_bookInfo);
    txtCost->SetLiteralText(Concat(m_bookInfo->GetWholeBookConfig(EBuyoutConfigType::CurrentPrice)));
    Refresh();
}

// The lock and cost panels are shown exactly when the unlocked panel is hidden, so an item is
// never drawn as both for sale and bought.
void UIWholeBookBuyOutItem::Refresh() {
    if (!m_bookInfo) return;
    const bool bought = Logic().IsBookBought(m_bookInfo);
    imgLock->SetActive(!bought);
    panelCost->SetActive(!bought);
    panelUnlock->SetActive(bought);
    coverFrame->SetSprite(
        UIAtlasMgr::Get()->GetSpriteByName(std::string(bought ? UNLOCKFRAME : UNUNLOCKFRAME), EAtlasType::NineGrid));
    coverFrame->OwnNode().SetSizeDelta(bought ? UnlockFrameSize : FrameSize);
}

void UIWholeBookBuyOutItem::OnClick() {
    if (!m_bookInfo) return;
    const bool bought = Logic().IsBookBought(m_bookInfo);
    // Reported before the check for a bought story, so clicks on bought ones are counted too, with
    // unlock_type 1 instead of 0.
    TATools::SendBtnClick(Concat("whole_book_", m_bookInfo->m_iId), {{"unlock_type", bought ? 1 : 0}});
    if (bought) return Log::Info("已经购买");
    UI::Get()->GetWindow<UIWholeBookBuyOutDetailWindow>()->ShowWindow(m_bookInfo);
}

void UIWholeBookBuyOutWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    // The template stays hidden in the window and serves just as the source for Clone.
    prefUIWholeBookBuyOutItem->SetActive(false);
}

void UIWholeBookBuyOutWindow::ShowWindow() {
    // Close may have moved the window onto the story page's button, shrunk it to scale 0 and
    // switched the mask off. All three are put back here, or a second opening would show nothing.
    OwnNode().SetLocalPosition({});
    OwnNode().SetLocalScale(1);
    imgMask->SetActive(true);
    ISavedPrefs::SetInt("ActivityBuyOutWholeBook", UtilTime::GetServerTime(), true);
    // Gives the old value while clearing the flag, so Build runs at the first opening and the list
    // is not filled twice.
    if (std::exchange(m_bFirstInit, false)) Build();
    // Ends the countdown of an earlier opening, so that two routines never tick for the same
    // window.
    m_countdown.Stop();
    RefreshShow();
    Show();
    // Every second from the opening on, the first at the opening itself, so that the clock never shows without its
    // time; a sale that has ended closes the list at once.
    if (!RefreshTime()) return;
    // The window is passed as a parameter and not captured: a coroutine copies its parameters into
    // its own frame, while captures live in the lambda object, which is gone after this statement.
    m_countdown = StartRoutine([](UIWholeBookBuyOutWindow* self) -> Routine {
        for (;;) {
            co_await Seconds(1);
            self->RefreshTime();
        }
    }(this));
}

void UIWholeBookBuyOutWindow::Build() {
    for (const int bookId : BookData().m_listActivityBuyOutBooks) {
        const auto book = BookData().GetBookDataById(bookId, true);
        // Stories that cannot be found, or that the logic does not offer whole, are left out; if
        // none remain, RefreshShow shows the empty text.
        if (!book || !Logic().IsWholeBookBuyOutEnable(book)) continue;
        const Ref<Node> node = prefUIWholeBookBuyOutItem->Clone(bookPanel);
        // The template was switched off in OnCreated, so its copy has to be switched on.
        node->SetActive(true);
        const auto item = node->Get<UIWholeBookBuyOutItem>();
        item->Init(book);
        m_listItems.push_back(item);
    }
}

void UIWholeBookBuyOutWindow::RefreshShow() {
    txtEmpty->OwnNode().SetActive(m_listItems.empty());
    for (const Ref<UIWholeBookBuyOutItem>& item : m_listItems)
        if (item) item->Refresh();
}

bool UIWholeBookBuyOutWindow::RefreshTime() {
    const auto activity = Logic().GetValid();
    // No valid activity counts as an end time of 0, which takes the same path as a sale that is
    // over. The end itself is already too late: with an end of 1000, second 999 still shows the
    // time left and second 1000 closes.
    const int end = activity ? activity->endTime : 0;
    if (UtilTime::GetServerTime() < end) {
        txtLeftTime->SetLiteralText(UtilString::GetRemainTimeStr(end, 1, EMulTextType::FirstUpper));
        return true;
    }
    // Stopped before closing, since the window may stay visible for another half second while it
    // shrinks, and a further tick would start the closing again.
    m_countdown.Stop();
    Close();
    return false;
}

void UIWholeBookBuyOutWindow::OnClickClose() {
    Close();
}

// Into the story page's buy-out button when that shows, else at once.
void UIWholeBookBuyOutWindow::Close() {
    const auto details = UI::Get()->FindVisibleWindow<UILobbyBookDetailsWindow>();
    const Ref<Node> button = details ? details->GetNode()->FindDescendant("btnBuyOut") : Ref<Node>();
    // Without the story page, or with its button missing or inactive, there is nothing to shrink
    // into and the window hides at once.
    if (!button || !button->IsActive()) return Hide();
    imgMask->SetActive(false);
    // Move and shrink last equally long, so the window reaches the button just as it vanishes.
    // Hide waits for the end of the shrink, as hiding earlier would cut the animation off.
    Tweens::WorldMove(GetNode(), button->Position(), CloseIntoButtonSeconds);
    Tweens::Scale(GetNode(), 0, CloseIntoButtonSeconds).OnComplete({this, [this] { Hide(); }});
}

// The detail

void UIWholeBookBuyOutDetailWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnBuy->onClick.Add(this, &UIWholeBookBuyOutDetailWindow::OnClickBuy);
    btnDiamond->onClick.Add(this, &UIWholeBookBuyOutDetailWindow::OnClickDiamond);
}

void UIWholeBookBuyOutDetailWindow::ShowWindow(Shared<DataOfficialBook> book) {
    m_bookInfo = std::move(book);
    // The price is fixed at opening, so the amount shown, the balance check and the request all
    // use the same number. The book must not be null here.
    m_iCost = m_bookInfo->GetWholeBookConfig(EBuyoutConfigType::CurrentPrice);
    Refresh();
    Show();
}

// The saving is what the chapters are worth less the price: the discount, never below nothing, for a rate above the
// whole is no saving.
void UIWholeBookBuyOutDetailWindow::Refresh() {
    const DataOfficialBook& book = *m_bookInfo;
    const int origin = book.GetWholeBookConfig(EBuyoutConfigType::OriginPrice);
    txtOriginCost->SetLiteralText(Concat(origin));
    txtCurrentCost->SetLiteralText(Concat(m_iCost));
    txtSaveCost->SetLiteralText(Concat(std::max(0, origin - m_iCost)));
    ShowCover(bookCover, book);
    txtBookTitle->SetLiteralText(book.m_sName);
    RedrawBalances();
    txtRules->SetText("^text_activity_whole_buyout_rule", book.m_iChapterCount, origin,
                      book.GetWholeBookConfig(EBuyoutConfigType::PayChoice));
}

void UIWholeBookBuyOutDetailWindow::OnClickBuy() {
    TATools::SendBtnClick(Concat("buy_", m_bookInfo->m_iId));
    // Ownership is tested before the balance, so a player who already has the story is not sent to
    // the shop for diamonds.
    if (Logic().IsBookBought(m_bookInfo)) return Log::Info("当前书已解锁");
    if (UserData().GetDiamond() < m_iCost) return OpenShop();
    // Sends the price the player saw along with the story's id. The balance is not changed here
    // and the window stays open until HandleBuyOutWholeBook hides it.
    SendAgainWhenLost(HttpMsgReq::SendBuyOutWholeBook(m_bookInfo->m_iId, m_iCost), HttpMsgId::ACTIVITY_BUYOUT_PAY);
}

void UIWholeBookBuyOutDetailWindow::OnClickDiamond() {
    // Unlike OpenShop, this passes an empty callback, so no diamond popup is requested from here.
    if (const auto shop = UI::Get()->GetWindow<UIShopWindow>()) shop->ShowWindow({}, EVipSourceType::Normal);
}

void UIWholeBookBuyOutDetailWindow::RedrawBalances() {
    txtDiamond->SetLiteralText(Concat(UserData().GetDiamond()));
}

void UIWholeBookBuyOutDetailWindow::HandleBuyOutWholeBook() {
    Hide();
}

} // namespace Zandrel
