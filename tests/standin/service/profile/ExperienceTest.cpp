#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

using ExperienceRules = LocalServiceTest;

// The packed experience table gives a diamond spent 1 (50 a day) and an outfit item got 5 (50 a day).
TEST_F(ExperienceRules, EveryDiamondSpentAndEveryItemGotCountsWhereverItWasSpentOrGot) {
    Control("set user.rMoney=50 user.profile.level={'e':0,'rl':0}");
    Check(546, "'wardrobeList':[100041,100061],'diamond':30,'rMoney':20,'useProp':false,'propNum':0");
    Expect("user.diamond=70 user.profile.level.e=40");
    Check(546, "'wardrobeList':[100042],'diamond':45,'rMoney':0,'useProp':false,'propNum':0");
    Expect("user.diamond=25 user.profile.level.e=65 user.profile.level.tem.16=50 user.profile.level.tem.38=15");
}

} // namespace
} // namespace Zandrel::Service
