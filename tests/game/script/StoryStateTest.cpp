/*
 * Checks what happens to script text once a story is running: property lists are parsed,
 * conditions are put to the story's data, and placeholders in messages are replaced. The fixture
 * puts one role with known values into m_book.storyData, and the parsed lists and the static
 * TokenMatch functions find their answers there. The last test uses TokenMatch alone and needs no
 * story.
 */
#include "game/reader/state/DataStoryRole.h"
#include "game/reader/state/ECollectType.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/script/BookScriptCmdPropertyList.h"
#include "game/script/ConditionCompareInfo.h"
#include "game/script/support/CompilerTest.h"

namespace Zandrel {

namespace {

using testing::ElementsAre;

/// Property lists and placeholders, in a story that is under way.
class StoryStateTest : public CompilerTest {
protected:
    // The numbers decide the results below: love 3 makes >= 3 hold and > 3 fail, and of the two
    // cases that ask for outfit = gown only Anna's holds. Ben gets no data at all.
    void SetUp() override {
        m_book.configAvatarEnList.values().front()->partID = 4;
        m_book.storyData = MakeShared<StoryDataMgr>();
        m_anna = m_book.storyData->GetRole("anna");
        m_anna->nickName = "Annie";
        m_anna->SetProp("love", 3);
        m_anna->SetItem("clue", 2);
        m_anna->SetItem("rose", 1);
        m_anna->SetAvatar(EAvatar::outfit, 4);
    }

    static BookScriptCmdPropertyList Parsed(std::string_view text) {
        BookScriptCmdPropertyList list;
        list.Parse(text);
        return list;
    }
    // ReplaceRoleName changes its argument in place, so the text is taken by value and handed
    // back.
    static std::string WithNames(std::string text) {
        TokenMatch::ReplaceRoleName(text);
        return text;
    }

    Shared<DataStoryRole> m_anna;
};

// A fault is noted in errorMsg and reading goes on: cost 5 lacks its colon but still costs 5. A
// number too large for an int leaves the cost at 0 while its text is kept, and two messages are
// joined into one.
TEST_F(StoryStateTest, PropertyListsKeepGoingAfterAFault) {
    const struct {
        const char *text, *written, *error;
        int cost;
    } cases[] = {
        {"hello world", "(hello world)", "", 0},
        {"hello Cost: 5", "(hellocost: 5)", "", 5},
        {"cost 5", "(cost: 5)", "parse dot failed:5", 5},
        {"cost: none", "(cost: none)", "", 0},
        {"cost: 99999999999", "(cost: 99999999999)", "parse int failed: 99999999999", 0},
        {"message: a message: b", "(a  b)", "", 0},
        {"wait time is up", "(waittime: is up)", "parse dot failed:is up", 0},
        {"condition:", "(condition:)", "parse condition failed:", 0},
    };
    for (const auto& [text, written, error, cost] : cases) {
        const auto list = Parsed(text);
        EXPECT_EQ(std::tuple(list.ToString(), list.errorMsg, list.GetCostProperty()), std::tuple(written, error, cost));
    }
    // In this story a plain cost of 3 is not met, while the same amount in MAGIC is.
    EXPECT_TRUE(Parsed("cost: 3 MAGIC").IsSuccess());
    EXPECT_FALSE(Parsed("cost: 3").IsSuccess());
    EXPECT_EQ(Parsed("time: 1.5").GetTimeProperty(), 1.5f);
    // A time that cannot be read falls back to half a second.
    EXPECT_EQ(Parsed("time: soon").GetTimeProperty(), 0.5f);
    // Only the time fault arrives here; those in the table stayed in their lists.
    EXPECT_THAT(TakeErrors(), ElementsAre("parse time failed: soon"));
}

TEST_F(StoryStateTest, TextsForThePlayerComeWithoutTheBlankAfterTheirName) {
    const auto list = Parsed("cost: 25 button: Arrive in style message: Silk from the south");
    EXPECT_EQ(std::tuple(list.GetButtonProperty(), list.GetMessageProperty()),
              std::tuple("Arrive in style", "Silk from the south"));
    // Words without a property name count as the message.
    EXPECT_EQ(Parsed("Just words").GetMessageProperty(), "Just words");
}

// The form of the text picks the kind of condition: clue = 2 compares a count, while clue == 2
// becomes a GainedItem. A property that was never set counts as 0, so İda's love <= 0 holds.
TEST_F(StoryStateTest, ConditionsAskTheStory) {
    const struct {
        const char *text, *kind;
        bool holds;
    } cases[] = {
        {"Anna love >= 3", "RoleProp", true},
        {"Anna love > 3", "RoleProp", false},
        {"İda Ōno love <= 0", "RoleProp", true},
        {"drawer > 0", "Searching", false},
        {"clue = 2", "SignCount", true},
        {"Anna outfit = gown", "RoleAvatar", true},
        {"Ben outfit = gown", "RoleAvatar", false},
        {"Rose < 1", "GainCount", false},
        {"Rose", "GainedItem", true},
        {"Anna mask = gown", "GainedItem", false},
    };
    for (const auto& [text, kind, holds] : cases) {
        const auto list = Parsed(Concat("condition: ", text));
        const ConditionCompareInfo& condition = *list.conditionInfo;
        // typeid on a reference gives the type of the actual object, so this checks which kind the
        // parser created.
        EXPECT_EQ(TypeName(typeid(condition)), Concat("ConditionCompareInfo_", kind)) << text;
        EXPECT_EQ(Strings::ToLower(condition.ToString()), Strings::ToLower(text));
        EXPECT_EQ(list.IsConditionSuccess(), holds) << text;
    }
    EXPECT_TRUE(Parsed("condition: clue == 2").conditionInfo.As<ConditionCompareInfo_GainedItem>());
    // Rose is listed once although two cases name it, drawer is not listed, and Anna mask = gown
    // adds only its first word.
    EXPECT_THAT(m_book.storyParseItemList, ElementsAre("CLUE", "ROSE", "ANNA"));
}

TEST_F(StoryStateTest, PlaceholdersAreFilledIn) {
    EXPECT_EQ(WithNames("{Anna name} {Anna lastname} of {country name}"), "Annie anna of Country");
    // One unknown role leaves the whole text as it was, including the name that could be filled
    // in.
    EXPECT_EQ(WithNames("{Ben name} and {Anna name}"), "{Ben name} and {Anna name}");
    EXPECT_EQ(WithNames("} {Anna name}"), "} {Anna name}");
    // A name that looks like a placeholder must not be replaced again, or filling it in would
    // never end.
    m_anna->nickName = "{Anna name}";
    EXPECT_EQ(WithNames("Hi {Anna name}, {Anna lastname}."), "Hi {Anna name}, anna.");

    EXPECT_EQ(TokenMatch::ReplacePropHolder("{Anna Love} of {Ben love}"), "3 of {Ben love}");
    // A placeholder without a property is removed, whereas Ben's, which names one, stays.
    EXPECT_EQ(TokenMatch::ReplacePropHolder("a{nobody}b"), "ab");
    EXPECT_EQ(TokenMatch::ReplacePropHolder("a}b{c}"), "a}b");
    EXPECT_EQ(TokenMatch::ReplaceCollectItemCount("You have {stamps Number}."), "You have 0.");
    // A board fills in the property after the names; the braces that the player typed into a name stay as typed.
    EXPECT_EQ(TokenMatch::ReplaceNamesAndPropHolder("Hello again, {Anna name}."), "Hello again, {Anna name}.");
    EXPECT_EQ(TokenMatch::ReplaceNamesAndPropHolder("{Anna name} has {Anna love}."), "{Anna name} has 3.");
    m_anna->nickName = "Annie";
    EXPECT_EQ(TokenMatch::ReplaceNamesAndPropHolder("{Anna name} has {Anna love}."), "Annie has 3.");
}

TEST(TokenMatchTest, TokensTakeCharactersNotBytes) {
    TokenMatch match;
    // Both references are read after the match, so adding the second token must not move the
    // first.
    const Token& digits = match.AddTokenInt();
    const Token& rest = match.AddTokenReadToEnd();
    ASSERT_TRUE(match.Match("é1 Y2"));
    // The rest starts after two characters, é1. As é takes two bytes in UTF-8, a count in bytes
    // would stop before the 1.
    EXPECT_EQ(std::tie(digits.matchedValue, rest.matchedValue), std::tuple("12", "Y2"));

    std::string message;
    int diamonds = 0;
    // The unit has to be diamond exactly; the plural is refused.
    EXPECT_FALSE(TokenMatch::ExtractDiamond("Go (cost: 5 diamonds)", message, diamonds));
    ASSERT_TRUE(TokenMatch::ExtractDiamond("İ Go (cost: 5 diamond) ", message, diamonds));
    // The message comes back in lower case and keeps the blank before the bracket.
    EXPECT_EQ(std::tie(message, diamonds), std::tuple(Strings::ToLower("İ Go "), 5));
}

} // namespace

} // namespace Zandrel
