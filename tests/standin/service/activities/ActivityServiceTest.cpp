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
