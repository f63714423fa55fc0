#include "game/ads/UserLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

using ReadingAds = GameTest;

constexpr int SecondsADay = 24 * 60 * 60;

TEST_F(ReadingAds, TheDaysFirstChapterIsFreeOfTheStartAdTillLocalMidnight) {
    User().m_RegCountry = "GB";
    User().m_UserLayer = "T1";
    UserLogic& ads = *LogicMgr::Get()->m_userLogic;
    // The segment's start ad comes from chapter 2 on, but never before a chapter has been read today.
    EXPECT_FALSE(ads.HasChapterStartAd(2));
    ads.SetReadChapterToday();
    EXPECT_TRUE(ads.HasChapterStartAd(2));
    EXPECT_FALSE(ads.HasChapterStartAd(1));

    const int64_t now = Time::UnixSeconds();
    const int64_t local = now + Time::UtcOffsetSeconds(now);
    Time::Skip(double(SecondsADay - local % SecondsADay - 2));
    EXPECT_TRUE(ads.HasChapterStartAd(2));
    Time::Skip(3);
    EXPECT_FALSE(ads.HasChapterStartAd(2));

    // A layer that no rule lists has no start ad.
    ads.SetReadChapterToday();
    User().m_UserLayer = "N0";
    EXPECT_FALSE(ads.HasChapterStartAd(5));
}

} // namespace
} // namespace Zandrel
