#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

using ActivityRules = LocalServiceTest;

TEST_F(ActivityRules, AllTicketFreeChargesNoTicketWhileItRunsAndTheListTravelsUnderItsKey) {
    const int now = m_service->GetWorld().clock.Seconds();
    Control(
        Format("set user.ticket=0 activities.customActivities=[{{'actiId':5,'actiType':29,'showTime':{},"
               "'startTime':{},'endTime':{},'hideTime':{}}}]",
               now - 100, now - 10, now + 3600, now + 7200));
    const Json info = Check(6, "", "activityList.size=1 activityList.0.actiId=5");
    Check(6, Format("'activityKey':'{}'", info["activityKey"].AsString()), "activityKey= activityList.size=0");

    Open(2);
    Expect("user.ticket=0 user.books.7.curChapterId=2");
    Control("clock +2h");
    Open(3, "code=98");
}

TEST_F(ActivityRules, AFreeBookCostsNoTicketOnlyWhileItsActivityRuns) {
    const int now = m_service->GetWorld().clock.Seconds();
    Control("set user.ticket=0 lobby.freeBooks=[7] rules.ticketFreeDays=[] activities.customActivities=[]");
    Open(2, "code=98");
    Control(
        Format("set activities.customActivities=[{{'actiId':3,'actiType':3,'showTime':{},'startTime':{},"
               "'endTime':{},'hideTime':{}}}]",
               now - 100, now - 10, now + 3600, now + 7200));
    Open(2);
    Expect("user.ticket=0 user.books.7.curChapterId=2");
}

TEST_F(ActivityRules, BannersTravelUnderAKeyThatChangesWithThem) {
    Control("set activities.banners=[{'funcId':5,'funcType':1,'moduleType':2,'sort':1}]");
    const Json info = Check(6, "", "activityBanner.size=1 activityBanner.0.funcId=5");
    const std::string held = Format("'actBannerKey':'{}'", info["activityBannerKey"].AsString());
    Check(515, held, "bannerKey= bannerList.size=0");
    Control("set activities.banners=[] activities.festivalName=^text_lobby_events");
    Check(6, held, "activityBannerKey= activityBanner.size=0");
}

} // namespace
} // namespace Zandrel::Service

namespace Zandrel::Service {
namespace {

using EntryRules = LocalServiceTest;

TEST_F(EntryRules, AVipCollectsTheDailyDiamondsOnceAUtcDay) {
    Check(113, "", "code=98");
    const int now = m_service->GetWorld().clock.Seconds();
    Control(Format("set user.diamond=0 user.MonthCardOver={} user.MonthCardAwardDate=0", now + 3 * 86400));
    Check(113, "", "awardStr=1,10");
    Check(113, "", "code=98");
    Expect("user.diamond=10");
    Control(Format("clock {}", (now / 86400 + 1) * 86400 + 60));
    Check(113, "", "awardStr=1,10");
    Expect("user.diamond=20");
}

TEST_F(EntryRules, AGiftCodeCountsWithoutCaseOrBlanksOnceAnAccountWhileItLastsAndHasUses) {
    const int now = m_service->GetWorld().clock.Seconds();
    Control(
        Format("set user.diamond=0 activities.exchangeCodes=[{{'code':'Rose2027','reward':'1,50','uses':2}},"
               "{{'code':'OLD','reward':'1,5','expiry':{}}}]",
               now - 1));
    for (const char* wrong : {"'exchangeCode':''", "'exchangeCode':'rose'", "'exchangeCode':'rose%'",
                              "'exchangeCode':'rose2027;--'", "'exchangeCode':'old'"})
        Check(188, wrong, "code=98");
    Check(188, "'exchangeCode':'  rOSE2027 '", "awardStr=1,50");
    Check(188, "'exchangeCode':'ROSE2027'", "code=98");
    Expect("user.diamond=50");

    for (const char* other : {"second", "third"}) {
        m_player = Player();
        m_player.SignIn(other);
        Check(188, "'exchangeCode':'rose2027'", other == std::string_view("second") ? "awardStr=1,50" : "code=98");
    }
}

TEST_F(EntryRules, TheActivityInformationNamesTheFreeBooksWithTheirRecords) {
    Control("set lobby.freeBooks=[7]");
    Check(125, "'activityKey':''", "freeBookArray.size=1 bookList.size=1 bookList.0.BookId=7");
    Check(126, "", "code=98");
    Check(200, "", "code=98");
}

} // namespace
} // namespace Zandrel::Service
