/*
 * Pins down the text, reward, JSON and calendar helpers on awkward input: empty parts, bad
 * numbers, wide characters and overflow. The helpers are static and are called directly, without a
 * fixture. The calendar case moves the shared service clock and must set its offset back to 0, or
 * later cases would inherit the date.
 */
#include "game/kernel/util/UtilString.h"

#include "game/kernel/util/Util.h"
#include "game/kernel/util/UtilJson.h"
#include "game/kernel/util/UtilTime.h"

using namespace Zandrel;
using testing::ElementsAre;
using S = UtilString;

TEST(UtilString, SplitsForgiveBadNumbers) {
    // A bad part becomes 0 and keeps its place, and so does 9999999999, which does not fit an int.
    EXPECT_THAT(S::SplitToInt("1,,x, +4,9999999999", ','), ElementsAre(1, 0, 0, 4, 0));
    // The comma groups thousands before the decimal point; after it, the number is bad and gives
    // 0.
    EXPECT_THAT(S::SplitToFloat("1,250.5;0.5,1", ';'), ElementsAre(1250.5f, 0));
    EXPECT_EQ(S::SplitStrToIntArr2("1,2||3"), (Rewards{{1, 2}, {}, {3}}));
    // The outer separator is a regular expression, hence the escaped bar; "#+" below takes a run
    // of marks as one.
    EXPECT_EQ(S::SplitStrToIntArr3("1,2;3|4", "\\|", ';', ',')[0], (Rewards{{1, 2}, {3}}));
    EXPECT_THAT(S::SplitStrToArr2("a,b##c#", "#+", ','),
                ElementsAre(ElementsAre("a", "b"), ElementsAre("c"), ElementsAre()));
}

TEST(UtilString, NumbersAndClocksReadAsPlayersKnowThem) {
    // A unit starts above its own size: 1000 stays plain and a million is still "1000K". 90,061
    // seconds is a day, an hour, a minute and a second; ConvertSeconds drops the day,
    // ConvertSeconds2 turns it into 25 hours.
    const std::pair<std::string, std::string> cases[] = {
        {S::GetSimpleNumber(1000), "1000"},
        {S::GetSimpleNumber(1100), "1.1K"},
        {S::GetSimpleNumber(1250), "1.2K"},
        {S::GetSimpleNumber(1'000'000), "1000K"},
        {S::GetSimpleNumber(2'000'000), "2M"},
        {S::GetSimpleNumber(-5000), "-5000"},
        {S::ConvertSeconds(90'061, 2), "01:01:01"},
        {S::ConvertSeconds2(90'061, 2), "25:01:01"},
        {S::ConvertSeconds(-3, 0), "00:00"},
        {S::ConvertSeconds2(3600, 0), "1:00:00"},
        {S::ConvertTime2Str(59), "00:00m:59s"},
        {S::ConvertTime2Str(48 * 3600), "48:00m:00s"},
        {S::ConvertTime2Str(73 * 3600), "3Day"},
        {S::ConvertTime4Str(360'061, '-'), "100-01-01"},
        {Util::FloatToString(10), "10"},
        {Util::FloatToString(0.5f), "0.5"},
        {Util::ColorToHex(Util::HexToColor("#12zzF")), "120000"},
    };
    for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

TEST(UtilString, ACutKeepsWhatFitsAndSplitsNoPair) {
    // The UTF-8 form has 8 bytes, so 13 is a weighted length and not a byte count.
    EXPECT_EQ(S::StrLength("a?é😀"), 13);
    EXPECT_EQ(S::CutByteString("ab汉字", 5), "ab汉");
    EXPECT_EQ(S::CutByteString("ééé", 4), "ééé");
    EXPECT_EQ(S::CutByteString("a😀", 4), "a");
    EXPECT_EQ(S::CutByteString("汉字abcd", 3, 4), "字a");
    EXPECT_EQ(S::CutByteString("汉字abcd", 2, 5), "汉字");
}

TEST(UtilString, ScansBracesAndSections) {
    // Indices count UTF-16 units: the emoji takes 0 and 1, so the brace at 2 closes at 7.
    EXPECT_EQ(S::GetRightIndex("😀{a{b}}}", 2), 7);
    EXPECT_EQ(S::GetRightIndex("{{}", 0), -1);
    EXPECT_EQ(S::FindNextBraceWithToken("{a} {  @b}", u'@'), 4);
    const auto sections = S::GetContent("#one\r\n a \r\n\r\nend\n#alone", false, "end", "#");
    EXPECT_THAT(sections.Keys(), ElementsAre("one"));
    EXPECT_THAT(sections["one"], ElementsAre("a"));
}

TEST(UtilString, AFailedUnpackingLogsOnlyTheLength) {
    EXPECT_EQ(S::GZipUncompress(S::GZipCompress("Grüße")), "Grüße");
    Object owner;
    std::string logged;
    Log::OnEntry().Add(&owner, [&](const LogEntry& entry) { logged = entry.text; });
    EXPECT_THROW(S::GZipUncompress("my token"), Error);
    EXPECT_EQ(logged, "解压字符串失败，str = 8");
}

TEST(UtilRewards, MergeByWholeRewardOrByProp) {
    EXPECT_EQ(S::combAwardStr("1,50|2,3|4,1,0,5", "1,20|4,1,0,6|"), "1,70|2,3|4,1,0,5|4,1,0,6");
    // Merging by prop sums 1 and 3 to 4, drops the third field and stops at the largest int.
    EXPECT_EQ(S::CombineReward("2,1,9|1,2147483647|2,3|1,1"), "2,4|1,2147483647");
    Rewards first{{1, 10}, {2, 5}};
    // Sums are written into the first list too, but the new prop 3 appears in the result alone.
    EXPECT_EQ(Util::MergeIntArr(first, {{1, 3}, {3, 1}}), (Rewards{{1, 13}, {2, 5}, {3, 1}}));
    EXPECT_EQ(first, (Rewards{{1, 13}, {2, 5}}));
    EXPECT_EQ(Util::MergeIntArr({{1, 1, 7}, {2, 1, 7}}), (Rewards{{1, 1, 7}, {2, 1, 7}}));
    EXPECT_EQ(Util::MergeIntArr({{1, 1, 7}, {1, 1, 8}}), (Rewards{{1, 2}}));
}

TEST(UtilJson, ZerosAreLeftOutAndABadNumberIsZero) {
    Json object = Json::Object({{"bad", "12a"}, {"none", nullptr}});
    UtilJson::ToJson(object, "zero", 0);
    int number = 0;
    std::string text;
    UtilJson::FromJson(object, "zero", number, 5);
    EXPECT_EQ(number, 5);
    // A missing or null value takes the default, while an unreadable one gives 0.
    UtilJson::FromJson(object, "bad", number, 5);
    EXPECT_EQ(number, 0);
    UtilJson::FromJson(object, "none", text, "fallback");
    EXPECT_EQ(text, "fallback");
}

TEST(UtilTime, TheCalendarFollowsTheServiceClock) {
    const auto stamp = [](const char* text) { return UtilTime::CovertDateTimeToInt(DateTime::Parse(text).value()); };
    UtilTime::JuageServerTimeOffset(stamp("2023-12-31 12:00") * int64_t(1000));
    // 31 December 2023 is a Sunday, the last day of a week that begins on Monday.
    EXPECT_EQ(UtilTime::GetFirstDayOfWeek(), stamp("2023/12/25"));
    EXPECT_EQ(UtilTime::GetFirstDayOfMonth(), stamp("12/1/2023"));
    EXPECT_EQ(UtilTime::GetNextFirstDayOfMonth(), stamp("2024-01-01T00:00:00"));
    EXPECT_EQ(S::GetRemainTimeStr2(stamp("2024-01-03 17:30"), 1), "3d 5h");
    UtilTime::serverTimeOffset = 0;

    EXPECT_EQ(UtilTime::GetDayZeroHourSecond(1'700'000'000, 8), 1'699'977'600);
    // Two minutes apart, yet across midnight: calendar days count, not elapsed time.
    EXPECT_EQ(UtilTime::GetDaysDifference(stamp("2024-02-29 23:59"), stamp("2024-03-01 00:01")), -1);
    EXPECT_FALSE(DateTime::Parse("2023-02-29"));
    EXPECT_EQ(DateTime(2024, 1, 5, 15, 7).ToString("MMM dd yyyy 'at' hh:mmtt"), "Jan 05 2024 at 03:07PM");
}
