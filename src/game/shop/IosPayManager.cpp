/*
 * Turns the text messages of an iOS host's store bridge into steps of the shared purchase flow. A
 * receipt message is matched to a top-up or a gift and sent to the service; the reply either
 * starts PayManager's polling of the order or ends the purchase. The wait window and the paying
 * flag belong to PayManager's flow, so a failed, cancelled or ended message has to release both.
 * Restored subscriptions take their own way and only update the player's VIP fields.
 */
#include "game/shop/IosPayManager.h"

#include "game/config/Config.h"
#include "game/config/shop/ConfigGift.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/shop/PaymentRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/PayManager.h"
#include "game/shop/pay/UICheckInfullWaitWindow.h"
#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {
namespace {

// The service's code for an order that is already closed; OnDeduction then closes the order on the
// host's side too.
constexpr int OrderClosed = 126;
// A restore message must split into exactly its name and the receipt.
constexpr int RestoreFields = 2;

void HandleSubmitAppleReceipt(const SubmitAppleReceiptResDef& res, const SubmitAppleReceiptReqDef& req) {
    IosPayManager::OnDeduction(res, req);
}
REPLY_HANDLER(HANDLE_IOS_SUBMIT_RECEIPT, HandleSubmitAppleReceipt)

void HandleRecoverSubscriptionRes(const RecoverSubscriptionResDef& res) {
    IosPayManager::OnRecoverSubscription(res);
}
REPLY_HANDLER(APPLE_RECOVER_SUBSCRIPTION, HandleRecoverSubscriptionRes)

/// The alert of each result code of a purchase's end; none for the others.
const char* PayEndText(int code) {
    // Codes that share a text fall through on purpose. A code without a case, such as 0 or 2,
    // gives null, and HandlePayEnd then shows no alert.
    switch (code) {
        case 1: return "InApp purchase was closed!";
        case 3: return "This item not exist!";
        case 4:
        case 5: return "Your purchase was failed!";
        case 6: return "This item have purchased!";
        case 7:
        case 8:
        case 9: return "Item info error!";
        default: return nullptr;
    }
}

} // namespace

void IosPayManager::AddTransactionObserver() {}

void IosPayManager::QueryOrder() {}

void IosPayManager::InitIosPay(int userId) {}

void IosPayManager::IosPay(const std::string& productId, const std::string& order) {}

// PayManager also calls this for each settled order without asking for the platform, so a body
// placed here would run after Android purchases as well.
void IosPayManager::IosClosePayOrder(const std::string& order) {}

// Only the message's name goes into the log: receipts stay out of it.
void IosPayManager::HandlePayMsg(const std::string& message) {
    // Fields are parted by '#', so "notifyPayEnd#4" gives the name and the code 4. Messages
    // without fields are compared whole below, the others by their prefix.
    const List<std::string> fields = Strings::Split(message, '#');
    Log::Info("PayManager ios message " + fields.front());
    if (message == "notifyPayStart") return UICheckInfullWaitWindow::Open();
    if (message.starts_with("notifyPayEnd")) return HandlePayEnd(fields);
    if (message.starts_with("receipt")) return HandleReceipt(fields);
    if (message.starts_with("restore")) {
        Log::Error("PayManager apple restore");
        // A restore message without its receipt is logged and otherwise ignored.
        if (fields.Count() == RestoreFields) RecoverSubscription(fields[1]);
        return;
    }
    if (message == "no_order") return;
    if (message.starts_with("PayFail")) {
        EndWithoutResult();
        return Log::Error("apple支付失败");
    }
    if (message == "PayCancel") {
        EndWithoutResult();
        return Log::Error("apple支付取消");
    }
    if (message.starts_with("CloseOrder")) return Log::Error("apple CloseOrder " + fields.front());
    if (message.starts_with("Pending")) return Log::Error("apple Pending " + fields.front());
}

// Frees the purchase flow: while s_bPaying stays set, StartPay refuses every new purchase.
void IosPayManager::EndWithoutResult() {
    UICheckInfullWaitWindow::Close();
    PayManager::s_bPaying = false;
}

void IosPayManager::HandlePayEnd(const List<std::string>& fields) {
    EndWithoutResult();
    // A missing or unreadable code counts as 0, which has no alert, so the purchase still ends
    // quietly.
    const int code = fields.HasIndex(1) ? Numbers::ParseInt(fields[1]).value_or(0) : 0;
    if (code == 5) Log::Error("弹交易失败");
    if (const char* text = PayEndText(code)) Dialogs::AlertTitled("^text_tips_title", text);
}

void IosPayManager::HandleReceipt(const List<std::string>& fields) {
    // A field that the message lacks reads as an empty string, so a short message ends at the
    // checks below instead of indexing out of range.
    const auto field = [&](int index) { return fields.HasIndex(index) ? fields[index] : std::string(); };
    const std::string order = field(1), productId = field(2), receipt = field(3);
    const bool renewal = field(4) == "true";
    // A receipt accepted during polling would lead to StartQuery, which replaces the order number
    // and the counter of the order being polled.
    if (PayManager::s_bPayQuery) return Log::Info("在轮询中禁止提交收据");
    const Config& config = *Config::Get();
    const auto infull = config.infull_config->GetInfullConfigByIosId(productId);
    const auto gift = productId.empty() ? nullptr : config.gift_config->GetGiftConfigByIosId(productId);
    if (!infull && !gift) return Log::Error("PayManager ios支付 计费点信息为空" + productId);
    if (receipt.empty()) return Log::Error("PayManager receipt is null");
    Log::Info("PayManager 准备向大厅提交收据");
    // A top-up wins when both tables know the product. Only a top-up can be a subscription or a
    // renewal, so a gift sends false for both.
    if (infull)
        HttpMsgReq::SendSubmitAppleReceipt(order, receipt, infull->IsSubscription(), renewal, infull->payId);
    else
        HttpMsgReq::SendSubmitAppleReceipt(order, receipt, false, false, gift->giftId);
}

void IosPayManager::OnDeduction(const SubmitAppleReceiptResDef& res, const SubmitAppleReceiptReqDef& req) {
    // Success only means that the receipt was taken; the grant waits until polling finds the order
    // paid.
    if (res.code == HttpResultCode::SUCCESS) return PayManager::StartQuery(res.centerOrderNo, req.continueSubscription);
    Log::Error(Format("PayManager 提交apple收据失败code={}", res.code));
    EndWithoutResult();
    if (res.code == OrderClosed) IosClosePayOrder(req.centerOrderNo);
}

void IosPayManager::RecoverSubscription(const std::string& receipt) {
    SendAgainWhenLost(HttpMsgReq::SendRecoverSubscription(receipt), HttpMsgId::APPLE_RECOVER_SUBSCRIPTION);
}

void IosPayManager::OnRecoverSubscription(const RecoverSubscriptionResDef& res) {
    // Any other code leaves the VIP fields as they were.
    if (res.code != HttpResultCode::SUCCESS) return Log::Info(Format("PayManager iOS恢复订阅失败code={}", res.code));
    DataCenterUser& user = UserData();
    // PayManager writes the same three fields after a purchase, and TryContinueSubscription reads
    // the first two to decide whether to ask the store again.
    user.m_iMonthCardOver = res.vipEndTime;
    user.m_iVipIapId = res.vipIapId;
    user.m_iMonthCardAwardDate = res.MonthCardAwardDate;
}

} // namespace Zandrel
