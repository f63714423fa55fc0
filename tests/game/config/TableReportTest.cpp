/*
 * Loads a world_param table with a repeated key and checks both the values read from it and the
 * error message sent to the service.
 */
#include "game/config/WorldParam.h"
#include "game/support/ServiceTest.h"

namespace Zandrel {
namespace {

using TableReport = ServiceTest;

TEST_F(TableReport, ARepeatedKeyKeepsTheFirstRowAndTellsTheServiceOnce) {
    // The second load meets the same repeated key, yet the service's count stays 1.
    for (int load = 0; load < 2; ++load)
        SetTable("world_param", {"Key\tValue", "chapterBonus\t5", "short", "chapterBonus\t9", "other\t1"});
    EXPECT_EQ(WorldParam("chapterBonus", 0), 5);
    EXPECT_EQ(WorldParam("other", 0), 1);
    Control(
        "expect sent 186 \"errorMsg~TConfigDictionary.LoadContent 有重复的KEY：\" modelName=Client errorLevel=10 "
        "count 1");
    Control("expect no sent 186 errorMsg~#ERR#");
    TakeErrors();
}

} // namespace
} // namespace Zandrel
