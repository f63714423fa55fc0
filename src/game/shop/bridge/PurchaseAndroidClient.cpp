/*
 * Links the game's payment code with the phone's store. Calls go out through AN_BillingProxy;
 * answers come back as a method name and a text, which Receive sends to the matching handler. The
 * handlers split the text by position, then update local prices and the inventory of purchases, or
 * pass the result on to PayManager. A purchase runs from Purchase to GoogleBillingResult, which
 * submits the receipt, or to GoogleBillingFailed. Purchase and QueryPurchases share a flag that
 * tells a tester's fresh purchase from one found by a query.
 */
#include "game/shop/bridge/PurchaseAndroidClient.h"

#include "game/config/Config.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/LoginLogic.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/IosPayManager.h"
#include "game/shop/PayManager.h"
#include "game/shop/bridge/AN_BillingProxy.h"
#include "game/shop/pay/PayItem.h"

namespace Zandrel {
namespace {

/// The store's codes for a product already owned and for a purchase the player cancelled.
constexpr int ItemAlreadyOwned = 7;
constexpr int UserCanceled = 1;
constexpr int FailureReportLevel = 5;
constexpr auto SubscriptionDetails = "1:";
constexpr auto Renewal = "ConSub";

// Positions in the text of GoogleBillingResult. Counting starts at 1 because piece 0 is not read;
// Marker is thus 5 and ResultFields 6, the full length of the list.
enum EResultField { Receipt = 1, Signature, Payload, Sku, Marker, ResultFields };

bool IsTester() {
    return UserData().m_iIsTester == 1;
}

void SetLocalPrice(ConfigStoreProduct& row, const std::string& price, const std::string& currency) {
    row.localPrice = price;
    row.localCurrency = currency;
}

} // namespace

REGISTER_COMPONENT(PurchaseAndroidClient)

void PurchaseAndroidClient::OnCreated() {
    PersistentSingleton::OnCreated();
    // The inventory must exist before the first answer arrives, since the handlers use it without
    // a check.
    _inventory.emplace();
}

bool PurchaseAndroidClient::Receive(const std::string& method, const std::string& text) {
    using C = PurchaseAndroidClient;
    // The keys must match the names the host sends, letter case included: one of them begins with
    // a small "on". A new handler needs an entry here to be reached through this table.
    static const Dict<std::string, void (C::*)(const std::string&)> methods{
        {"OnBillingSetupFinished", &C::OnBillingSetupFinished},
        {"onBillingServiceDisconnected", &C::onBillingServiceDisconnected},
        {"OnProductDetailsReceive", &C::OnProductDetailsReceive},
        {"OnQueryPurchasedFinished", &C::OnQueryPurchasedFinished},
        {"OnCanCreateOrder", &C::OnCanCreateOrder},
        {"GoogleBillingResult", &C::GoogleBillingResult},
        {"GoogleBillingFailed", &C::GoogleBillingFailed},
        {"OnConsumeFinishedCallBack", &C::OnConsumeFinishedCallBack},
        {"RecheckSubsResult", &C::RecheckSubsResult},
        {"OnRestoreTransaction", &C::OnRestoreTransaction},
    };
    return HostBridge::Dispatch(this, methods, method, text);
}

// Calls to the store

void PurchaseAndroidClient::Connect(const List<std::string>& inApp, const List<std::string>& subscriptions,
                                    const List<std::string>& autoConsume) {
    AN_BillingProxy::Connect(inApp, subscriptions, autoConsume);
}

void PurchaseAndroidClient::Purchase(const std::string& sku, const std::string& payload) {
    // Marks the next result as a fresh purchase; QueryPurchases sets the flag back.
    // GoogleBillingResult reads it for testers alone.
    mFirstProcessDebug = true;
    AN_BillingProxy::Purchase(sku, payload,
                              {this, [](const std::string& failure) { PayManager::OnStoreCallFailed(failure); }});
}

void PurchaseAndroidClient::Consume(const std::string& sku) {
    AN_BillingProxy::Consume(sku);
}

void PurchaseAndroidClient::RecheckSubs(const std::string& sku, const std::string& type) {
    AN_BillingProxy::RecheckSubs(sku, type);
}

void PurchaseAndroidClient::RestoreSubs(const std::string& sku, const std::string& type) {
    AN_BillingProxy::RestoreSubs(sku, type);
}

void PurchaseAndroidClient::QueryPurchases(const std::string& sku, bool subscriptions) {
    mFirstProcessDebug = false;
    AN_BillingProxy::QueryPurchases(sku, subscriptions);
}

// Appends to the caller's first two lists, but replaces the third.
void PurchaseAndroidClient::GetProductList(List<std::string>& inApp, List<std::string>& subscriptions,
                                           List<std::string>& autoConsume) const {
    const Config& config = *Config::Get();
    for (const Shared<ConfigInfull>& row : config.infull_config->values())
        (row->IsSubscription() ? subscriptions : inApp).push_back(row->googlePlayItemId);
    for (const Shared<ConfigGift>& row : config.gift_config->values()) inApp.push_back(row->googlePlayId);
    // The copy is taken after both loops, so it holds the one-time products and the gifts but no
    // subscription.
    autoConsume = inApp;
}

// The host's answers

void PurchaseAndroidClient::OnBillingSetupFinished(const std::string&) {
    _isConnected = true;
}

void PurchaseAndroidClient::onBillingServiceDisconnected(const std::string&) {
    _isConnected = false;
}

void PurchaseAndroidClient::OnProductDetailsReceive(const std::string& text) {
    const List<std::string> lines = Strings::Split(text, '\n');
    const Config& config = *Config::Get();
    for (int i = 1; i < lines.Count(); ++i) {
        const List<std::string> parts = Strings::Split(lines[i], '#');
        if (parts.Count() != 3) continue;
        const std::string &sku = parts[0], &price = parts[1], &currency = parts[2];
        // The search does not stop at the first match, because several rows may carry the same
        // product id.
        for (const Shared<ConfigInfull>& row : config.infull_config->values())
            if (row->googlePlayItemId == sku || row->iosItemId == sku) {
                SetLocalPrice(*row, price, currency);
                row->ParseLocalPirce();
            }
        for (const Shared<ConfigGift>& row : config.gift_config->values())
            if (row->googlePlayId == sku || row->iosPayId == sku) SetLocalPrice(*row, price, currency);
    }
    Log::Info("OnProductDetailsReceive prices[0]=" + lines.front());
    // The header tells which kind of product the answer covers. Once subscriptions are in, the
    // login logic is marked first, then a subscription that was waiting may go on.
    if (lines.front() == SubscriptionDetails) {
        if (const auto login = LoginLogic::Get()) login->m_bSubsInit = true;
        PayManager::TryContinueSubscription(true);
    }
    // Counts every answer, whichever kind of product it was for.
    ++_isProductDetailsReceiveCount;
}

void PurchaseAndroidClient::OnQueryPurchasedFinished(const std::string& text) {
    if (text.empty()) return Log::Info("InAppPurchaseManager, no purchases avaiable");
    const List<std::string> fields = Strings::Split(text, DATA_SPLITTER);
    // A trailing group that is not whole is no purchase.
    for (int at = 0; at + PurchaseFields <= fields.Count(); at += PurchaseFields) {
        // The host's order differs from the struct's: the product comes first in a group and the
        // order number fourth. The last index read is at + 8, so PurchaseFields must be at least
        // 9. A time that cannot be read becomes 0.
        GoogleBillingTemplate purchase{.OrderId = fields[at + 3],
                                       .PackageName = fields[at + 1],
                                       .SKU = fields[at],
                                       .DeveloperPayload = fields[at + 2],
                                       .Signature = fields[at + 6],
                                       .Token = fields[at + 5],
                                       .Time = Numbers::ParseInt64(fields[at + 7]).value_or(0),
                                       .OriginalJson = fields[at + 8]};
        purchase.SetState(fields[at + 4]);
        // If a product comes twice in the text, the later group wins.
        _inventory->AddPurchase(purchase);
    }
}

void PurchaseAndroidClient::OnCanCreateOrder(const std::string&) {
    PayManager::CreateOrder();
}

void PurchaseAndroidClient::GoogleBillingResult(const std::string& text) {
    List<std::string> fields = Strings::Split(text, RESULT_SPLITTER);
    // The marker keeps whatever follows it.
    if (fields.Count() > ResultFields) {
        // With eight pieces, 5 to 7 are joined again with the splitter, which leaves six fields.
        // The copy must be made before the resize cuts them off.
        const List<std::string> rest(fields.begin() + Marker, fields.end());
        fields.resize(Marker);
        fields.push_back(Strings::Join(rest, RESULT_SPLITTER));
    }
    // A short answer is padded with empty strings, so the reads by position below stay in range.
    fields.resize(std::max<int>(fields.Count(), ResultFields));
    const std::string& order = fields[Payload];
    // Neither receipt nor signature goes into the log.
    Log::Info(Format("GoogleBillingResult: product {} order {}", fields[Sku], order));
    const PayItem item = PayItem::ByStoreId(fields[Sku]);
    // A product that no row knows ends the payment as failed, and no receipt is submitted.
    if (!item) {
        Log::Error("未找到google计费点 " + fields[Sku]);
        return PayManager::HandleFailResult();
    }
    // Gifts have no infull row, so they count neither as a subscription nor as a renewal.
    const bool isSub = item.infull && item.IsSubscription();
    const bool conSub = item.infull && fields[Marker] == Renewal;
    // For a tester's fresh purchase with the debug switch on, the receipt is held back on purpose,
    // so that the recovery of a lost order can be tried. The paying flag is cleared here because
    // SubmitReceipt is not reached.
    if (IsTester() && mFirstProcessDebug && mNotAutoOpenScoreDebug) {
        Log::Error("BillingManager 开启了新购买不自动开分 用于测试补单 centerOrderId =" + order);
        PayManager::s_bPaying = false;
        return;
    }
    PayManager::SubmitReceipt(fields[Receipt], fields[Signature], order, isSub, conSub, item.Id(), false);
}

void PurchaseAndroidClient::GoogleBillingFailed(const std::string& text) {
    Log::Info("GoogleBillingFailed responseCode = " + text);
    // Text that is no number counts as 0 and so takes the path of a general failure.
    const int code = Numbers::ParseInt(text).value_or(0);
    // A cancelled purchase ends here, without the failure message and without a report.
    if (code == UserCanceled) return PayManager::HandleFailResult();
    PayManager::OnPayFailed("Tips", "Google Billing Failed");
    // An owned product still gets the message, but it is not reported to the service as an error.
    if (code == ItemAlreadyOwned) return;
    const PayItem item = PayItem::ById(PayManager::s_curItemId);
    // The report quotes the price and product id of the infull row, so a failed gift purchase
    // sends none.
    if (!item.infull) return;
    HttpMsgReq::SendClientErrorReq("Google Billing Failed responseCode = " + text, "", "",
                                   Format("centerOrderNumber = {}, PriceUSD = {}, sku = {}", PayManager::s_sOrderNumber,
                                          item.infull->payUsd, item.infull->googlePlayItemId),
                                   FailureReportLevel);
}

void PurchaseAndroidClient::OnConsumeFinishedCallBack(const std::string& sku) {
    // The entry goes when the host confirms the consumption; Consume itself leaves the inventory
    // as it is.
    _inventory->RemovePurchase(sku);
}

void PurchaseAndroidClient::RecheckSubsResult(const std::string& type) {
    PayManager::OnRecheckSubsResult(type);
}

void PurchaseAndroidClient::OnRestoreTransaction(const std::string& receipt) {
    Log::Info("恢复订阅");
    // Restored subscriptions on Android go through the same recovery call of IosPayManager.
    IosPayManager::RecoverSubscription(receipt);
}

} // namespace Zandrel
