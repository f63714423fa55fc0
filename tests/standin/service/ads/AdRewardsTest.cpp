/*
 * Plays both the client and the ad network to check when a watched video pays. Message 116 names
 * the source for which a video is opened, a signed notice posted over HTTP confirms that it was
 * watched, and only then does a claim with that source pay, using the video up. Notices carry an
 * id, so that a repeated one is accepted but counts once. The offer wall's credit works by a
 * signed notice too, but pays at once without a claim.
 */
#include "engine/io/Encoding.h"
#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

// Sent as the gaid at login and again in each notice; it is all that links a notice to the player,
// as the notice holds no user id.
constexpr auto Phone = "phone-7";

/// A player of the layer "T1" on a phone whose ad network tells the service of every video watched to its end.
class AdRewards : public LocalServiceTest {
protected:
    void SetUp() override {
        LocalServiceTest::SetUp();
        const Json reply =
            m_player.Send(3, Format("'loginChannel':5,'openId':'guest','openKey':'open-sesame','gaid':'{}'", Phone));
        // Later messages must go out with the token of this login, the one that tied the phone to
        // the player.
        m_player.token = reply["userToken"].AsString();
        Control("set user.layerTag=T1 user.regCountry=GB");
    }

    /// What the phone's ad network posts once a video has been watched.
    HttpResponse Notice(const std::string& noticeId, const std::string& key = Settings::Text("adNetworkKey")) {
        // Taken from the machine's clock and not from the service's clock that Control moves, so
        // notices are still accepted in tests that set another date.
        const int64_t time = Time::UnixSeconds();
        // The signed text must hold the same id, phone and time as the body below, in this order
        // and joined by '|'.
        const std::string sign = Hex::Lower(Crypto::HmacSha256(key, Concat(noticeId, '|', Phone, '|', time)));
        const std::string url = Settings::Text("serviceUrl");
        return Http::Fetch(
            {.url = url.substr(0, url.find('/', url.find("://") + 3)) + "/ads/reward",
             .method = EHttpMethod::Post,
             .body = Format(R"({{"noticeId":"{}","gaid":"{}","time":{},"sign":"{}"}})", noticeId, Phone, time, sign)});
    }

    void Watch(std::string_view source) {
        // The opening has to come before the notice, because the notice does not say which source
        // the video was for.
        Check(116, Format("'openSource':'{}','bookId':0,'chapterId':0", source));
        EXPECT_EQ(Notice(Concat("notice-", ++m_notices)).status, 200);
    }

    // Raised before each use, so that every watched video gets an id of its own; a repeated id
    // would not count as a second video.
    int m_notices = 0;
};

// One kind of reward: the claiming message with its fields, the source that message 116 must name
// for it, and the reply expected once the video counts.
struct Claim {
    int id;
    const char* fields;
    const char* source;
    const char* granted;
};

TEST_F(AdRewards, AClaimPaysOnlyForAVideoThatTheNetworkSawToItsEndAndOnlyOnce) {
    Control("set user.CompleteChapterCount=1 user.videoBigExpireDate=now+1h");
    const Claim claims[] = {
        {406, "", "videoChapter", "reward=1,3"},
        {512, "'type':1", "DoubleReward", "reward=1,3"},
        {407, "'type':0", "ShopAd", "reward=1,2"},
        {124, "", "videoBig", "awardStr=1,20"},
    };
    // Each claim is refused before the video is opened and again while it is only opened. The
    // notice is then sent twice under one id, yet just one claim is paid.
    for (const Claim& claim : claims) {
        Check(claim.id, claim.fields, "code=98");
        Check(116, Format("'openSource':'{}','bookId':0,'chapterId':0", claim.source));
        Check(claim.id, claim.fields, "code=98");
        EXPECT_EQ(Notice(Concat("once-", claim.id)).status, 200);
        EXPECT_EQ(Notice(Concat("once-", claim.id)).status, 200);
        Check(claim.id, claim.fields, claim.granted);
        Check(claim.id, claim.fields, "code=98");
    }
    // The starting 100 diamonds plus 3, 3, 2 and 20 make 128.
    Expect("user.diamond=128 user.watches.size=4");
}

// The packed experience table gives a video 3, 30 a day: the videos that the client counts toward the level count on
// the service too, and a doubled reward counts nothing.
TEST_F(AdRewards, TheVideosThatCountTowardTheLevelCountOnTheService) {
    Control("set user.CompleteChapterCount=1 user.profile.level={'e':0,'rl':0}");
    Watch("videoChapter");
    Check(406, "", "reward=1,3");
    Watch("DoubleReward");
    Check(512, "'type':1", "reward=1,3");
    Watch("ShopAd");
    Check(407, "'type':0", "reward=1,2");
    // The chapter video and the shop video add 3 each, and the doubled reward between them adds
    // nothing, which leaves 6.
    Expect("user.profile.level.e=6 user.profile.level.tem.15=6");
}

TEST_F(AdRewards, ANoticeCountsOnlyWithTheNetworksSignature) {
    Control("set user.CompleteChapterCount=1");
    Check(116, "'openSource':'videoChapter','bookId':0,'chapterId':0");
    EXPECT_EQ(Notice("forged", "not-the-key").status, 403);
    Check(406, "", "code=98");
    Watch("videoChapter");
    Check(406, "", "reward=1,3");
    Check(406, "", "code=98");
}

TEST_F(AdRewards, AResentClaimIsAnsweredAsBeforeAndANewOneIsRefused) {
    Control("set user.CompleteChapterCount=1");
    Watch("videoChapter");
    // The request is built once and posted twice, so the service sees the same message again and
    // repeats its answer without paying. The later Check builds a new message, which finds the
    // video used up.
    const std::string request = m_player.Request(406);
    const Json first = Player::Decode(Player::Post(request).body);
    EXPECT_EQ(first["reward"].AsString(), "1,3");
    EXPECT_EQ(Player::Decode(Player::Post(request, 2).body), first);
    Check(406, "", "code=98");
    Expect("user.diamond=103");
}

TEST_F(AdRewards, AChoiceOfTwoVideosNeedsTwoWatchedVideos) {
    Check(405, "");
    Open(1);
    const std::string choice = m_player.Choice(7, 1, "hall", 25) + ",'newAd':1";
    Watch("ReadBook");
    // A refusal does not use up the first video, so one more is enough for the choice below.
    Check(98, choice, "code=98");
    Watch("ReadBook");
    Check(98, choice, "payDiamond=0");
    Expect("user.diamond=100 user.adGlobal~\"bo\":1");
}

TEST_F(AdRewards, TheNewAdShopCoolsDownAndStopsAtTheDaysLimitTillMidnightUtc) {
    constexpr auto TwentyToMidnight = "clock 1780357200"; // 2026-06-01 23:40 UTC
    constexpr auto JustPastMidnight = "clock 1780358401";
    Control(TwentyToMidnight);
    // Starts the player partway through the day's videos, so that the limit is reached after two
    // more claims.
    Control(R"(set user.newAdShop="{\"co\":[0,0,2],\"ac\":3}")");
    Watch("ShopAd");
    Check(407, "'type':0", "reward=1,4");
    Watch("ShopAd");
    Check(407, "'type':0", "code=98");
    Control("clock +5m");
    // No new video is watched here: the one refused during the cool-down is still unspent and pays
    // five minutes later.
    Check(407, "'type':0", "reward=1,4");
    Control("clock +5m");
    Watch("ShopAd");
    // Five minutes have passed again and a video is ready, so it is the day's limit that refuses.
    Check(407, "'type':0", "code=98");
    // The day's count starts again at 00:00 UTC, not a day after the first video.
    Control(JustPastMidnight);
    Watch("ShopAd");
    Check(407, "'type':0", "reward=1,4");
}

TEST_F(AdRewards, TheOfferWallsCreditIsPaidOnceAndOnlyWithItsSignature) {
    const auto credit = [&](const std::string& noticeId, const std::string& key) {
        const std::string user = Concat(m_player.userId);
        // The signed text ends in the same 5 that the body sends as diamonds; if one changes, the
        // other must too.
        const std::string sign = Hex::Lower(Crypto::HmacSha256(key, Concat(noticeId, '|', user, "|5")));
        const std::string url = Settings::Text("serviceUrl");
        return Http::Fetch({.url = url.substr(0, url.find('/', url.find("://") + 3)) + "/ads/offerwall",
                            .method = EHttpMethod::Post,
                            .body = Format(R"({{"noticeId":"{}","userId":"{}","diamonds":5,"sign":"{}"}})", noticeId,
                                           user, sign)})
            .status;
    };
    EXPECT_EQ(credit("offer-1", "not-the-key"), 403);
    EXPECT_EQ(credit("offer-1", Settings::Text("offerWallKey")), 200);
    // The repeated notice is answered with 200 like the first, but the balance rises by 5 only
    // once, from 100 to 105.
    EXPECT_EQ(credit("offer-1", Settings::Text("offerWallKey")), 200);
    Expect("user.diamond=105");
}

// A daily task's raised reward takes a watched video of its own: without one it is refused and nothing is paid; with
// one the reward comes once more, and the video is used up.
TEST_F(AdRewards, ADailyTasksRaisedRewardTakesAWatchedVideoOnce) {
    Open(1);
    Check(93, "'bookId':7,'chapterId':1");
    // A video opened for another source does not serve the daily task, so the raised claim is
    // refused, and the plain reward is not paid in its place.
    Watch("ShopAd");
    Check(531, "'taskId':2,'step':1,'video':1", "code=98");
    Expect("user.rMoney=0");
    Watch("DailyTask");
    Check(531, "'taskId':2,'step':1,'video':1", "awardStr=3,10|3,10");
    Expect("user.rMoney=20");
}

} // namespace
} // namespace Zandrel::Service
