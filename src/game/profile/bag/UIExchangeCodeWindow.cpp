/*
 * Takes a redeem code from the input box, sends it and shows the rewards of an accepted one. The
 * request carries no callback of this window: the handler registered for EXCHANGE_CODE finds the
 * window through UI and passes it the award string, which goes on to the shared congratulations
 * window. The two page buttons stand apart from this and open addresses read from the world
 * parameters.
 */
#include "game/profile/bag/UIExchangeCodeWindow.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Input.h"
#include "engine/gfx/InputQueue.h"
#include "game/config/WorldParam.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/shop/CurrencyRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

void HandleExchangeCodeRes(const ExchangeCodeResDef& res) {
    // A refused code ends here without touching the window, so the typed text stays in the box.
    if (res.code != HttpResultCode::SUCCESS || !UI::Get()) return;
    if (const auto window = UI::Get()->FindWindow<UIExchangeCodeWindow>())
        window->ExchangeCodeRes(res.awardStr, res._pt);
}
REPLY_HANDLER(EXCHANGE_CODE, HandleExchangeCodeRes)

void OpenPage(std::string_view param) {
    // The empty default stands for a parameter that is not set, and the tap then does nothing.
    const std::string address = WorldParam(param, std::string());
    if (!address.empty()) UtilUI::OpenURL(address);
}

} // namespace

REGISTER_COMPONENT(UIExchangeCodeWindow)

void UIExchangeCodeWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnPaste->onClick.Add(this, &UIExchangeCodeWindow::OnClickPaste);
    btnRedeem->onClick.Add(this, &UIExchangeCodeWindow::OnClickRedeem);
    btnCancel->onClick.Add(this, &UIExchangeCodeWindow::OnClickCancel);
    btnFb->onClick.Add(this, &UIExchangeCodeWindow::OnClickFb);
    btnIns->onClick.Add(this, &UIExchangeCodeWindow::OnClickIns);
}

void UIExchangeCodeWindow::Show() {
    UIPopupWindow::Show();
    // Clears the code left from the last showing, as the same input box is used again.
    inputCode->SetText("");
}

void UIExchangeCodeWindow::OnClickPaste() {
    inputCode->SetText(InputQueue::Clipboard());
}

void UIExchangeCodeWindow::OnClickRedeem() {
    // As typed: the service trims it and decides. Redeemed before an answer lost on the way back, it goes once more
    // for the service's first answer.
    if (!inputCode->Text().empty())
        SendAgainWhenLost(HttpMsgReq::SendExchangeCodeReq(inputCode->Text()), HttpMsgId::EXCHANGE_CODE);
}

void UIExchangeCodeWindow::OnClickCancel() {
    Hide();
}

void UIExchangeCodeWindow::OnClickFb() {
    OpenPage("facebook_page");
}

void UIExchangeCodeWindow::OnClickIns() {
    OpenPage("instagram_page");
}

void UIExchangeCodeWindow::ExchangeCodeRes(const std::string& awardStr, int propTime) {
    UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(awardStr, propTime);
}

} // namespace Zandrel
