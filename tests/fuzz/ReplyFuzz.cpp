/*
 * Enters the decoding of a reply at three depths: the encoded body, the compressed bytes inside
 * it, and the plain JSON that becomes records. A mutation thus reaches the inner steps without
 * first having to survive the outer ones.
 */
#include "engine/io/Compression.h"
#include "fuzz/Fuzz.h"
#include "game/net/records/account/StartUpRecords.h"
#include "game/net/records/account/UserInfoRecords.h"
#include "game/net/records/books/ChapterRecords.h"
#include "game/net/transport/MessageBody.h"

namespace Zandrel {
namespace {

// The online time is 2^53 + 1, which a double cannot hold exactly.
constexpr auto UserInfo = R"({"code":0,"_layerTag":"A1","userId":7,"totalOnlineTime":9007199254740993,"hotTagList":[1],
    "newUserChooseBook":[1,"a",2.5],"infullJson":{"3":1},"recommend292":{"custom":{"a":[1]}},
    "bookList":[{"BookId":1,"bookBase":{"BookName":"\uD83D\uDE00","unlockTask":{"task":[[1,2]]}}}]})";

} // namespace

FUZZ_TARGET(ReplyBody, MessageBody::Encode(UserInfo)) {
    if (const auto decrypted = MessageBody::Decrypt(input)) MessageBody::Decompress(*decrypted);
}

FUZZ_TARGET(ReplyPacking, Gzip::Compress(UserInfo)) {
    MessageBody::Decompress(Base64::Encode(input));
}

FUZZ_TARGET(ReplyRecords, UserInfo, R"({"updateLevel":2,"loadingList":[["a"]],"maintain":{"id":"1"}})",
            R"({"same":0,"chapterScript":"a\n","payItemList":null,"likeList":[{}]})") {
    // An Error from one read skips the lines after it, so a seed has to suit all three records.
    Json::Write(Json::Read<GetInitResDef>(input));
    Json::Write(Json::Read<OpenOfficalBookResDef>(input));
    Json::Write(Json::Read<UserInfoResDef>(input));
}

} // namespace Zandrel
