#include "tools/drive/Command.h"
#include "tools/drive/Script.h"

namespace {

using Zandrel::Drive::Command;
using Zandrel::Drive::Failure;
using Zandrel::Drive::Line;

/// The message that the check of the script's one line throws, or nothing when the line may run.
std::string Refusal(std::string_view text) {
    const Line line = Line::ParseScript(text).front();
    const Command* command = Command::Named(line.command);
    if (!command || !command->check) return {};
    try {
        command->check(line);
    } catch (const Failure& failure) {
        return failure.what();
    }
    return {};
}

TEST(ScriptChecks, ExpectNoTakesATextOrAKindAndSendsAWindowToGone) {
    for (const char* fine :
         {R"(expect no "UIBookGiftOptionWindow")", R"(expect no "Claim for free")", R"(expect no "^key")",
          "expect no secrets", "expect no alarms", R"(expect no sound "theme")", R"(expect no error "frame rate")",
          "expect no exactly \"Read first (15)\"", R"(expect "Claim")", R"(expect exactly "a")"}) {
        EXPECT_EQ(Refusal(fine), "") << fine;
    }
    // Each of these was taken for a text that no label ever holds, and so held whatever the screen showed.
    for (const char* vacuous : {"expect no UIBookGiftOptionWindow", "expect no UINewGiftDetailWindow/m_btnClose",
                                R"(expect no exactly)", "expect no sound", "expect no secrets now", "expect no"}) {
        EXPECT_NE(Refusal(vacuous), "") << vacuous;
    }
    EXPECT_THAT(Refusal("expect no UIPlayerLevelUpWindow"), testing::HasSubstr("gone UIPlayerLevelUpWindow"));
}

} // namespace
