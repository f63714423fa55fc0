#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

/// The moon puzzle's three sets as the service stands them when the activity names none: 701 and 702 make the small
/// set (two exchanges, one more for a VIP and for a diamond card), 703 to 706 the middle one, all six the large one.
class CollectPuzzleService : public LocalServiceTest {
protected:
    static constexpr int Now = 1'900'000'000;

    void SetUp() override {
        LocalServiceTest::SetUp();
        Control(Format("clock {}", Now));
        Runs(Now + 3600);
    }

    /// The event, ending at `end` and shown a day longer.
    void Runs(int end) {
        Control(
            Format("set activities.customActivities=[{{'actiId':140,'actiType':14,'showTime':{},'startTime':{},"
                   "'endTime':{},'hideTime':{}}}]",
                   Now - 3600, Now - 3600, end, end + 86400));
    }

    /// The player's pieces, as "piece:count,...".
    void Owns(std::string_view pieces) {
        std::string icons;
        for (const std::string& entry : Strings::SplitNonEmpty(pieces, ',')) {
            const List<std::string> parts = Strings::Split(entry, ':');
            icons += Format("{}\\\"{}\\\":{}", icons.empty() ? "" : ",", parts[0], parts[1]);
        }
        Control(Format("set user.userActivityList=[{{'actiId':140,'extendInfo':'{{\\\"icons\\\":{{{}}}}}'}}]", icons));
    }
};

TEST_F(CollectPuzzleService, ExchangesAFullSetWhileExchangesAreLeftAndEachIdentityAddsItsOwnOnce) {
    Owns("701:4,702:4");
    Check(290, "", "exchangeConfigList.0.id=1 exchangeConfigList.2.need=701,1|702,1|703,1|704,1|705,1|706,1");
    Check(291, "'exchangeId':1,'type':1", "award=3,50");
    Check(291, "'exchangeId':1,'type':1", "award=3,50");
    Check(291, "'exchangeId':1,'type':1", "code=98");
    // Not a VIP yet: refused; a VIP: one more, once.
    Check(292, "'exchangeId':1,'type':1", "code=98");
    Control(Format("set user.MonthCardOver={}", Now + 86400));
    Check(292, "'exchangeId':1,'type':1");
    Check(292, "'exchangeId':1,'type':1", "code=98");
    Check(291, "'exchangeId':1,'type':1", "award=3,50");
    Check(291, "'exchangeId':1,'type':1", "code=98");
    Expect("user.rMoney=150");
    Check(290, "", "icons={\"701\":1,\"702\":1} exchangeCount={\"1\":3} extraTimesState={\"1\":[1]}");
}

TEST_F(CollectPuzzleService, RefusesWhatTheRulesDoNotAllowAndChangesNothing) {
    Owns("701:1,702:1,703:1");
    struct Case {
        int id;
        std::string_view fields;
    };
    const Case refused[] = {
        {291, "'exchangeId':2,'type':1"}, // the middle set is not complete
        {291, "'exchangeId':9,'type':1"}, // no such set
        {291, "'exchangeId':1,'type':2"}, // recycling waits for the end
        {291, "'exchangeId':1,'type':3"}, // no such exchange
        {292, "'exchangeId':3,'type':1"}, // the large set has no extra exchanges
        {292, "'exchangeId':1,'type':2"}, // the small set names no such identity
        {292, "'exchangeId':2,'type':3"}, // no diamond card
        {293, "'wantId':704"},            // no wild card
    };
    for (const Case& one : refused) Check(one.id, one.fields, "code=98");
    Check(290, "", "icons={\"701\":1,\"702\":1,\"703\":1} exchangeCount={} extraTimesState={}");
    Owns("51:1");
    Check(293, "'wantId':999", "code=98");
    Check(293, "'wantId':51", "code=98");
    Check(293, "'wantId':706");
    Check(293, "'wantId':706", "code=98");
    Check(290, "", "icons={\"51\":0,\"706\":1}");
}

TEST_F(CollectPuzzleService, AfterTheEndTheSmallerSetsRecycleWhatIsLeftOnce) {
    Owns("701:2,702:1,703:1");
    Runs(Now - 60);
    Check(290, "", "code=98");
    Check(291, "'exchangeId':1,'type':1", "code=98");
    // 701 and 702 recycle at 10 and 15 R coins a piece.
    Check(291, "'exchangeId':1,'type':2", "award=3,35");
    Check(291, "'exchangeId':1,'type':2", "code=98");
    Check(291, "'exchangeId':3,'type':2", "code=98");
    Expect("user.rMoney=35");
}

TEST_F(CollectPuzzleService, EveryThirdStoryChoiceDropsAPieceWhileTheEventRuns) {
    Control("set user.events.puzzleDrops=[705]");
    Open(1);
    Check(98, m_player.Choice(7, 1, "door", 0), "dropIconNum=0");
    Check(98, m_player.Choice(7, 1, "door", 0), "dropIconNum=0");
    Check(98, m_player.Choice(7, 1, "door", 0), "dropIconNum=705");
    Check(290, "", "icons={\"705\":1}");
    Runs(Now - 60);
    for (int i = 0; i < 3; ++i) Check(98, m_player.Choice(7, 1, "door", 0), "dropIconNum=0");
}

} // namespace
} // namespace Zandrel::Service
