#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

using TesterRules = LocalServiceTest;

TEST_F(TesterRules, OnlyAnAccountMarkedAsATesterGetsAnEditionsScripts) {
    // The request's own marks count for nothing.
    Check(85, "'bookId':7,'Tester':true,'isAuto':1", "code=98 errorMsg~testers");
    Expect("user.diamond=100 user.ticket=2");

    Control("set user.tester=true");
    const Json reply =
        Check(85, "'bookId':7", "code=0 chapterList.0.id=1 chapterList.0.content~yard chapterList.1.content=en/2");
    const Json& chapters = reply["chapterList"];
    for (int i = 0; i < chapters.Count(); ++i) EXPECT_EQ(chapters[i]["id"].AsInt(), i + 1);
    Check(85, "'bookId':703", "code=98");
    Expect("user.diamond=100 user.ticket=2");
}

// The console's refresh buttons: a tester gets the next exclusive gift and a fresh bonus list whenever he asks; anyone
// else keeps the day's until the reset.
TEST_F(TesterRules, OnlyATesterRefreshesTheExclusiveGiftAndTheBonusListBeforeTheReset) {
    const int now = m_service->GetWorld().clock.Seconds();
    const int today = now - now % DaySeconds;
    Control(Format(
        R"(set user.exclusiveGiftEnable=1 user.exclusiveGiftResetTime=0:0:0 user.exclusiveGift={{"gid":1,"ut":{}}})",
        today + 1));
    Control(
        Format("set user.enabledHideTask=1 user.hideTaskResetTime=00:00:00 "
               "user.hideTask=\"{{\\\"ut\\\":{},\\\"l\\\":[1,4],\\\"p\\\":{{\\\"1\\\":3}},\\\"r\\\":[]}}\"",
               today));
    Check(389, "", "gift~\"gid\":1");
    Check(374, "", "task~\"p\":{\"1\":3}");

    Control("set user.tester=true");
    Check(389, "", "gift~\"gid\":2");
    // The offers come round in turn.
    Check(389, "", "gift~\"gid\":1");
    Check(374, "", "task~\"p\":{}");
}

} // namespace
} // namespace Zandrel::Service
