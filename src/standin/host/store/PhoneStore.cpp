/*
 * Acts as a billing store toward the game: products come from a content file, and purchases are
 * signed records kept on disk between runs. `Purchase` leads to `Buy`, which signs the receipt,
 * holds it by product, saves, and then reports; a renewal and an approval end in `Buy` too. Held
 * purchases are listed at each connection until consumed, while the latest subscription purchase
 * is kept apart and outlives that. Whatever changes the kept state has to call `Save`, or the next
 * run will not know of it.
 */
#include "standin/host/store/PhoneStore.h"

#include "engine/assets/Assets.h"
#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "standin/host/HostSheet.h"
#include "standin/host/Phone.h"

namespace Zandrel::StandIn {
namespace {

constexpr auto Receiver = "PurchaseAndroidClient";
constexpr auto ResultSplitter = "_###_";
constexpr char FieldSplitter = '|';
/// The store's codes.
constexpr int UserCanceled = 1, ItemUnavailable = 4, ItemAlreadyOwned = 7;
constexpr int Purchased = 1;
// Written as 36 hex digits.
constexpr int TokenBytes = 18;

std::string KeptFile(std::string_view name) {
    return Files::Join(Paths::Kept(), name);
}

// Read once, on first use; an edit to the file shows only in a new process.
const Json& Products() {
    static const Json products =
        Json::Parse(Files::Read(Files::Join(Assets::ContentFolder(), "service/store/products.json")));
    return products;
}

// The pointer leads into the static product list, so it stays valid after the call. Null means
// that the store does not sell the product.
const Json* Product(std::string_view sku) {
    for (const Json& product : Products()["products"].AsArray())
        if (product["id"].AsString() == sku) return &product;
    return nullptr;
}

std::string PriceOf(const Json& product, const std::string& currency) {
    const Json* price = product["prices"].Find(currency);
    return price ? price->AsString() : product["prices"][Products()["fallback"].AsString()].AsString();
}

// A country without an entry gets the fallback currency.
std::string CurrencyOf(const Phone& phone) {
    const Json* currency = Products()["currencies"].Find(phone.Fact("countryCode"));
    return currency ? currency->AsString() : Products()["fallback"].AsString();
}

std::string RandomDigits(int count) {
    std::string digits;
    // One digit for each byte: 137 gives 7.
    for (unsigned char byte : Crypto::RandomBytes(count)) digits += char('0' + byte % 10);
    return digits;
}

/// The nine fields that the game reads from the list of held purchases.
std::string Listed(const Json& held) {
    // The order is the format, as the fields carry no names. `Connect` joins several listings with
    // the same bar, so two purchases arrive as 18 fields in a row and can be told apart only by
    // counting nine at a time.
    return Strings::Join({held["sku"].AsString(), held["packageName"].AsString(), held["payload"].AsString(),
                          held["orderId"].AsString(), Concat(held["state"].AsInt()), held["token"].AsString(),
                          held["signature"].AsString(), Concat(held["time"].AsInt64()), held["receipt"].AsString()},
                         std::string(1, FieldSplitter));
}

} // namespace

PhoneStore& PhoneStore::Get() {
    static PhoneStore store;
    return store;
}

std::string PhoneStore::PublicKeyPath() {
    return KeptFile("store.pub");
}

PhoneStore::PhoneStore() {
    const std::string keyFile = KeptFile("store.key");
    // An existing key is used again, because receipts signed earlier would not match the public
    // half of a new one.
    if (const auto key = Files::TryRead(keyFile)) {
        m_privateKey = Base64::Decode(*key);
    } else {
        const Crypto::SigningKeys keys = Crypto::NewSigningKeys();
        m_privateKey = keys.privateKey;
        Files::Write(keyFile, Base64::Encode(keys.privateKey), {.ownerOnly = true});
        Files::Write(PublicKeyPath(), Base64::Encode(keys.publicKey));
    }
    // A missing file reads as an empty object, and each entry is looked for by itself, so a first
    // run starts with nothing held and the controls at their defaults.
    const Json kept = Json::Parse(Files::TryRead(KeptFile("store.json")).value_or("{}"));
    m_held = kept.Contains("held") ? kept["held"] : Json::Object();
    m_subscribed = kept.Contains("subscribed") ? kept["subscribed"] : Json();
    // The only control that is kept; the others start from their defaults in each process.
    if (kept.Contains("renews")) controls.renews = kept["renews"].AsBool();
    m_awaiting = kept.Contains("awaiting") ? kept["awaiting"] : Json();
}

void PhoneStore::Save() const {
    // `m_lastResult` is not among these, so after a restart there is nothing to replay until the
    // next purchase.
    const Json kept = Json::Object(
        {{"held", m_held}, {"subscribed", m_subscribed}, {"renews", controls.renews}, {"awaiting", m_awaiting}});
    // Written at once: a purchase must outlive the game being killed right after it.
    Files::Write(KeptFile("store.json"), kept.Dump(), {.ownerOnly = true});
}

void PhoneStore::Send(const std::string& method, const std::string& text) {
    HostBridge::SendMessage(Receiver, method, text);
}

// Covers the receipt's exact text: parsing it and writing it out again could change a byte and
// break the match.
std::string PhoneStore::Signed(const std::string& receipt) const {
    return Base64::Encode(Crypto::Sign(receipt, m_privateKey));
}

// The game's calls

void PhoneStore::Connect(Phone& phone, const Arguments& arguments) {
    // The game hears first that the setup is done, then gets two product lists, then the purchases
    // still held.
    Send("OnBillingSetupFinished", "");
    const std::string currency = CurrencyOf(phone);
    // The arguments hold two lists of products, and each is answered with its number in front:
    // "0:" and then a line such as "sku#price#currency" for each product. Unknown products are
    // left out; a list with no known product is still sent, as its number alone.
    for (int list : {0, 1}) {
        std::string lines = Concat(list, ":");
        for (const Json& sku : arguments[list].AsArray())
            if (const Json* product = Product(sku.AsString()))
                lines += Concat("\n", sku.AsString(), "#", PriceOf(*product, currency), "#", currency);
        Send("OnProductDetailsReceive", lines);
    }
    std::vector<std::string> held;
    for (const auto& [sku, purchase] : m_held.AsObject()) held.push_back(Listed(purchase));
    Send("OnQueryPurchasedFinished", Strings::Join(held, std::string(1, FieldSplitter)));
}

void PhoneStore::QueryPurchases(Phone&, const Arguments& arguments) {
    const std::string sku = arguments[0].AsString();
    // A held product is answered with its listing and then code 7, since it has to be consumed
    // first; one not held gets an empty listing and leave to create an order.
    const Json* held = m_held.Find(sku);
    Send("OnQueryPurchasedFinished", held ? Listed(*held) : "");
    held ? Send("GoogleBillingFailed", Concat(ItemAlreadyOwned)) : Send("OnCanCreateOrder", "");
}

void PhoneStore::Purchase(Phone& phone, const Arguments& arguments, bool ask) {
    const std::string sku = arguments[0].AsString(), payload = arguments[1].AsString();
    const Json* product = Product(sku);
    // Checked before the controls, so an unknown product does not use up `awaitsApproval`.
    if (!product) return Send("GoogleBillingFailed", Concat(ItemUnavailable));
    // Stays in force until the driver sets it back to 0, unlike `awaitsApproval` below, which
    // serves one purchase.
    if (controls.failCode != 0) return Send("GoogleBillingFailed", Concat(controls.failCode));
    if (std::exchange(controls.awaitsApproval, false)) {
        // There is room for one waiting purchase; a later one takes its place. The game is told
        // nothing here.
        m_awaiting = Json::Object({{"sku", sku}, {"payload", payload}});
        return Save();
    }
    if (!ask) return Buy(sku, payload, "");
    const std::string question =
        Format("Buy {} for {}?", (*product)["title"].AsString(), PriceOf(*product, CurrencyOf(phone)));
    // Nothing is bought or saved until the answer comes; a refusal sends code 1.
    HostSheet::Ask(question, {Owner::None(), [this, sku, payload](bool bought) {
                                  bought ? Buy(sku, payload, "") : Send("GoogleBillingFailed", Concat(UserCanceled));
                              }});
}

void PhoneStore::Buy(std::string sku, std::string payload, std::string marker, bool tell) {
    // Gives an id in the form "GPA.0482-7719-3360".
    const std::string orderId = Concat("GPA.", RandomDigits(4), "-", RandomDigits(4), "-", RandomDigits(4));
    const int64_t time = Time::UnixMilliseconds();
    const std::string token = Hex::Lower(Crypto::RandomBytes(TokenBytes));
    const Json record = Json::Object({{"orderId", orderId},
                                      {"packageName", Settings::Text("androidAppId")},
                                      {"productId", sku},
                                      {"purchaseTime", time},
                                      {"purchaseState", Purchased},
                                      {"developerPayload", payload},
                                      {"purchaseToken", token}});
    // Dumped once, and this same text is signed, held and sent, so that the signature matches in
    // each place.
    const std::string receipt = record.Dump();
    std::string signature = Signed(receipt);
    // Signs the receipt with a space added, which gives a well-formed signature that does not
    // match the receipt sent. The flag is cleared, so the next purchase is signed properly.
    if (std::exchange(controls.tamper, false)) signature = Signed(receipt + " ");
    // The store's own record, under the names that `Listed` reads; the signed receipt sits inside
    // it as text.
    const Json held = Json::Object({{"sku", sku},
                                    {"packageName", Settings::Text("androidAppId")},
                                    {"payload", payload},
                                    {"orderId", orderId},
                                    {"state", Purchased},
                                    {"token", token},
                                    {"signature", signature},
                                    {"time", time},
                                    {"receipt", receipt}});
    const Json* product = Product(sku);
    // Set beside the held purchases, so consuming the product does not end the subscription.
    if (product && (*product)["subscription"].AsBool()) m_subscribed = held;
    // One purchase is held for each product; buying it again replaces the earlier one.
    m_held.AsObject().Remove(sku);
    m_held.AsObject().Set(sku, held);
    // Before the message goes out, so that the game cannot act on a purchase that the store would
    // forget.
    Save();
    // The marker is empty except for a renewal, where it carries the type that the game asked
    // with. `LastReceiptAndSignature` relies on the receipt and signature being fields 1 and 2.
    m_lastResult = Strings::Join({"0", receipt, signature, payload, sku, marker}, ResultSplitter);
    if (tell) Send("GoogleBillingResult", m_lastResult);
}

// Answers with the product whether or not it was held, and leaves `m_subscribed` alone.
void PhoneStore::Consume(const Arguments& arguments) {
    const std::string sku = arguments[0].AsString();
    m_held.AsObject().Remove(sku);
    Save();
    Send("OnConsumeFinishedCallBack", sku);
}

void PhoneStore::RecheckSubs(const Arguments& arguments) {
    const std::string sku = arguments[0].AsString(), type = arguments[1].AsString();
    // A renewal is a whole new purchase with its own order id and token; only the payload is
    // carried over from the last one. When nothing renews, the type goes back alone.
    if (controls.renews && !m_subscribed.IsNull()) return Buy(sku, m_subscribed["payload"].AsString(), type);
    Send("RecheckSubsResult", type);
}

void PhoneStore::RestoreSubs(const Arguments&) {
    // An empty text tells the game that there is no subscription to restore, which includes one
    // that no longer renews.
    if (m_subscribed.IsNull() || !controls.renews) return Send("OnRestoreTransaction", "");
    const Json both = Json::Object({{"receipt", m_subscribed["receipt"]}, {"signature", m_subscribed["signature"]}});
    Send("OnRestoreTransaction", both.Dump());
}

// The driver's controls

void PhoneStore::SetRenews(bool renews) {
    controls.renews = renews;
    Save();
}

void PhoneStore::Replay() {
    // Repeats the same order id, token and signature, so the game meets a true duplicate and not a
    // new purchase.
    if (!m_lastResult.empty()) Send("GoogleBillingResult", m_lastResult);
}

bool PhoneStore::Approve() {
    if (m_awaiting.IsNull()) return false;
    // Cleared before `Buy`, whose save then writes the purchase and the ended wait together; a
    // restart cannot find it still waiting and pay it twice.
    const Json awaiting = std::exchange(m_awaiting, Json());
    // Without `tell` the game gets no result now, but `m_lastResult` is set, so `Replay` can still
    // send it.
    Buy(awaiting["sku"].AsString(), awaiting["payload"].AsString(), "", false);
    return true;
}

List<std::string> PhoneStore::LastReceiptAndSignature() const {
    if (m_lastResult.empty()) return {};
    const List<std::string> fields = Strings::Split(m_lastResult, ResultSplitter);
    // Field 0 is the result code, so the receipt and the signature are the next two.
    return fields.Count() > 2 ? List<std::string>{fields[1], fields[2]} : List<std::string>{};
}

std::string PhoneStore::Listing() const {
    std::vector<std::string> lines;
    // The payload is included so that a held purchase can be matched with the game's order.
    for (const auto& [sku, held] : m_held.AsObject())
        lines.push_back(Concat(sku, " ", held["orderId"].AsString(), " ", held["payload"].AsString()));
    return Strings::Join(lines, "\n");
}

} // namespace Zandrel::StandIn
