#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

constexpr int MailList = 64;
constexpr int DeleteNow = 324;
constexpr int RoleInfo = 304;
constexpr int EnterCode = 307;
constexpr int ScheduleDeletion = 344;
constexpr int DaySeconds = 86400;

/// The player of the test has a mail and entered the code of a friend who invited them.
class DeletionRules : public LocalServiceTest {
protected:
    void SetUp() override {
        LocalServiceTest::SetUp();
        Control("player inviter");
        Control("invite code inviter ABCD2345");
        Control("mail user awardStr=1,10");
        Check(EnterCode, "'inviteCode':'ABCD2345'");
    }
    int Accounts() {
        return Numbers::ParseInt(m_service->GetWorld().store.Sql().Run("SELECT COUNT(*) FROM accounts")->front())
            .value_or(0);
    }
};

TEST_F(DeletionRules, ADeletionWaitsItsDaysAndAskingAgainKeepsTheDate) {
    const int now = Numbers::Narrow(m_service->GetWorld().clock.Seconds());
    Check(ScheduleDeletion, "", Format("delUserExeDate={}", now + 15 * DaySeconds));
    Control("clock +1d");
    Check(ScheduleDeletion, "", Format("delUserExeDate={}", now + 15 * DaySeconds));
    Control("clock +13d");
    Check(MailList, "'gameMessageType':1,'page':1,'count':5,'v':1", "mailList.size=1");

    const int before = Accounts();
    Control("clock +2d");
    EXPECT_EQ(Accounts(), before - 1);
    Check(MailList, "'gameMessageType':1,'page':1,'count':5,'v':1", "code=97");
    EXPECT_EQ(m_service->GetWorld().store.Sql().All("SELECT 1 FROM mails").Count(), 0);
    EXPECT_EQ(m_service->GetWorld().store.Sql().All("SELECT 1 FROM invite_links").Count(), 0) << "both ways";
    EXPECT_EQ(m_service->GetWorld().store.Sql().All("SELECT 1 FROM credentials WHERE channel = 5").Count(), 0);
}

TEST_F(DeletionRules, DeletingAtOnceRemovesTheCallerAndAResendGetsTheSameAnswer) {
    const int before = Accounts();
    const std::string request = m_player.Request(DeleteNow);
    EXPECT_EQ(m_player.Decode(m_player.Post(request).body)["code"].AsInt(), 0);
    EXPECT_EQ(Accounts(), before - 1);
    EXPECT_EQ(m_player.Decode(m_player.Post(request).body)["code"].AsInt(), 0) << "the stored answer";
    Check(RoleInfo, "", "code=97");
    EXPECT_EQ(m_service->GetWorld().store.Sql().All("SELECT 1 FROM mails").Count(), 0);
}

} // namespace
} // namespace Zandrel::Service
