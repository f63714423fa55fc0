/*
 * Signs in against the local service, has that service change fields of its next user-info reply,
 * and checks what the client made of them. SignIn runs the two requests in order and waits until
 * the changed reply has been taken in; the test then reads the user, gift and login state left
 * behind.
 */
#include "game/kernel/LogicMgr.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/LoginLogic.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/UIGiftLogic.h"
#include "game/support/ServiceTest.h"

namespace Zandrel {
namespace {

using testing::ElementsAre;

/// The reply that follows the login, against the local service, with some of its fields changed on the way.
class UserInfoReplyTest : public ServiceTest {
protected:
    void SignIn(std::string_view changes) {
        HttpMsgReq::SendLoginReq("info-guest", "info-password");
        ASSERT_TRUE(RunUntil([] { return User().m_iUserID != 0; }));
        // 77 has to survive a push parameter that arrives as 0, while 5 has to give way to the 30
        // that arrives for the other one.
        User().m_PayUserNextDayMinute = 77;
        User().m_NewUserNextDayMinute = 5;
        Control(Format("fault 6 reply {}", changes));
        HttpMsgReq::SendUserInfoReq();
        Control("expect sent 6 code=0");
        ASSERT_TRUE(RunUntil([] { return LoginLogic::Get()->GetLoginNode() >= ELoginProcess::GetUserInfo; }));
        WaitForTheReply();
    }
    static void WaitForTheReply() {
        // A nonzero gift model is the sign that the reply was taken in, so the changes must not
        // set limitGiftModel to 0, or this wait runs out.
        ASSERT_TRUE(RunUntil([] { return User().m_iLimitGiftModel != 0; }));
    }
};

TEST_F(UserInfoReplyTest, TakesPairsBitsAndTimingsAsTheyAreMeant) {
    SignIn(
        "newUserChooseBook=[11,'x',12,0,13] onetime=6 limitGiftModel=5 fcmPushParam3=0 fcmPushParam1=30 "
        "delUserExeDate=0");
    // The list is read in pairs: (11,'x') and (12,0) give 11 and 12, and the last 13 has no
    // partner and is dropped.
    EXPECT_THAT(User().m_arrNewerBook, ElementsAre(11, 12));
    // 6 is binary 110: the lowest bit is clear, which gives the 0 here, and the next two are set,
    // which gives the two 1s below.
    EXPECT_EQ(User().m_iIsClaimChapterEndExtra, 0);
    EXPECT_EQ(User().m_iIsTriggerChapterEndExtra, 1);
    EXPECT_EQ(LogicMgr::Get()->m_GiftLogic->m_iIsClaimFreeReward, 1);
    // The world parameter "new_gift_model" is not 1, so the reply's model holds.
    EXPECT_EQ(User().m_iLimitGiftModel, 5);
    EXPECT_EQ(User().m_PayUserNextDayMinute, 77);
    EXPECT_EQ(User().m_NewUserNextDayMinute, 30);
    EXPECT_TRUE(RunUntil([] { return LoginLogic::Get()->GetLoginNode() == ELoginProcess::GetLobbyInfo; }));
}

} // namespace
} // namespace Zandrel
