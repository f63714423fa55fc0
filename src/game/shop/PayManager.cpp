/*
 * Runs a purchase from the seller's call to its result, with its state in static fields that the
 * store's and the service's answers come back to. StartPay records the purchase and asks the store
 * what it holds; CreateOrder then gets the service's order, and OnReceiveOrder hands it to the
 * store. A receipt goes through SubmitReceipt and OnDeduction into polling, which asks until the
 * order is settled and then grants it or fails. Re-submitted receipts use the same fields and
 * polling. Endings clear s_bPaying before HandleResult, so that a seller's callback may start the
 * next purchase.
 */
#include "game/shop/PayManager.h"

#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/NetPrompts.h"
#include "game/net/records/shop/PaymentRecords.h"
#include "game/net/replies/CentralCodes.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/platform/LoginLogic.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/BillingController.h"
#include "game/shop/EPayItem.h"
#include "game/shop/IosPayManager.h"
#include "game/shop/PayReOrderLogic.h"
#include "game/shop/pay/PayItem.h"
#include "game/shop/pay/UICheckInfullWaitWindow.h"
#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {
namespace {

// The order types that StartPay picks from and CreateOrder sends.
constexpr int AndroidOneOff = 51, AndroidSubscription = 54;
// Receipt answers that OnDeduction ends without an alert; other failures show their code.
constexpr int ReceiptRefused = 125, OrderClosed = 126;
// The pause before the order's state is asked for again.
constexpr float PollSeconds = 1;
constexpr int StoreFailureReportLevel = 10;
constexpr auto SystemError = "System error,code={0}";

// Code 7 gives "System error,code=7".
std::string SystemErrorText(int code) {
    return Strings::Replace(SystemError, "{0}", Concat(code));
}

// The pointer is borrowed and null while there is no controller, so callers test it on each use.
BillingController* Billing() {
    const auto billing = BillingController::Get();
    return billing ? billing.Get() : nullptr;
}

/// The store's product of the current item, or nothing.
void ConsumeCurrentItem() {
    // Reads s_curItemId at the time of the call, so the settled item must be stored there first.
    if (const auto billing = Billing()) billing->Consume(PayItem::ById(PayManager::s_curItemId).StoreId());
}

// Empty while there is no LogicMgr; the endings test it before they let a re-submission go on.
Ref<PayReOrderLogic> ReOrder() {
    const auto logics = LogicMgr::Get();
    return logics ? logics->m_PayReOrderLogic : Ref<PayReOrderLogic>();
}

void HandleCreateQornOrder(const CreateQornOrderResDef& res, const CreateQornOrderReqDef& req) {
    PayManager::OnReceiveOrder(res, req);
}
REPLY_HANDLER(HANDLE_CREATE_ORDER, HandleCreateQornOrder)

void HandleSubmitGPReceipt(const SubmitGPReceiptResDef& res, const SubmitGPReceiptReqDef& req, bool isReOrder) {
    PayManager::OnDeduction(res, req, isReOrder);
}
REPLY_HANDLER(HANDLE_SUBMIT_GP_RECEIPT, HandleSubmitGPReceipt)

void HandleCheckInfull(const CheckInfullResDef& res) {
    PayManager::OnCheckInfullSuccess(res);
}
REPLY_HANDLER(HANDLE_CHECK_INFULL, HandleCheckInfull)

/// Whether the reply mediator dealt with this ending, so that its handler never saw it.
bool IsCentral(int msgType, const std::optional<int>& code) {
    return code && CentralCodes::Covers(msgType, *code);
}

/// Ends the player's purchase whose order or receipt got no answer that could be read. A garbled answer is told of by
/// no one else, so the player hears of it as of a lost connection, unless an alert has told of this request's trouble
/// since it went out, as a time-out's does; a cut one's own notice follows this one's, the same. An order has taken
/// nothing yet; a paid receipt stays with the store, which gives it to the next start.
void EndUnanswered(int alertsAtSend) {
    PayManager::OnPayFailed("", "");
    // With 4 alerts at sending and 4 now, nobody has told the player and the notice shows; with 5
    // it stays away.
    if (NetPrompts::AlertsShown() == alertsAtSend) NetPrompts::ShowConnectionError();
}

} // namespace

// Starting

bool PayManager::IsSubscription(int itemId) {
    const PayItem item = PayItem::ById(itemId);
    return item.infull && item.infull->IsSubscription();
}

void PayManager::StartPay(int itemId, Action<int> callBack, const std::string& infullScene, const ExtendParame& extend,
                          Vec3 flyPos, int PropId, int expireTime, bool showFlyAnimation) {
    // The refusal comes before any field is written; otherwise the running purchase would go on
    // with another item and lose its callback.
    if (s_bPaying) return Log::Warning("正在充值中");
    s_bIsSubscription = IsSubscription(itemId);
    s_bShowFlyAniamtion = showFlyAnimation;
    s_curItemId = itemId;
    s_infullScene = infullScene;
    extendParame = extend;
    i_propId = PropId;
    s_iExpireTime = expireTime;
    s_flyStartPos = flyPos;
    // Must be set before the store is asked, since CreateOrder does nothing without it.
    s_bPaying = true;
    // A flag left over from earlier polling would make the iOS side drop this purchase's receipt.
    s_bPayQuery = false;
    s_payCallBack = std::move(callBack);
    s_bIsReOrder = false;

    i_infullType = s_bIsSubscription ? AndroidSubscription : AndroidOneOff;
    const PayItem item = PayItem::ById(itemId);
    const auto billing = Billing();
    // An unknown item or an absent store ends the purchase at once, and the callback hears 0.
    if (!item || !billing) {
        Log::Error(Format("未找到商品:{}", itemId));
        return HandleFailResult();
    }
    // No order is made yet: the store first looks for purchases it already holds, and CreateOrder
    // follows when it allows a new one.
    billing->QueryPurchases(item.StoreId(), item.IsSubscription());
}

// The order

void PayManager::CreateOrder() {
    // The store's go-ahead may come after the purchase has ended; it then makes no order.
    if (!s_bPaying) return;
    const SentRequest sent = HttpMsgReq::SendCreateQornOrderReq(s_curItemId, s_infullScene, extendParame, i_infullType,
                                                                i_propId, s_iExpireTime);
    // The alert count is taken at sending, so that EndUnanswered can tell whether one has shown
    // since. The paying flag is tested again because the purchase may have ended in the meantime.
    sent.OnFailure({Owner::None(), [alerts = NetPrompts::AlertsShown()](std::optional<int> code) {
                        if (!code && s_bPaying) EndUnanswered(alerts);
                    }});
}

void PayManager::OnReceiveOrder(const CreateQornOrderResDef& res, const CreateQornOrderReqDef& req) {
    if (res.code != HttpResultCode::SUCCESS) return OnPayFailed("^text_tips_title", "^text_order_fail");
    s_sOrderNumber = res.centerOrderNo;
    // The prop and its expiry are taken from the request that this reply answers, so they belong
    // to the order just made.
    s_iPropId = req.propId;
    s_iExpireTime = req.expireTime;
    const PayItem item = PayItem::ById(s_curItemId);
    if (const auto billing = Billing()) billing->Purchase(item.StoreId(), s_sOrderNumber);
}

void PayManager::OnStoreCallFailed(const std::string& failure) {
    Log::Error("google pay Exception:" + failure);
    HttpMsgReq::SendClientErrorReq("google pay Exception: " + failure, "", "", "", StoreFailureReportLevel);
    OnPayFailed("^text_google_update_title", "^text_google_update_content");
}

// The receipt

void PayManager::SubmitReceipt(const std::string& receipt, const std::string& signature, const std::string& order,
                               bool isSub, bool conSub, int iapId, bool isReOrder) {
    const SentRequest sent =
        HttpMsgReq::SendSubmitGPReceiptReq(receipt, signature, order, isSub, conSub, iapId, isReOrder);
    // The store keeps what it sold until it is consumed, so a lost receipt is submitted again at the next start.
    sent.OnFailure({Owner::None(), [isReOrder, renewal = isSub && conSub,
                                    alerts = NetPrompts::AlertsShown()](std::optional<int> code) {
                        // A lost renewal ends nothing, since no purchase waits for it.
                        if (renewal) return;
                        const bool central = IsCentral(HttpMsgId::HANDLE_SUBMIT_GP_RECEIPT, code);
                        // Any other code reaches OnDeduction, which ends the purchase itself;
                        // acting here as well would end it twice.
                        if (code && !central) return;
                        if (s_bPaying && !central) return EndUnanswered(alerts);
                        // With no purchase of the player's running, the result only serves to move
                        // the re-submission on to its next receipt.
                        if (isReOrder && !s_bPaying) HandleResult(0);
                    }});
}

void PayManager::OnDeduction(const SubmitGPReceiptResDef& res, const SubmitGPReceiptReqDef& req, bool isReOrder) {
    if (res.code == HttpResultCode::SUCCESS) {
        // Set before polling starts, because CancelCheck reads it to decide whether a
        // re-submission has to go on.
        s_bIsReOrder = isReOrder;
        return StartQuery(res.centerOrderNo, req.continueSubscription);
    }
    Log::Error(Format("#ERR# 接口验证谷歌支付失败  {}|{}", res.centerOrderNo, res.errorMsg));
    // The store's renewal was started by no purchase, so its failure ends none: not the player's purchase that may
    // run meanwhile, nor a step of the re-submission.
    if (req.isSubscription && req.continueSubscription) return;
    s_bIsReOrder = isReOrder;
    if (res.code == ReceiptRefused || res.code == OrderClosed) return OnPayFailed("", "");
    OnPayFailed("Tips", SystemErrorText(res.code));
}

// Polling

void PayManager::StartQuery(const std::string& order, bool conSub) {
    s_sOrderNumber = order;
    s_bContinueSubscription = conSub;
    UICheckInfullWaitWindow::Open();
    // An earlier poll may have stopped midway; from 0 this order gets its full number of asks.
    s_iCounter = 0;
    SendCheckInfullReq();
    // While this is set, the iOS side turns away further receipts.
    s_bPayQuery = true;
}

void PayManager::SendCheckInfullReq() {
    // The counter rises before the test, so with a total of 20 the asks 1 to 20 go out and the
    // 21st call falls through to the time-out alert.
    if (++s_iCounter <= s_iTotalCount) {
        const SentRequest sent = HttpMsgReq::SendCheckInfullReq(s_sOrderNumber);
        sent.OnFailure({Owner::None(), [](std::optional<int> code) {
                            if (!code) {
                                // A lost ask counts as one that found the order unpaid.
                                s_bPayQuery = false;
                                // The counter is kept: if ask 5 is lost, ask 6 follows a second
                                // later and 14 more remain after it.
                                Delay::After(PollSeconds, {Owner::None(), [] { SendCheckInfullReq(); }});
                            } else if (IsCentral(HttpMsgId::HANDLE_CHECK_INFULL, code)) {
                                // The mediator has shown its alert; the purchase ends as a failed check would.
                                s_bPayQuery = false;
                                // Cleared before HandleResult; otherwise a callback that starts
                                // another purchase would be refused.
                                s_bPaying = false;
                                UICheckInfullWaitWindow::Close();
                                HandleResult(0);
                            }
                        }});
        return;
    }
    // Back to 0 before the alert, so that TryAgain gets another full round. The paying flag is
    // left alone while the player decides, which keeps other purchases out.
    s_iCounter = 0;
    UICheckInfullWaitWindow::Close();
    Dialogs::AlertTitled("^text_tips_title", "^text_open_score_timeout", {Owner::None(), [] { TryAgain(); }},
                         {Owner::None(), [] { CancelCheck(); }});
}

void PayManager::TryAgain() {
    UICheckInfullWaitWindow::Open();
    SendCheckInfullReq();
    s_bPayQuery = true;
}

void PayManager::CancelCheck() {
    Dialogs::AlertTitled("^text_tips_title", "^text_purchase_fail");
    s_bPayQuery = false;
    s_bPaying = false;
    s_iCounter = 0;
    // A re-submission goes on with the next purchase; this one comes back at the next start.
    if (s_bIsReOrder) {
        if (const auto reOrder = ReOrder(); reOrder && reOrder->isReOrdering) reOrder->CheckReOrder();
    }
}

void PayManager::OnCheckInfullSuccess(const CheckInfullResDef& res) {
    s_bPayQuery = false;
    if (res.code != HttpResultCode::SUCCESS) {
        Log::Warning("支付轮询回应失败  " + res.errorMsg);
        UICheckInfullWaitWindow::Close();
        return OnPayFailed("^text_tips_title", SystemErrorText(res.code));
    }
    if (res.iInfullState == 0) {
        UICheckInfullWaitWindow::Open();
        // State 0 means not settled yet. The counter is not reset here, so these answers use up
        // the same 20 asks as lost ones.
        Delay::After(PollSeconds, {Owner::None(), [] { SendCheckInfullReq(); }});
        return;
    }
    s_iCounter = 0;
    // The service's item replaces the recorded one, because a re-submitted receipt can settle
    // another item than the last one started. The consuming and the subscription test below depend
    // on it.
    s_curItemId = res.itemId;
    s_bIsSubscription = IsSubscription(res.itemId);
    DataCenterUser& user = UserData();
    // The VIP fields are updated before the result is known to be a grant, so they follow the
    // service's view even when the order failed.
    user.m_iMonthCardOver = res.vipEndTime;
    user.m_iVipIapId = res.vipIapId;
    user.m_iMonthCardAwardDate = res.MonthCardAwardDate;
    UICheckInfullWaitWindow::Close();
    ConsumeCurrentItem();
    IosPayManager::IosClosePayOrder(s_sOrderNumber);
    if (res.iInfullState == 1) {
        // Cleared before the grant, so that whatever the grant sets off does not find the flow
        // busy.
        s_bPaying = false;
        return Grant(res);
    }
    Log::Warning("轮询结果 充值失败");
    if (s_bIsSubscription) return OnPayFailed("", "");
    OnPayFailed("^text_tips_title", SystemErrorText(res.code));
}

// Endings

void PayManager::OnPayFailed(const std::string& tipTit, const std::string& tipContent) {
    // Cleared even while the alert is still open, so the ended purchase blocks no new one.
    s_bPaying = false;
    if (tipContent.empty()) return HandleResult(0);
    const Action<> end{Owner::None(), [] { HandleResult(0); }};
    // Either button delivers the result. If the alert cannot be shown, no button will, so the
    // result is delivered at once.
    if (!Dialogs::AlertTitled(tipTit, tipContent, end, end)) HandleResult(0);
}

void PayManager::HandleFailResult() {
    s_bPaying = false;
    HandleResult(0);
}

void PayManager::HandleResult(int result) {
    // The callback is taken out before it is called, so it cannot be called twice, and a purchase
    // started inside it keeps the callback it stores.
    const Action<int> callback = std::exchange(s_payCallBack, nullptr);
    if (callback) callback(result);
    // Comes after the callback, so the seller hears of this purchase before the next receipt is
    // looked at.
    if (const auto reOrder = ReOrder(); reOrder && reOrder->isReOrdering) reOrder->CheckReOrder();
}

// Subscriptions

void PayManager::TryContinueSubscription(bool isLogin) {
    const auto login = LoginLogic::Get();
    if (!login || !login->m_bSubsInit) return;
    DataCenterUser& user = UserData();
    // A subscription ending at 1500 is left alone while the server time is 1500 or less, and is
    // asked about from 1501 on.
    if (user.m_iMonthCardOver >= UtilTime::GetServerTime()) return;
    const auto billing = Billing();
    if (!billing) return;
    const std::string sku = PayItem::ById(int(EPayItem::VipSubscription)).StoreId();
    // A remembered product id means that the player had a subscription, so its renewal is looked
    // for.
    if (user.m_iVipIapId != 0) {
        Log::Info("BillingManager 订阅已过期，尝试续订...");
        billing->RecheckSubs(sku, "ConSub");
        // Forgotten after one ask, so later calls do not look for the same renewal again until a
        // reply sets the id.
        user.m_iVipIapId = 0;
    } else if (isLogin) {
        // Without a remembered id the store is asked only at login, not on each call.
        Log::Info("BillingManager App启动尝试检查订阅...");
        billing->RecheckSubs(sku, "RetrySub");
    }
}

void PayManager::OnRecheckSubsResult(const std::string& type) {
    // A login check that finds nothing has nothing to tell the service; only a lapsed renewal goes
    // on.
    if (type == "RetrySub") return;
    Log::Info("订阅已退订，无有效订阅...");
    UserData().m_iVipIapId = 0;
    // Sent as a subscription and a renewal, which makes a failed or lost answer leave any running
    // purchase alone.
    SubmitReceipt("", "", "", true, true, int(EPayItem::VipSubscription), false);
}

} // namespace Zandrel
