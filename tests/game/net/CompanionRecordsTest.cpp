/*
 * Checks that the records of the companion side game keep their wire keys. Sample bodies go
 * through a typed record and back to JSON, and the result is compared with what went in. A second
 * test covers the records without a body of their own and a nested record that is null.
 */
#include "game/net/records/social/CompanionRecords.h"

#include <gtest/gtest.h>

namespace Zandrel {
namespace {

// The side game's records hold the wire format only: each must read what the service writes under the short keys,
// nested records included, and write it back member for member.
template <class Record>
void ExpectRoundTrip(const std::string& body) {
    // Only the keys of the sample are walked, so members the record writes in addition, such as
    // those of its head, do no harm. A key the record does not know is lost on the way and fails
    // here, so a sample should name every member it is meant to guard.
    const Json sent = Json::Parse(body);
    const Json back = Json::From(Json::Read<Record>(body));
    for (const auto& [key, value] : sent.AsObject()) {
        ASSERT_TRUE(back.Contains(key)) << key << " lost from " << body;
        EXPECT_EQ(back[key], value) << key;
    }
}

TEST(CompanionRecordsTest, EveryRecordReadsAndWritesItsOwnKeys) {
    // The same level object is spliced into three replies below, which tests it as a nested record
    // with lists of its own.
    const std::string level =
        R"({"level":3,"exp":40,"add":15,"awardList":[{"levelStr":"3","clothesStr":"7001","roleStr":"401",)"
        R"("sceneStr":"park"}],"tagList":[11,12],"chatList":[5]})";
    ExpectRoundTrip<BFGetInfoResDef>(
        R"({"roleList":[{"num":401,"lv":2,"exp":9,"egc":1,"cgc":2,"tc":3,"wegc":4,"wcgc":5,"clothes":7001,"dc":6}],)"
        R"("propList":[{"id":1,"num":30},{"id":2,"num":4}]})");
    ExpectRoundTrip<BFGetRoleInfoReqDef>(R"({"roleNum":402})");
    ExpectRoundTrip<BFGetRoleInfoResDef>(R"({"propList":[{"id":1,"num":2}],"tagList":[{"id":11,"st":1}],)"
                                         R"("chatList":[{"id":5,"data":"a|b","time":1735689600,"lott":2}]})");
    ExpectRoundTrip<BFTouchRoleReqDef>(R"({"roleNum":401,"count":3})");
    ExpectRoundTrip<BFTouchRoleResDef>(R"({"tagList":[11,12]})");
    ExpectRoundTrip<BFUncoverTagReqDef>(R"({"tagNum":12})");
    ExpectRoundTrip<BFGivePresentReqDef>(R"({"roleNum":401,"propId":1,"propNum":5})");
    ExpectRoundTrip<BFGivePresentResDef>(R"({"levelResult":)" + level + R"(,"tagList":[12],"chatList":[6]})");
    ExpectRoundTrip<BFPhoneUpdateStoryReqDef>(R"({"chatNum":5,"chatData":"2;1;0","isFinish":1})");
    ExpectRoundTrip<BFPhoneUpdateStoryResDef>(R"({"levelResult":)" + level + "}");
    ExpectRoundTrip<BFPrizesReqDef>(R"({"roleNum":402,"prizesType":2,"propNum":1,"chatNum":5})");
    // Here awardList and chatList hold strings, while the level object inside the same reply has
    // objects and numbers under those names.
    ExpectRoundTrip<BFPrizesResDef>(R"({"awardList":["1,7001,1"],"chatList":["5"],"levelResult":)" + level + "}");
    ExpectRoundTrip<BFBuyClothesReqDef>(R"({"clothesNum":7002,"price":60})");
    ExpectRoundTrip<BFBuyClothesResDef>(R"({"bfAwardStr":"5,7002,1"})");
    ExpectRoundTrip<BFChangeClothesReqDef>(R"({"roleNum":401,"clothesNum":7002})");
    ExpectRoundTrip<BFGetGiftReqDef>(R"({"day":3})");
    ExpectRoundTrip<BFGetGiftResDef>(R"({"awardStr":"1,0,20"})");
}

TEST(CompanionRecordsTest, BodilessRecordsKeepOnlyTheirHeadAndAnAbsentLevelStaysAbsent) {
    // The heads are the shared ones: a bodiless reply still reads its code and message.
    const auto uncover = Json::Read<BFUncoverTagResDef>(R"({"code":98,"msg":"no","tagNum":4})");
    EXPECT_EQ(uncover.code, 98);
    // Equal JSON for a default record and a bare head proves that the record adds no member.
    EXPECT_EQ(Json::From(BFChangeClothesResDef{}), Json::From(ResHeadDef{}));
    EXPECT_EQ(Json::From(BFGetInfoReqDef{}), Json::From(ReqHeadDef{}));

    // A null level must read as absent and not as a level filled with zeros.
    const auto bare = Json::Read<BFGivePresentResDef>(R"({"tagList":[],"levelResult":null})");
    EXPECT_FALSE(bare.levelResult);
    EXPECT_TRUE(bare.tagList.empty());
}

} // namespace
} // namespace Zandrel
