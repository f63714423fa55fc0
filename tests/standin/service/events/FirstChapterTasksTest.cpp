#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

/// The bonus task 1 (three chapters), the challenge's one stage (two chapters) and the flip cards' reading task (two
/// chapters for one more chance) count a chapter finished for the first time; the daily chapter task counts every
/// completion.
class FirstChapterTasks : public LocalServiceTest {
protected:
    void SetUp() override {
        LocalServiceTest::SetUp();
        Control(
            "set user.ticket=10 user.enabledHideTask=1 user.hideTaskResetTime=00:00:00 user.hideTask={'ut':0,'l':[1]}");
        Control(
            "set activities.customActivities=[{'actiId':180,'actiType':18,'showTime':1700000000,"
            "'startTime':1700000000,'endTime':1990000000,'hideTime':1990000000,"
            "'param':'1,10|1,5|3,20|2,1|1,2|3,50|1,20|2,2|3,10','extendParam':'951'},{'actiId':150,"
            "'actiType':15,'showTime':1700000000,'startTime':1700000000,'endTime':1990000000,"
            "'hideTime':1990000000}]");
        Control(R"(set user.activityConfigList=[{'actiId':180,'extendConfig':'{\"freeTimes\":2,\"readTask\":2}'},)"
                R"({'actiId':150,'extendConfig':'{\"taskList\":[[\"2\",\"1\",\"2\",\"1,5\"]]}'}])");
    }
    void ReadChapter(int chapter) {
        Open(chapter);
        Check(93, Format("'bookId':7,'chapterId':{}", chapter));
    }
    void ClaimBonus(bool done) { Check(373, "'id':1,'rewardSource':0", done ? "" : "code=98"); }
};

TEST_F(FirstChapterTasks, AChapterReadAgainCountsForTheDailyTaskButNotForTheBonusChallengeAndFlipCardTasks) {
    Check(308, "", "freeTimes=2");
    ReadChapter(1);
    ReadChapter(1);
    Check(308, "", "freeTimes=2");
    Check(294, "'type':2,'step':1", "code=98");
    ReadChapter(2);
    Check(308, "", "freeTimes=3");
    Check(294, "'type':2,'step':1", "awardStr=1,5");
    // Three completions reach the daily task's second target.
    Check(531, "'taskId':2,'step':1,'video':0");
    Check(531, "'taskId':2,'step':2,'video':0");
    ClaimBonus(false);
    ReadChapter(2);
    ClaimBonus(false);
    ReadChapter(3);
    ClaimBonus(true);
}

} // namespace
} // namespace Zandrel::Service
