/*
 * Shows the diamond pack in two states told apart by extraDiamond: 0 means the extra is still
 * covered and the button spins, any other value means it is drawn and the button buys. The opener
 * sets m_Data and m_iEndTime. A spin sends the request and raises the mask, the reply handler
 * replaces m_Data and calls StartTween, and RefreshCost ends the wait by putting the price on the
 * button and dropping the mask.
 */
#include "game/events/anniversarygift/UIActivityAnniversaryGiftWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/ECustomActivity.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/events/LuckRecords.h"
#include "game/platform/TATools.h"
#include "game/shop/ShopLogic.h"
#include "game/widgets/rollers/RollPanel.h"

namespace Zandrel {
namespace {

// This is the same action number as the reply handler's Draw, which answers it by rolling the
// counter.
constexpr int Draw = 2;
constexpr int Bought = 1;
constexpr float GuardSeconds = 10, TickSeconds = 1;
constexpr int RemainDayLimit = 1;

} // namespace

REGISTER_COMPONENT(UIActivityAnniversaryGiftWindow)

void UIActivityAnniversaryGiftWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    buttonClaim->onClick.Add(this, &UIActivityAnniversaryGiftWindow::OnClickClaim);
}

void UIActivityAnniversaryGiftWindow::OnFirstUpdate() {
    UIPopupWindow::OnFirstUpdate();
    if (!m_countDown.IsRunning()) m_countDown = StartRoutine(CountDown());
}

// Runs once a second until the server time reaches the end. With m_iEndTime still 0 the loop would
// end at once, so the end has to be set before the first update.
Routine UIActivityAnniversaryGiftWindow::CountDown() {
    while (UtilTime::GetServerTime() < m_iEndTime) {
        textTime->SetText(UtilString::GetRemainTimeStr(m_iEndTime, RemainDayLimit, EMulTextType::FirstUpper));
        const TimeWait tick = Seconds(TickSeconds);
        co_await tick;
    }
}

std::string UIActivityAnniversaryGiftWindow::Price() const {
    const auto row = m_Data ? Config::Get()->infull_config->GetInfullConfigById(m_Data->payId) : nullptr;
    // If the pack has no shop row, the button's present text is given back, so setting it again
    // changes nothing.
    return row ? row->GetShowPrice(true) : std::string(buttonText->Text());
}

void UIActivityAnniversaryGiftWindow::ShowWindow(EGiftSourceType source) {
    m_giftSource = source;
    Show();
}

void UIActivityAnniversaryGiftWindow::Show() {
    UIPopupWindow::Show();
    textTime->SetText(UtilString::GetRemainTimeStr(m_iEndTime, RemainDayLimit, EMulTextType::FirstUpper));
    // A mask left from an unanswered spin must not cover a window that is shown again.
    imageMask->SetActive(false);
    if (!m_Data) return;
    textBaseNum->SetText("{0}", m_Data->baseDiamond);
    // With an extra of 0 the cover and the tips show and the button offers the spin. With 60 the
    // counter stands at 60 without rolling and the button shows the price.
    const bool drawn = m_Data->extraDiamond != 0;
    listFrame->GetNode()->SetActive(drawn);
    listMask->SetActive(!drawn);
    textTips->GetNode()->SetActive(!drawn);
    if (drawn) {
        listFrame->SetStartNum(m_Data->extraDiamond);
        buttonText->SetText(Price());
    } else {
        buttonText->SetText("^text_spin");
    }
    TATools::SendShowGift(m_Data->payId, m_giftSource);
    TATools::NewGiftShowWindow(ECustomActivity::ANNIVERSARY_GIFT, m_Data->payId);
}

void UIActivityAnniversaryGiftWindow::Hide() {
    UIPopupWindow::Hide();
    TATools::ClearPopupWindowSource();
}

void UIActivityAnniversaryGiftWindow::OnClickClaim() {
    if (!m_Data) return;
    // One button serves both steps, and the extra alone decides which one a press takes.
    if (m_Data->extraDiamond != 0) {
        LogicMgr::Get()->m_ShopLogic->StartPay(m_Data->payId,
                                               {this, &UIActivityAnniversaryGiftWindow::PayResultCallBack});
        TATools::NewGiftClickBuyBtn(ECustomActivity::ANNIVERSARY_GIFT, m_Data->payId);
        return;
    }
    SendAgainWhenLost(HttpMsgReq::SendAnniversaryGiftRandomReq(Draw), HttpMsgId::ANNIVERSARY_GIFT_RANDOM);
    imageMask->SetActive(true);
    // An older wait must not lift the new mask. If a spin at second 0 goes unanswered, the window
    // is shown again and the button pressed at second 8, the first guard would drop the mask at 10
    // instead of 18.
    m_guard.Stop();
    m_guard = StartRoutine(Guard());
}

Routine UIActivityAnniversaryGiftWindow::Guard() {
    const TimeWait waiting = Seconds(GuardSeconds);
    co_await waiting;
    imageMask->SetActive(false);
}

void UIActivityAnniversaryGiftWindow::StartTween() {
    if (!m_Data) return;
    listFrame->GetNode()->SetActive(true);
    listMask->SetActive(false);
    textTips->GetNode()->SetActive(false);
    // The mask stays up during the roll, and RefreshCost is passed along to take it down and show
    // the price.
    listFrame->Run(m_Data->extraDiamond, {this, &UIActivityAnniversaryGiftWindow::RefreshCost});
}

void UIActivityAnniversaryGiftWindow::RefreshCost() {
    buttonText->SetText(Price());
    // The answer has come, so the guard is no longer needed and would otherwise run on into a
    // later spin.
    m_guard.Stop();
    imageMask->SetActive(false);
}

// Only the analytics are sent here. The pack is marked as bought in AnniversaryGiftLogic::Bought.
void UIActivityAnniversaryGiftWindow::PayResultCallBack(int result) {
    if (result == Bought && m_Data) TATools::NewGiftBuySucess(ECustomActivity::ANNIVERSARY_GIFT, m_Data->payId);
}

} // namespace Zandrel
