#include "engine/assets/Assets.h"
#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "engine/io/Settings.h"
#include "fuzz/Fuzz.h"
#include "standin/service/handlers/Handler.h"
#include "standin/service/handlers/ads/AdWatches.h"
#include "standin/service/net/Routes.h"
#include "standin/service/net/Wire.h"
#include "standin/service/support/Player.h"

using namespace Zandrel;
using namespace Zandrel::Service;

FUZZ_TARGET(ServiceForm, Player::Form(R"({"msgType":1})")) {
    Wire::ReadRequest(input);
}

FUZZ_TARGET(ServiceFrame, std::string("\0\0\0\x18", 4) +
                              Base64::Encode(Crypto::AesCbcEncrypt(R"({"msgType":2})", Settings::Text("pushKey"),
                                                                   Settings::Text("pushIv")))) {
    for (std::string received(input); Wire::TakeFrame(received);) {
    }
}

// The cipher would stop nearly every mutation of a form, so this one starts inside it, with a valid token.
FUZZ_TARGET(
    ServiceRequest, R"({"msgType":92,"bookId":1001,"chapterId":1,"buyoutType":0,"guideSelectItem":[1]})",
    R"({"msgType":93,"bookId":1001,"chapterId":1,"LocalSave":"x"})",
    R"({"msgType":108,"orderType":5,"page":1,"count":12,"bookCacheIndex":{"1001":"k"}})",
    R"({"msgType":101,"bookId":1001,"payItemId":"hat","price":5})", R"({"msgType":6,"language":4})",
    R"({"msgType":546,"wardrobeList":[100021],"diamond":30,"rMoney":0,"useProp":0,"propNum":0})",
    R"({"msgType":130,"commentType":1,"bookId":1001,"replyId":0,"subReplyId":0,"content":"Lovely.","extendParams":""})",
    R"({"msgType":563,"fromUserId":10000001,"replyId":0,"subReplyId":0,"content":"Hello."})",
    R"({"msgType":338,"fromId":10000001,"method":"","evidenceContent":"Mine.","evidenceImage":["iVBORw0KGgo="]})",
    R"({"msgType":306,"rewardType":2,"rewardId":1,"gotNum":1})", R"({"msgType":307,"inviteCode":"ABCD2345"})",
    R"({"msgType":309,"index":4})", R"({"msgType":280,"action":2})", R"({"msgType":65,"id":1})",
    R"({"msgType":597,"exchangeCount":2,"price":3})",
    R"({"msgType":183,"issueType":1,"emailAddr":"ada@example.org","messageContent":"The chapter did not open.","detailImage":["/9j/"]})") {
    static World world(":memory:", Assets::ContentFolder(), "");
    static Account account = world.Register();
    static const std::string token = account.IssueToken();
    world.store.Save(account);

    Wire::Request request = Wire::ReadRequest(Player::Form(std::string(input)));
    request.head.userId = account.userId;
    request.head.token = token;
    Fuzz::Require(AnswerRequest(world, request.head, request.json).code != HttpResultCode::SYSTEM_ERROR,
                  "no handler fails");
}

namespace {

/// The fields that each notice signs, read as the path that takes it reads them.
struct RewardFields {
    std::string noticeId;
    std::string gaid;
    int64_t time = 0;
    FIELDS(RewardFields, noticeId, gaid, time)
};
struct CreditFields {
    std::string noticeId;
    std::string userId;
    int diamonds = 0;
    FIELDS(CreditFields, noticeId, userId, diamonds)
};

/// The signature that the ad network or the offer wall would give this notice, and whether it names one at all.
std::optional<std::pair<std::string, bool>> SignatureOf(Store& store, std::string_view path, const std::string& text) {
    try {
        if (path == "/ads/reward") {
            const auto notice = Json::Read<RewardFields>(text);
            return std::pair{
                Hex::Lower(Crypto::HmacSha256(AdWatches::NetworkKey(store),
                                              Concat(notice.noticeId, '|', notice.gaid, '|', notice.time))),
                !notice.noticeId.empty()};
        }
        if (path == "/ads/offerwall") {
            const auto credit = Json::Read<CreditFields>(text);
            return std::pair{
                Hex::Lower(Crypto::HmacSha256(Settings::Text("offerWallKey"),
                                              Concat(credit.noticeId, '|', credit.userId, '|', credit.diamonds))),
                !credit.noticeId.empty()};
        }
    } catch (const Error&) {
    }
    return std::nullopt;
}

} // namespace

// What the ad network and the offer wall post to the service: the path on the first line, the body after it. Each is
// taken as it comes and then, as the signature would stop nearly every mutation, once more signed with the right key.
FUZZ_TARGET(ServiceNotices, R"(/ads/reward
{"noticeId":"n-1","gaid":"phone-1","time":1798588940,"sign":""})",
            R"(/ads/offerwall
{"noticeId":"n-2","userId":"10000001","diamonds":5,"sign":""})") {
    static World world(":memory:", Assets::ContentFolder(), "");
    static const bool seeded = [] {
        AdWatches::RememberPhone(world.store, "phone-1", world.Register().userId);
        return true;
    }();
    (void)seeded;

    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    const std::string path(input.substr(0, lineEnd)), body(input.substr(std::min(lineEnd + 1, input.size())));
    const Routes::Serve serve = Routes::Find(path);
    if (!serve) return;
    serve(world, body);

    std::optional<Json> notice = Json::TryParse(body);
    if (!notice || !notice->IsObject()) return;
    const std::optional<std::pair<std::string, bool>> signature = SignatureOf(world.store, path, notice->Dump());
    if (!signature) return;
    notice->Set("sign", signature->first);
    const WebReply reply = serve(world, notice->Dump());
    Fuzz::Require(!signature->second || reply.status != WebReply::Forbidden,
                  "a notice signed with the right key is taken");
}

namespace {

/// A diamond pack that a new player may buy, and its product in the store.
constexpr int PackItem = 202;
constexpr auto PackProduct = "zandrel.diamonds60";

/// A signed-in player whose receipts this run signs with a store key of its own.
struct Buyer {
    Buyer() {
        Settings::Set("storePublicKey", Json(Base64::Encode(keys.publicKey)));
        world.store.Save(account);
    }

    Answer Send(int msgType, Json fields) {
        fields.Set("msgType", msgType);
        Wire::Request request = Wire::ReadRequest(Player::Form(fields.Dump()));
        request.head.userId = account.userId;
        request.head.token = token;
        return AnswerRequest(world, request.head, request.json);
    }

    Crypto::SigningKeys keys = Crypto::NewSigningKeys();
    World world{":memory:", Assets::ContentFolder(), ""};
    Account account = world.Register();
    std::string token = account.IssueToken();
};

} // namespace

// The store's record of a purchase, which the service reads once its signature holds: signed with the store's key, for
// an order made just before, whose number stands in for ORDER. Sent twice, it is taken the same way each time.
FUZZ_TARGET(ServiceReceipts, Json::Object({{"orderId", "GPA.1"},
                                           {"packageName", "example.zandrel.vask"},
                                           {"productId", PackProduct},
                                           {"purchaseTime", 1},
                                           {"purchaseState", 1},
                                           {"developerPayload", "ORDER"},
                                           {"purchaseToken", "token-1"}})
                                 .Dump()) {
    static Buyer buyer;
    const Answer order =
        buyer.Send(HttpMsgId::HANDLE_CREATE_ORDER, Json::Object({{"IAPID", PackItem}, {"InfullType", 51}}));
    if (order.code != HttpResultCode::SUCCESS) return;
    const std::string number = Json::Parse(order.json)["centerOrderNo"].AsString();
    const std::string receipt = Strings::Replace(std::string(input), "ORDER", number);
    const Json submit = Json::Object({{"CenterOrderNo", number},
                                      {"ReceiptData", receipt},
                                      {"SignatureData", Base64::Encode(Crypto::Sign(receipt, buyer.keys.privateKey))},
                                      {"subscriptionIapid", PackItem}});
    const Answer first = buyer.Send(HttpMsgId::HANDLE_SUBMIT_GP_RECEIPT, submit);
    Fuzz::Require(first.code != HttpResultCode::SYSTEM_ERROR, "no receipt makes the service fail");
    const Answer again = buyer.Send(HttpMsgId::HANDLE_SUBMIT_GP_RECEIPT, submit);
    Fuzz::Require(again.code == first.code, "a receipt sent again is taken as before");
}
