/*
 * Checks that a rating outside one to five stars is refused and leaves the question open, while a
 * valid one is stored and ends it.
 */
#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

constexpr int AllowRating = 184;
constexpr int Rate = 185;

using RatingRules = LocalServiceTest;

TEST_F(RatingRules, OneToFiveStarsEndTheAsking) {
    for (const int stars : {0, 6, -1}) Check(Rate, Format("'starLevel':{}", stars), "code=103");
    Check(AllowRating, "", "allowShow=1");
    Check(Rate, "'starLevel':4");
    Expect("user.RatedApp=4");
    Check(AllowRating, "", "allowShow=0");
}

} // namespace
} // namespace Zandrel::Service
