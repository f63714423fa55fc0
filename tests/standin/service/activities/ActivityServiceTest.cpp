/*
 * Sets activities, banners and card dates through Control, then checks what the numbered messages
 * answer and charge. The lists travel under keys: a client sends the key it holds, and a key that
 * still matches brings back an empty key with an empty list, while an outdated one brings the
 * current list with its new key. An empty list therefore means "unchanged" or "withdrawn"
 * depending on the key beside it. Activity times are laid around the service's own clock, which
 * Control can move past an end.
 */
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
    const std::string held = Format("'activityKey':'{}'", info["activityKey"].AsString());
    // The held key is still current, so the reply leaves out both key and list even though the
    // activity is running.
    Check(6, held, "activityKey= activityList.size=0");

    Open(2);
    Expect("user.ticket=0 user.books.7.curChapterId=2");
    // The activity ends 3600 seconds after now, so two hours on it is over, and a player with no
    // tickets is refused the next chapter.
    Control("clock +2h");
    Open(3, "code=98");
}

// An emptied list travels under a key of its own, or a client that held the old one would go on with its cache.
TEST_F(ActivityRules, AWithdrawnListReachesTheClientsThatHeldOne) {
    const int now = m_service->GetWorld().clock.Seconds();
    Control(
        Format("set activities.customActivities=[{{'actiId':5,'actiType':29,'showTime':{},'startTime':{},"
               "'endTime':{},'hideTime':{}}}]",
               now - 100, now - 10, now + 3 * 86400, now + 4 * 86400));
    const std::string before = Check(6, "", "activityList.size=1")["activityKey"].AsString();
    Control("set activities.customActivities=[]");
    const std::string held = Format("'activityKey':'{}'", before);
    const std::string after = Check(6, held, "activityList.size=0")["activityKey"].AsString();
    // An empty key would read as "nothing changed", and the client would keep the withdrawn
    // activity.
    EXPECT_FALSE(after.empty());
    EXPECT_NE(after, before);
    Check(6, Format("'activityKey':'{}'", after), "activityKey= activityList.size=0");
    // Message 125 follows the same rule as message 6: the outdated key gets the new key and the
    // empty list.
    Check(125, held, Format("activityKey={} activityList.size=0", after));
}

TEST_F(ActivityRules, AFreeBookCostsNoTicketOnlyWhileItsActivityRuns) {
    const int now = m_service->GetWorld().clock.Seconds();
    // Book 7 is listed as free, but no activity runs and no ticket-free day is set, so the chapter
    // is refused at zero tickets. The same Open succeeds below once the activity is added, which
    // shows that the listing alone is not enough.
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
    // The key comes from message 6 as activityBannerKey, goes back as actBannerKey and is answered
    // by message 515 as bannerKey; one value serves both messages.
    Check(515, held, "bannerKey= bannerList.size=0");
    // Emptied by the operator, the list comes under a new key, so that the client drops the banners it cached.
    Control("set activities.banners=[] activities.festivalName=^text_lobby_events");
    const Json emptied = Check(6, held, "activityBanner.size=0 festivalName=^text_lobby_events");
    EXPECT_NE(emptied["activityBannerKey"].AsString(), "");
    EXPECT_NE(emptied["activityBannerKey"].AsString(), info["activityBannerKey"].AsString());
    Check(515, Format("'actBannerKey':'{}'", emptied["activityBannerKey"].AsString()), "bannerKey=");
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
    // Integer division drops the time of day, so this is one minute past the next UTC midnight:
    // 1780322400 / 86400 is 20605, and 20606 * 86400 + 60 gives 1780358460. The card, set to end
    // three days after now, is still running then.
    Control(Format("clock {}", (now / 86400 + 1) * 86400 + 60));
    Check(113, "", "awardStr=1,10");
    Expect("user.diamond=20");
}

TEST_F(EntryRules, TheActivityInformationNamesTheFreeBooksWithTheirRecords) {
    Control("set lobby.freeBooks=[7]");
    Check(125, "'activityKey':''", "freeBookArray.size=1 bookList.size=1 bookList.0.BookId=7");
    Check(126, "", "code=98");
    Check(200, "", "code=98");
}

} // namespace
} // namespace Zandrel::Service
