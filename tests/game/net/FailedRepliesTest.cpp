/*
 * Checks what the client does to the player's state when the service refuses a request. Each test
 * scripts a reply, sends the request, lets it settle and compares the state; several then repeat
 * the request with a success to show that the same fields do change. Two cases differ on purpose:
 * the limit gift's callback and the notices are served whatever the code.
 */
#include "game/config/Config.h"
#include "game/config/profile/ConfigProp.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/LobbyLogic.h"
#include "game/net/records/account/NoticeRecords.h"
#include "game/net/records/account/UserStateRecords.h"
#include "game/net/support/ProtocolTest.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/playerdata/props/EPropId.h"
#include "game/social/notice/NoticeLogic.h"

namespace Zandrel {
namespace {

/// Replies that refuse must leave the player's state as it was.
class FailedRepliesTest : public ProtocolTest {
protected:
    // Scripts one reply, so it has to come before the send it is meant for. A send without a
    // script gets the service's ordinary answer.
    void Answer(std::string_view reply) { m_service.Will({Answer::Reply(reply)}); }
};

TEST_F(FailedRepliesTest, AHeartBeatTakesItsCountersOnlyOnSuccess) {
    User().m_iMailsCount = 3;
    User().m_iEnableTapjoyOfferWall = 1;
    // The refused reply carries values unlike the current ones, so taking them by mistake would
    // show: 3 mails would become 0.
    Answer(R"({"code":103,"pMail":0,"tapjoyOfferWallSwitch":0})");
    HttpMsgReq::SendHeartBeart();
    Settle();
    EXPECT_EQ(User().m_iMailsCount, 3);
    EXPECT_EQ(User().m_iEnableTapjoyOfferWall, 1);

    Answer(R"({"code":0,"pMail":5,"tapjoyOfferWallSwitch":0})");
    HttpMsgReq::SendHeartBeart();
    Settle();
    EXPECT_EQ(User().m_iMailsCount, 5);
    EXPECT_EQ(User().m_iEnableTapjoyOfferWall, 0);
}

TEST_F(FailedRepliesTest, ARefusedInitKeepsTheClockAndVersionAndSaysSo) {
    ISavedPrefs::SetString(ISavedPrefs::ResVersion, "7", false);
    // Time may pass while the request settles, so the clock is only required not to fall behind
    // this reading.
    const int before = UtilTime::GetServerTime();
    for (const int code : {103, 104, 121}) {
        // Without this the alerts of earlier codes would add up and the count of one would fail in
        // the second round.
        m_alerts.clear();
        // The doubled braces come out of Format as single ones; only the plain pair takes the
        // code.
        Answer(Format(R"({{"code":{},"errorMsg":"^text_refused","res_ver":""}})", code));
        HttpMsgReq::SendGetInitReq();
        Settle();
        EXPECT_EQ(ISavedPrefs::GetString(ISavedPrefs::ResVersion, false), "7") << code;
        EXPECT_GE(UtilTime::GetServerTime(), before) << code;
        ASSERT_EQ(m_alerts.Count(), 1) << code;
        EXPECT_EQ(m_alerts[0].message, "^text_refused");
    }
}

TEST_F(FailedRepliesTest, TheGuidesDiamondsArriveAlsoWithoutTheirWindowButOnlyOnce) {
    User().m_userGuild = MakeShared<UserGuild>(UserGuild{.gd = 20});
    const int diamonds = User().GetDiamond();
    Answer(R"({"code":103})");
    HttpMsgReq::SendNewUserGuildDiamondReward();
    Settle();
    EXPECT_EQ(User().GetDiamond(), diamonds);

    // The first send pays the 20 diamonds and sets gd to 1. The second must pay nothing, not even
    // that 1, so the total is up by exactly 20.
    for (int send = 0; send < 2; ++send) {
        HttpMsgReq::SendNewUserGuildDiamondReward();
        Settle();
    }
    EXPECT_EQ(User().GetDiamond(), diamonds + 20);
    EXPECT_EQ(User().m_userGuild->gd, 1);
}

TEST_F(FailedRepliesTest, TicketRecoveryGoesOnHalfAMinuteAfterAFailure) {
    LobbyLogic& lobby = *LogicMgr::Get()->m_LobbyLogic;
    Answer(R"({"code":103})");
    lobby.SendRecoverTicket();
    Settle();
    EXPECT_TRUE(lobby.m_bSendRecoverWaiting);
    // 600 steps of 0.05 seconds make the 30 seconds after which the waiting flag must be down
    // again.
    for (int step = 0; step < 30 * 20; ++step) Loop::Step(0.05f);
    EXPECT_FALSE(lobby.m_bSendRecoverWaiting);
}

TEST_F(FailedRepliesTest, ALimitGiftCallsItsSenderBackWhateverTheCodeAndTakesTheGiftOnlyOnSuccess) {
    int calls = 0;
    User().m_iLimitGiftModel = 1;
    User().m_iLimitGiftId = 7;
    Answer(R"({"code":103,"limitGiftId":9})");
    // The sender's callback and the failure notice are both attached. Because the callback runs
    // even on code 103, the notice has to stay silent, which the empty m_failures at the end
    // confirms.
    HttpMsgReq::SendUpdateLimitGiftReq(0, "", {m_global, [&] { ++calls; }}).OnFailure(Notice());
    Settle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(User().m_iLimitGiftId, 7);

    Answer(R"({"code":0,"limitGiftId":9,"limitGiftEndTime":100,"limitGiftCount":2,"repurGiftId":4})");
    HttpMsgReq::SendUpdateLimitGiftReq(0, "", {m_global, [&] { ++calls; }}).OnFailure(Notice());
    Settle();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(User().m_iLimitGiftId, 9);
    EXPECT_EQ(User().m_iLimitGiftShowCount, 2);
    EXPECT_EQ(User().m_iRepurGiftId, 4);
    EXPECT_TRUE(m_failures.empty());
}

TEST_F(FailedRepliesTest, NoticesAreTakenWhateverTheCode) {
    Answer(R"({"code":103,"same":"0","noticeKey":"k2","maintain":{"title":"Repairs"}})");
    HttpMsgReq::SendNoticeReq("k1");
    Settle();
    const auto maintain = LogicMgr::Get()->m_NoticeLogic->m_maintain;
    ASSERT_TRUE(maintain);
    EXPECT_EQ(maintain->title, "Repairs");
}

TEST_F(FailedRepliesTest, APropIsUsedUpAndItsPassGrantedOnlyOnSuccess) {
    constexpr int BigBookId = 9001;
    const struct {
        int propId;
        // Tells which of the two pass lists the book must end up in.
        bool choicePass;
    } cases[] = {{EPropId::DayPass, false}, {EPropId::ChoiceDiscountPass, true}, {EPropId::UniversalDayPass, false}};
    Config::Get()->prop->LoadContent("prop",
                                     "id\tpropNumber\ttype\tparam\n"
                                     "2\t101\t0\t0\n"
                                     "5\t104\t1\t3,50\n"
                                     "6\t108\t0\t0\n");
    for (const auto& prop : cases) {
        // Starting with two leaves one after the successful use, so the count tells a use (1) from
        // a refusal (2) without the prop running out.
        PropData().InitInfo({{.propId = prop.propId, .propNum = 2}});
        BookData().m_dayPassList.clear();
        BookData().m_choiceDayPassList.clear();
        // Reads the list anew at each call, so one check serves both after the refusal and after
        // the success.
        const auto granted = [&] {
            return prop.choicePass ? BookData().m_choiceDayPassList.Contains(BigBookId)
                                   : BookData().m_dayPassList.Contains(BigBookId);
        };

        Answer(R"({"code":103})");
        HttpMsgReq::SendUsePropReq(*PropData().FindProp(prop.propId), 1, BigBookId);
        Settle();
        EXPECT_EQ(PropData().GetPropCount(prop.propId), 2) << prop.propId;
        EXPECT_FALSE(granted()) << prop.propId;

        Answer(R"({"code":0})");
        HttpMsgReq::SendUsePropReq(*PropData().FindProp(prop.propId), 1, BigBookId);
        Settle();
        EXPECT_EQ(PropData().GetPropCount(prop.propId), 1) << prop.propId;
        EXPECT_TRUE(granted()) << prop.propId;
    }
}

} // namespace
} // namespace Zandrel
