/*
 * Tests the exact form of what the client sends and how it reads what comes back. Requests go from
 * the HttpMsgReq senders through the real transport to the scripted service, and the tests unpack
 * the record from the recorded form to compare it with the expected JSON. The tests of the message
 * body and the records need no service, as they read fixed texts. Where a reply's effects would
 * not matter, an empty handler stands in for the real one.
 */
#include "engine/io/Settings.h"
#include "game/kernel/Constant.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/account/StartUpRecords.h"
#include "game/net/records/account/UserInfoRecords.h"
#include "game/net/records/books/ChapterRecords.h"
#include "game/net/support/ProtocolTest.h"
#include "game/net/transport/MessageBody.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELoginType.h"
#include "game/playerdata/ISavedPrefs.h"

namespace Zandrel {
namespace {

using testing::MatchesRegex;

class WireTest : public ProtocolTest {
protected:
    /// The latest request without its head.
    Json SentBody() {
        // The call is recorded only when the request has reached the service, so this must come
        // before the lookup.
        Settle();
        Json record = m_service.Calls().back().Record();
        // The head adds these to the record, with values from the fixture and the clock. `msgType`
        // stays in, and the cases below compare it.
        for (const char* key : {"userId", "token", "timestamp", "language", "uuid2"}) record.AsObject().Remove(key);
        return record;
    }
};

TEST(MessageBodyTest, ReadsABodyMadeWithStandardTools) {
    // printf "$json" | gzip -n | base64 -w0 | openssl enc -aes-128-cbc -K "$key" -iv "$iv" | base64
    const std::string body =
        "/U/tueDLUsu1x85OBL/f/Zl2cp9GeJ1ksHk/EnNhxotuXMP7dqCz2GCm+eaQIxkkf8T3wOiRYnmP9ow8rHEKegWPqothvh/yAYkd"
        "yP3CUPSj2HM4fHx77yzqNfImTdH4sEGPfcT1AWLwsDh9zXm82osoi7PsD2wUlqmpXJb90X4tAllscoP2tZq4VnU4MIZDd6C7lui3"
        "BE0oUtxTlPFyEJWHyJLxgGKQJeAsdRAUci67tx5jWrq7g1RU22sGIcIR";

    // White space around the Base64 text and two zero bytes behind it must make no difference.
    for (const std::string& padded : {body, " \n" + body + "\r\n", body + std::string(2, '\0')}) {
        const std::string json = MessageBody::Decompress(MessageBody::Decrypt(padded).value()).value();
        const auto reply = Json::Read<GetInitResDef>(json);
        // The time in milliseconds does not fit into 32 bits.
        EXPECT_EQ(reply.serverTime, 1735689600123);
        EXPECT_EQ(reply.res_ver, "r7");
        EXPECT_EQ(reply.gameList[0].title, "Grüße");
        EXPECT_FALSE(reply.maintain);
    }
}

TEST(RecordsTest, KeepAbsentApartFromEmpty) {
    const auto bare = Json::Read<UserInfoResDef>(R"({"bookList":null,"newUserChooseBook":[7,"a",8.5]})");
    // A missing field takes the default of its record, here 0 for the code and -1 for the icon.
    EXPECT_EQ(bare.code, 0);
    EXPECT_EQ(bare.headIcon, -1);
    EXPECT_FALSE(bare.hotTagList || bare.activityWheelList || bare.recommend292);
    EXPECT_EQ(bare.newUserChooseBook[0].AsInt(), 7);
    // An empty list that was sent counts as present, unlike the missing one above.
    EXPECT_TRUE(Json::Read<UserInfoResDef>(R"({"hotTagList":[]})").hotTagList);

    // The same for texts: null leaves the field unset, while "" sets it to an empty text.
    const auto ending = Json::Read<OfficalComplateChapterRes>(R"({"bookAwardStr":null,"chapterAwardStr":""})");
    EXPECT_FALSE(ending.bookAwardStr);
    EXPECT_EQ(ending.chapterAwardStr, "");
}

TEST_F(WireTest, PostsTheRecordWithItsHeadAsAForm) {
    // The stepped clock stands still until a frame runs, so both `ts` and the head's timestamp
    // must equal this value exactly.
    const int64_t now = UtilTime::GetServerMSTime();
    HttpMsgReq::SendEditSignReq("ä\n\x7f😀", nullptr);
    // Looked up before Settle(), while the request is still pending. The last character lies
    // beyond 16 bits, so JSON escapes it as a surrogate pair.
    EXPECT_THAT(HttpMsgReq::GetMsgReq(520)->m_reqMsg.ToJson(), testing::HasSubstr(R"("\u00E4\n\u007F\uD83D\uDE00")"));
    Settle();

    const ScriptedService::Call call = m_service.Calls()[0];
    EXPECT_EQ(call.method, "POST");
    EXPECT_EQ(call.contentType, "application/x-www-form-urlencoded; charset=UTF-8");
    // A plus sign in a form would be read as a space, so the one in Base64 travels as %2b, while
    // "/" and "=" stay as they are.
    EXPECT_THAT(call.form, MatchesRegex(Concat("v=([A-Za-z0-9/=]|%2b)+&times=1&ts=", now)));
    EXPECT_EQ(call.Record(), Json::Parse(Concat(R"({"type":3,"nickName":null,"price":0,"birthday":0,
        "personalSign":"ä\n\u007F😀","userId":456,"token":"secret-token","msgType":520,"timestamp":)",
                                                now, R"(,"language":2,"uuid2":"device-1"})")));
}

TEST_F(WireTest, SendsAReadyTextAsItStandsAlsoByGet) {
    // A ready text gets no head: its `userId` stays 1 and does not become the fixture's 456.
    HttpMsgReq::HttpSendMsgJson(32, R"({"msgType":32,"userId":1})", false, ConnectionType::GET);
    Settle();
    EXPECT_EQ(m_service.Calls()[0].method, "GET");
    EXPECT_EQ(m_service.Calls()[0].Record().Dump(), R"({"msgType":32,"userId":1})");
}

TEST_F(WireTest, SendsFillTheirRecords) {
    // A sender, whether it locks the screen, and the whole record expected of it apart from the
    // head's fields.
    struct Case {
        SentRequest (*send)();
        bool locked;
        const char* body;
    };
    // Saved under book 12 and chapter 3, this comes back as the `updateTime` 99 of the first case.
    ISavedPrefs::SetInt("openBookUpdateTime_12_3_", 99, true);
    const Case cases[] = {
        {[] { return HttpMsgReq::SendOpenOfficalBookReq(12, 3, 1, "Banner", false, 1, 2, 30); }, true,
         R"({"bookId":12,"chapterId":3,"updateTime":99,"autoCollectionType":2,"Tester":false,"openSource":"Banner",
             "getPayItem":1,"initSource":1,"ticketType":1,"v":2,"bookCacheIndex":{},"buyoutType":2,"buyoutPrice":30,
             "guideSelectItem":null,"msgType":92})"},
        {[] { return HttpMsgReq::SendSyncBookSaveReq(12, {3}, {"save"}, "{}"); }, false,
         R"({"bookId":12,"chapterIdArray":[3],"LocalSaveArray":["save"],"progressPercent":0,
             "progressPercentInter":"{}","msgType":87})"},
        {[] { return HttpMsgReq::SendOfficalShowBookFaceReq("Search", 12, true); }, false,
         R"({"openSource":"Search","bookId":12,"firstOpen":0,"msgType":123})"},
        {[] { return HttpMsgReq::SendCommentGetMineReq(1, 2, 50); }, true,
         R"({"type":1,"page":2,"count":10,"languageRange":0,"msgType":135})"},
        {[] { return HttpMsgReq::SendGetFeedbackListReq(1, 20); }, true, R"({"page":"1","count":"20","msgType":182})"},
        {HttpMsgReq::SendGetMailListReq, true, R"({"gameMessageType":1,"page":1,"count":5,"v":1,"msgType":64})"},
        {HttpMsgReq::SendDiamondSyncReq, true, R"({"msgType":251})"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.body);
        const Json expected = Json::Parse(test.body);
        const int msgType = expected["msgType"].AsInt();
        Handle(
            msgType, +[] {});
        test.send();
        // Must be read before SentBody(), which settles and so takes the finished request off the
        // pending list.
        EXPECT_EQ(HttpMsgReq::GetMsgReq(msgType)->m_bLockWindow, test.locked);
        // The expected text is parsed and dumped as well, so its line breaks don't count, but the
        // page "1" and the number 1 are told apart.
        EXPECT_EQ(SentBody().Dump(), expected.Dump());
    }
}

TEST_F(WireTest, InitNamesTheStoredLanguageAndKeys) {
    Handle(
        HttpMsgId::HANDLE_GET_INIT, +[] {});
    // The language code follows this saved number, where 5 gives "deu". The loading key is found
    // under a name ending in EN, which is the fixture's current language.
    ISavedPrefs::SetInt("game_lang", 5, false);
    ISavedPrefs::SetString("LoginLoadingKeyEN", "covers-3", false);
    HttpMsgReq::SendGetInitReq();

    const Json sent = SentBody();
    EXPECT_EQ(sent["languageCode"], "deu");
    EXPECT_EQ(sent["loadingKey"], "covers-3");
    EXPECT_EQ(sent["platform"], 11);
    // Nine digits, of which the first is 0 and the second is not.
    EXPECT_THAT(sent["timestampStr"].AsString(), MatchesRegex("0[1-9][0-9]{7}"));
}

TEST_F(WireTest, LoginPutsThePairIntoItsChannelsFieldsOnly) {
    Handle(
        HttpMsgId::HANDLE_LOGIN, +[] {});
    const std::tuple<ELoginType, const char*, const char*> channels[] = {
        {ELoginType::Guest, "openId", "openKey"},
        {ELoginType::Google, "googleUserID", "googleIdToken"},
        {ELoginType::Apple, "appleUserID", "appleIdentityToken"},
    };
    // Each login type is checked against all three pairs of fields, so a name or password that
    // lands in another channel's fields fails the test.
    for (const auto& used : channels) {
        // The sender reads the type from the user, so it has to be set before the send.
        User().m_iLoginType = static_cast<int>(std::get<ELoginType>(used));
        HttpMsgReq::SendLoginReq("name", "password");
        const Json sent = SentBody();
        for (const auto& [type, idKey, secretKey] : channels) {
            const bool isUsed = type == std::get<ELoginType>(used);
            EXPECT_EQ(sent[idKey], isUsed ? Json("name") : Json());
            EXPECT_EQ(sent[secretKey], isUsed ? Json("password") : Json());
        }
        EXPECT_EQ(sent["phoneData"]["uuid"], "device-1");
    }
}

TEST_F(WireTest, AChoiceIsSignedAndLockedOnlyWhenThePlayerPays) {
    Handle(
        HttpMsgId::HANDLE_BOOK_CHOICE, +[] {});
    const auto isLocked = [](int price) {
        // Only the price varies between the calls; the lock is read at once, while the request is
        // pending.
        HttpMsgReq::SendBookChoiceReq(12, 3, "Ask", "A", price, 1, 102, 5, true, 5, 1);
        return HttpMsgReq::GetMsgReq(HttpMsgId::HANDLE_BOOK_CHOICE)->m_bLockWindow;
    };
    EXPECT_TRUE(isLocked(20));
    // The signed text joins book 12, chapter 3, "Ask", "A" and the price 20 without separators,
    // followed by the token and a key from the settings.
    EXPECT_EQ(SentBody()["s"], UtilString::MD5Encode("123AskA20secret-token" + Settings::Text("choiceRequestCheck")));
    EXPECT_FALSE(isLocked(0));
    Settle();

    // For a tester on auto play even the price of 20 does not lock the screen.
    User().m_iIsTester = 1;
    Constant::autoPlayType = EAutoPlay::All;
    EXPECT_FALSE(isLocked(20));
    // Static, so it must not stay set for later tests. The record was filled at the send and still
    // says `isAuto` 1.
    Constant::autoPlayType = EAutoPlay::Null;
    EXPECT_EQ(SentBody()["isAuto"], 1);
}

TEST_F(WireTest, AClientErrorIsReportedOnceARun) {
    // The second "first" is swallowed, so two of the three reports reach the service.
    for (const char* text : {"first", "first", "second"}) HttpMsgReq::SendClientErrorReq(text, "net", "", "", 8);
    Settle();
    EXPECT_EQ(m_service.Calls().Count(), 2);
}

} // namespace
} // namespace Zandrel
