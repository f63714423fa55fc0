/*
 * Shows the passes that one book can get, and buys or spends the selected one. ShowWindow stores
 * the book and works out the starting kind and how many kinds there are to rotate; Refresh then
 * redraws the window from that kind and the book's current pass. OnFrame flips the kind on a
 * countdown until a tab click stops it. The purchase button starts a payment or spends a golden
 * pass already owned, and the outcome returns through a pay callback or HanldeUseMasterDayPass,
 * which update the window and, once the book has its pass, the details window.
 */
#include "game/shop/passes/UIDayPassWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/shop/ConfigGift.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/covers/EBookResUrlType.h"
#include "game/lobby/covers/UIBookIcon.h"
#include "game/lobby/details/UILobbyBookDetailsWindow.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/shop/PassRecords.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/playerdata/props/EPropId.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/EPayItem.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/UIDayPassLogic.h"
#include "game/shop/passes/UIUniversalDPAlertWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr int CoverPriority = 255;
constexpr auto BuySprite = "beginner_guide_btn_anniu1", ActivateSprite = "beginner_guide_btn_anniu4";

UIDayPassLogic& Logic() {
    return *LogicMgr::Get()->m_DaypassLogic;
}

void RefreshDetails() {
    if (const auto details = UI::Get()->FindWindow<UILobbyBookDetailsWindow>()) details->RefreshPlayBtnUI();
}

} // namespace

REGISTER_COMPONENT(UIDayPassWindow)

void UIDayPassWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnNormalDayPass->onClick.Add(this, &UIDayPassWindow::OnClickNormalDayPass);
    btnMasterDayPass->onClick.Add(this, &UIDayPassWindow::OnClickMasterDayPass);
    purchaseBtn->onClick.Add(this, &UIDayPassWindow::OnPurcahseBtnClick);
    // One text holds all the tips, a line for each label. With three labels and two lines, the
    // third label is hidden; lines beyond the last label are not shown.
    const List<std::string> lines = Strings::Split(Text("^text_master_daypass_tip"), '\n');
    for (int i = 0; i < masterTips.Count(); ++i) {
        masterTips[i]->OwnNode().SetActive(lines.HasIndex(i));
        if (lines.HasIndex(i)) masterTips[i]->SetLiteralText(lines[i]);
    }
}

// Refresh reads the book, the kind and the count, so all three are set before it runs.
void UIDayPassWindow::ShowWindow(Shared<DataOfficialBook> book, Action<> hidden) {
    m_bookInfo = std::move(book);
    callback = std::move(hidden);
    needAutoRefresh = true;
    const bool hasPass = m_bookInfo->HasDayPass();
    const bool master = Logic().IsShowMasterDayPass();
    // The golden pass comes first when it is offered. A book with a running pass takes the normal
    // kind, whose panel goes with the time left.
    m_iDaypassType = hasPass || !master ? NormalKind : MasterKind;
    // Only a count of 2 makes OnFrame alternate and the selection marks appear: golden pass
    // offered and isFinishEn() true gives 1 + 1. A running pass gives 0, which also keeps OnFrame
    // still.
    m_iDayPassTypeCount = hasPass ? 0 : int(master) + int(m_bookInfo->isFinishEn());
    dayPassBookCover->SetPropertyCurLanguage(m_bookInfo->m_sGlobalName, EBookResUrlType::thumbCover, {}, CoverPriority);
    Refresh();
    Show();
    TATools::SendPopupWindow(PopupId);
}

void UIDayPassWindow::Refresh() {
    // A redraw restarts the countdown, so a kind that has just been switched to stays for the full
    // 3 seconds.
    m_fRefreshTime = SwitchSeconds;
    const bool hasPass = m_bookInfo->HasDayPass();
    btnNormalDayPass->OwnNode().SetActive(hasPass || m_bookInfo->isFinishEn());
    btnMasterDayPass->OwnNode().SetActive(!hasPass && Logic().IsShowMasterDayPass());
    normalTipsPanel->SetActive(m_iDaypassType == NormalKind);
    masterTipsPanel->SetActive(m_iDaypassType != NormalKind);
    purchaseBtn->OwnNode().SetActive(!hasPass);
    expireTimeInfo->SetActive(hasPass);
    // Refresh runs again on tab clicks and switches, so the earlier countdown is stopped before
    // another may start; a book without a pass is left with none.
    m_timer.Stop();
    if (hasPass) {
        // The routine waits a second before its first update, so the time is filled in here at
        // once.
        UpdateTime();
        // The window is passed as a parameter because the coroutine keeps its parameters, while
        // captures would die with the temporary lambda at the end of this statement.
        m_timer = StartRoutine([](UIDayPassWindow* self) -> Routine {
            for (;;) {
                co_await Seconds(1);
                self->UpdateTime();
            }
        }(this));
    } else {
        // The two labels differ in their outline, which their template styles set.
        const bool activate = m_iDaypassType == MasterKind && Logic().HasUniversalDayPass();
        txtActivate->OwnNode().SetActive(activate);
        txtCost->OwnNode().SetActive(!activate);
        if (!activate) txtCost->SetLiteralText(PriceText());
        imgBtn->SetSprite(
            UIAtlasMgr::Get()->GetSpriteByName(activate ? ActivateSprite : BuySprite, EAtlasType::NineGrid));
    }
    const bool marks = m_iDayPassTypeCount == 2;
    imgSelectND->SetActive(marks && m_iDaypassType == NormalKind);
    imgSelectUD->SetActive(marks && m_iDaypassType == MasterKind);
}

// The normal pass is priced from the infull table and the golden one from the gift table. A
// missing row leaves the price empty, and the sentence around it is still shown.
std::string UIDayPassWindow::PriceText() const {
    std::string price;
    if (m_iDaypassType == NormalKind) {
        if (const auto row = Config::Get()->infull_config->GetInfullConfigById(int(EPayItem::DAYPASS)))
            price = row->GetShowPrice(false);
    } else if (const auto gift = Config::Get()->gift_config->GetGiftConfigById(int(EPayItem::MasterDayPass))) {
        price = gift->GetShowPrice();
    }
    return Format(Text("^text_dp_purchase"), price);
}

void UIDayPassWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    if (m_iDayPassTypeCount <= 1 || !needAutoRefresh) return;
    m_fRefreshTime -= Time::Delta();
    if (m_fRefreshTime > 0) return;
    // Refresh also resets m_fRefreshTime; without that, the kind would flip on the very next
    // frame.
    m_iDaypassType = m_iDaypassType == NormalKind ? MasterKind : NormalKind;
    Refresh();
}

void UIDayPassWindow::OnClickNormalDayPass() {
    // The player's pick ends the rotation; it stays off until ShowWindow turns it on again.
    needAutoRefresh = false;
    m_iDaypassType = NormalKind;
    Refresh();
}

void UIDayPassWindow::OnClickMasterDayPass() {
    needAutoRefresh = false;
    m_iDaypassType = MasterKind;
    Refresh();
}

// Three outcomes: pay for a normal pass, spend an owned golden pass, or pay for a golden pass.
// Only the normal purchase puts the book's id in the order; the golden pass is tied to the book
// when it is used.
void UIDayPassWindow::OnPurcahseBtnClick() {
    ShopLogic& shop = *LogicMgr::Get()->m_ShopLogic;
    if (m_iDaypassType == NormalKind) {
        Log::Info("Purchase DayPass Id: {0}", m_bookInfo->m_sGlobalName);
        Dict<std::string, std::string> extend;
        extend.Add("dayPassBookId", Concat(m_bookInfo->m_iBigBookId));
        return shop.StartPay(int(EPayItem::DAYPASS), {this, &UIDayPassWindow::PayResultCallBack}, "", extend,
                             OwnNode().Position());
    }
    if (Logic().HasUniversalDayPass()) {
        TATools::SendBtnClick(BtnName::Universal_Day_Pass_Activate);
        // A book finished in the current language takes the pass at once. Otherwise the alert
        // window asks first, and only its confirm leads to UseMasterDayPass.
        if (m_bookInfo->IsFinishCurrentLanguage()) return UseMasterDayPass();
        return UI::Get()->GetWindow<UIUniversalDPAlertWindow>()->ShowWindow({this, &UIDayPassWindow::UseMasterDayPass},
                                                                            {});
    }
    TATools::SendBtnClick(BtnName::Universal_Day_Pass_buy);
    shop.StartPay(int(EPayItem::MasterDayPass), {this, &UIDayPassWindow::PayMasterDayPassCallBack});
}

void UIDayPassWindow::UseMasterDayPass() {
    // Looked up at the moment of use, since the alert may have stood open since the click; without
    // the prop nothing is sent.
    const auto pass = PropData().FindProp(int(EPropId::UniversalDayPass));
    if (!pass) return;
    SendAgainWhenLost(HttpMsgReq::SendUsePropReq(*pass, 1, m_bookInfo->m_iBigBookId), HttpMsgId::USE_PROP);
}

// The prop-use reply has already given the book its pass.
void UIDayPassWindow::HanldeUseMasterDayPass() {
    Hide();
    RefreshDetails();
    // The same values that ShowWindow gives a book with a pass: nothing to rotate and the normal
    // panel.
    m_iDayPassTypeCount = 0;
    m_iDaypassType = NormalKind;
    if (m_bookInfo) Refresh();
}

void UIDayPassWindow::PayResultCallBack(int result) {
    // Only 1 is a success; any other result leaves the window open as it was.
    if (result != 1) return;
    // The book gets its pass locally, running for one day from the server's time, before the
    // details window redraws its play button.
    m_bookInfo->AddDayPass(UtilTime::GetServerTime() + UtilTime::DAY_SECOND, EDayPassSource::SOURCE_BUY);
    Hide();
    RefreshDetails();
}

void UIDayPassWindow::PayMasterDayPassCallBack(int result) {
    // The window stays open: buying a golden pass does not spend it. Once the pass is owned, the
    // redraw swaps the price for the activate label, and the next click uses it.
    if (result == 1) Refresh();
}

// A pass that has run out leaves the last time shown.
void UIDayPassWindow::UpdateTime() {
    if (!m_bookInfo || !m_bookInfo->m_dayPass) return;
    const int64_t remaining = int64_t(m_bookInfo->m_dayPass->expireDate) - UtilTime::GetServerTime();
    if (remaining > 0) expireTime->SetLiteralText(UtilString::ConvertSeconds(remaining, 2));
}

void UIDayPassWindow::Hide() {
    UIPopupWindow::Hide();
    // Keeps the one-second updates from running on behind a hidden window.
    m_timer.Stop();
}

void UIDayPassWindow::HidePopup() {
    UIPopupWindow::HidePopup();
    // The callback is taken out of the field before it runs, so it runs once for a showing, and a
    // callback that opens this window again can store a new one without losing it.
    const Action<> hidden = std::exchange(callback, nullptr);
    hidden();
}

} // namespace Zandrel
