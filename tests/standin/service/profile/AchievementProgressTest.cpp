#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

/// The achievements of the packed table: 1 chapters read (targets 1, 10, 50, 200), 2 stories finished (1, 3, 10),
/// 3 paid choices (1, 20, 100), 4 days logged in in a row (3, 7, 30), 5 a linked account (1).
class AchievementProgressRules : public LocalServiceTest {
protected:
    Json Claim(int achievementId, int step, std::string conditions = {}) {
        return Check(532, Format("'achievementId':{},'step':{}", achievementId, step), std::move(conditions));
    }
};

TEST_F(AchievementProgressRules, WhatTheServiceCountsItselfReachesAStageWithoutAnyCountFromTheClient) {
    Control("set user.profile.achievements={'p':{},'s':{}} user.CompleteChapterCount=0");
    Claim(1, 1, "code=98");
    Claim(3, 1, "code=98");
    Open(1);
    Check(98, m_player.Choice(7, 1, "gate", 20), "payDiamond=20");
    Check(93, "'bookId':7,'chapterId':1");
    Claim(1, 1, "awardStr=1,1");
    Claim(1, 2, "code=98");
    Claim(3, 1, "awardStr=3,20");
    Expect("user.profile.achievements.p.3=1 user.profile.achievements.s.3=1 user.profile.achievements.s.1=1");
}

TEST_F(AchievementProgressRules, AKindThatTheAccountCountsIsReadFromTheAccount) {
    const struct {
        const char* account;
        int achievementId;
        const char* reward;
    } cases[] = {
        {"user.finishBookCount=1", 2, "1,5"},
        {"user.loginContinueDay=3", 4, "2,1"},
    };
    for (const auto& c : cases) {
        Control("set user.profile.achievements={'p':{},'s':{}} user.finishBookCount=0 user.loginContinueDay=1");
        Claim(c.achievementId, 1, "code=98");
        Control(Concat("set ", c.account));
        Claim(c.achievementId, 1, Concat("awardStr=", c.reward));
    }
    // A guest has linked nothing; progress claimed to be there is not taken for it.
    Control("set user.profile.achievements={'p':{'5':1},'s':{}}");
    Claim(5, 1, "code=98");
}

} // namespace
} // namespace Zandrel::Service
