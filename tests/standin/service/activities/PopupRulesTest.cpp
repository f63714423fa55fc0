/*
 * Covers what may pop up in front of the player: the rating question, the announcements and a
 * timed task with its box. Each test writes the player's state through Control and then checks
 * what the matching message allows, sends or pays. The timed task is placed directly at a given
 * progress and age, so no chapter has to be read and no clock moved.
 */
#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

using PopupRules = LocalServiceTest;

TEST_F(PopupRules, TheRatingQuestionIsAllowedUntilThePlayerHasRated) {
    Check(184, "", "allowShow=1");
    Control("set user.RatedApp=1");
    Check(184, "", "allowShow=0");
}

TEST_F(PopupRules, AnnouncementsComeOnlyWhenTheirListChanged) {
    Control("set user.slapFaceImageInfos=[{'slapFaceId':1,'slapFaceType':2,'bgImg':'a_en'}]");
    const Json first = Check(6, "", "slapFaceImageInfos.size=1");
    const std::string key = first["slapFaceKey"].AsString();
    ASSERT_FALSE(key.empty());
    Check(6, Format("'slapFaceKey':'{}'", key), "slapFaceKey= slapFaceImageInfos.size=0");
    Control("set user.slapFaceImageInfos=[{'slapFaceId':2,'slapFaceType':1,'bgImg':'b_en'}]");
    // The list has the same length as before but other content; the old key must bring the new
    // list under a different key.
    EXPECT_NE(Check(6, Format("'slapFaceKey':'{}'", key), "slapFaceImageInfos.size=1")["slapFaceKey"].AsString(), key);
}

/// One timed task of 24 hours: started, finished with three chapters, for 10 diamonds and 2 tickets.
class LimitTaskRules : public LocalServiceTest {
protected:
    void SetUp() override {
        LocalServiceTest::SetUp();
        Control(
            "set rules.limitTimeTasks=[{'id':'1','triggercondition':'35','triggernumber':'1','finishcondition':"
            "'2','finishnumber':'3','reward':'1,10|2,2','limittime':'24'}] user.enableLimitTimeTask=1");
    }
    void SetTask(std::string_view progress, int startedAgo) {
        // Doubled braces are Format's escape for single ones. The start is counted back from _pt
        // in the service's own reply: with progress 3, 60 seconds ago and a _pt of 1000, p becomes
        // {'1':{'1':3}} and st becomes {'1':940}.
        Control(Format("set user.limitTimeTask={{'t':{{'1':1}},'p':{{'1':{{'1':{}}}}},'st':{{'1':{}}}}}", progress,
                       Check(6, "")["_pt"].AsInt() - startedAgo));
    }
};

TEST_F(LimitTaskRules, TheBoxIsGrantedOnceForAFinishedTaskInTime) {
    SetTask("2", 60);
    Check(368, "'taskId':1", "code=98");
    SetTask("3", 60);
    Check(368, "'taskId':2", "code=98");
    Check(368, "'taskId':1");
    // The reward 1,10|2,2 adds 10 diamonds to the starting 100 and 2 tickets to the starting 2.
    Expect("user.diamond=110 user.ticket=4 user.limitTimeTask~\"r");
    Check(368, "'taskId':1", "code=98");
    Expect("user.diamond=110");
}

TEST_F(LimitTaskRules, ALateClaimOrAnEndedActivityGetsNothing) {
    // Progress is complete here, so only the age of 24 hours, the task's whole limit, can cause
    // the refusal.
    SetTask("3", 24 * 3600);
    Check(368, "'taskId':1", "code=98");
    Control("set user.enableLimitTimeTask=0");
    // The task is finished and in time again, so code 130 comes from the switched-off activity and
    // not from lateness, which gives 98.
    SetTask("3", 60);
    Check(368, "'taskId':1", "code=130");
    Expect("user.diamond=100");
}

} // namespace
} // namespace Zandrel::Service
