#include "engine/assets/Assets.h"
#include "fuzz/Fuzz.h"
#include "standin/service/handlers/Handler.h"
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
FUZZ_TARGET(ServiceRequest, R"({"msgType":92,"bookId":1001,"chapterId":1,"buyoutType":0,"guideSelectItem":[1]})",
            R"({"msgType":93,"bookId":1001,"chapterId":1,"LocalSave":"x"})",
            R"({"msgType":108,"orderType":5,"page":1,"count":12,"bookCacheIndex":{"1001":"k"}})",
            R"({"msgType":101,"bookId":1001,"payItemId":"hat","price":5})", R"({"msgType":6,"language":4})") {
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
