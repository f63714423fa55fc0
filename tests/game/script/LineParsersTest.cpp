/*
 * Compiles short story scripts and checks which parser takes a line, what message a rejected line
 * leaves, and which values end up in the command built from it. Compile fills m_parsers with the
 * names for the latest script, while m_book gathers the items and properties that scripts mention.
 * Last compiles too and hands back a command of the requested type, so a test can read its fields
 * at once. Messages pile up until TakeErrors empties them, so a check covers what came since the
 * previous one. Two tests go past the compiler and fill a GrammerTree with patterns of their own.
 */
#include <set>

#include "game/interpreter/choices/OptionCmds.h"
#include "game/script/BookScriptCmdPropertyList.h"
#include "game/script/grammar/GrammerTree.h"
#include "game/script/parsers/CameraParsers.h"
#include "game/script/parsers/DialogueParsers.h"
#include "game/script/parsers/EffectParsers.h"
#include "game/script/parsers/FlowParsers.h"
#include "game/script/parsers/ItemParsers.h"
#include "game/script/parsers/MediaParsers.h"
#include "game/script/parsers/RoleParsers.h"
#include "game/script/support/CompilerTest.h"

namespace Zandrel {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using LineParsersTest = CompilerTest;
using Cases = std::initializer_list<std::pair<const char*, const char*>>;

// Pairs a script with the parser that must take its last line, so a row may begin with a line that
// only prepares the next, as the one with É does. Near twins show what decides: A and a go to
// different parsers, and key show, key show 2 and key show me go to three. The byte order mark is
// a literal of its own because a hex escape swallows any hex digits after it, and the B and E of
// BEGIN are such digits.
const Cases ParserOfLine = {
    {"Anna:Hi", "RoleTalk"},
    {"narrator * top : Hi", "NarratorTop"},
    {"narrator | announcer : Hi", "Narrator"},
    {"* camera left", "CameraMove"},
    {">", "CameraFar"},
    {">>", "CameraNear"},
    {">>>", "CameraCloseup"},
    {"* + intro", "VideoBegin"},
    {"* - intro", "VideoEnd"},
    {"*+rain", "Effect"},
    {"* - rain", "EffectClose"},
    {"* - rain + snow", "EffectOpenClose"},
    {"* gain rose", "Gain"},
    {"message : Hi", "Message"},
    {"* Anna lastname : Who? | Vale", "Naming"},
    {"* role", "Role"},
    {"* model ( hair )", "Model"},
    {"* Anna hat 0", "CloseAvatar"},
    {"* Anna hat reset", "ChangeAvatarReset"},
    {"* Anna hat record", "ChangeAvatarRecord"},
    {"* Anna outfit gown", "ChangeAvatar"},
    {"#Options", "SwitchModuleBegin"},
    {"\xEF\xBB\xBF"
     "BEGIN",
     "Begin"},
    {"end", "End"},
    {"* scene park + rain", "Scene"},
    {"* goto x", "Goto"},
    {"* wait 1e1", "Wait"},
    {"* condition\nÉ. Go", "SelectBranchOption"},
    {"A", "SwitchModuleFlag"},
    {"***", "SwitchModuleEnd"},
    {"* play sound Nan", "PlaySound"},
    {"* stop sound door", "StopSound"},
    {"* play music waltz", "PlayMusic"},
    {"* stop music", "StopMusic"},
    {"* music volume 0.5 (2)", "MusicVolume"},
    {"* footprint 12", "FootPrintBegin"},
    {"* footprint end", "FootPrintEnd"},
    {"* + mask (0x000000, 50)", "MaskBegin"},
    {"* - mask (000000, 1)", "MaskEnd"},
    {"* + light (FFCC00, 60)", "LightBegin"},
    {"* - light", "LightEnd"},
    {"* + closeup", "CloseUpBegin"},
    {"* - closeup1", "CloseUpEnd"},
    {"* + shake (1)", "Shake"},
    {"* + shake2 (1)", "ShakeH"},
    {"* + shake1 (1)", "ShakeV"},
    {"* call to Ben", "PhoneCallBegin"},
    {"* hide phone", "PhoneCallEnd"},
    {"* show char (male)", "PhoneTextBegin"},
    {"* text end", "PhoneTextEnd"},
    {"* time 10 (default: A)", "TimeOption"},
    {"* Anna lastname Vale", "Name"},
    {"* item a, b", "ItemList"},
    {"* itemTip Take one", "ItemTip"},
    {"# option two", "Define"},
    {"* + vague", "VagueBegin"},
    {"* - vague", "VagueEnd"},
    {"* + sweep (1)", "Sweep"},
    {"* key show", "GiftShow"},
    {"* + openeye 2", "OpenEye"},
    {"* + closeeye", "CloseEye"},
    {"* Ben love + 2", "ChangeRoleProp"},
    {"* searching", "Searching"},
    {"* scene mask", "SceneMask"},
    {"* key show 2", "ItemShow"},
    {"* item", "Item"},
    {"* condition :", "Condition"},
    {"* Ben npc", "SetActorStanding"},
    {"*", "OpenCloseCamera"},
    {">R", "CameraFarRole"},
    {">>r", "CameraNearRole"},
    {">>>r", "CameraCloseupRole"},
    {"* letter font", "LetterBg"},
    {"* spineopen letter open", "LetterSpineOpen"},
    {"letter Dear Anna", "LetterContent"},
    {"* spineopen letter close", "LetterSpineClose"},
    {"preface Hi", "PrefaceContent"},
    {"* show phone", "ShowPhone"},
    {"* country naming : Where? | country", "CountryName"},
    {"a", "Flag"},
    {"* letter font hand", "LetterFont"},
    {"* drawer completed", "SearchCompleted"},
    {"magicbook Fire", "MagicBook"},
    {"journal Day one", "Journal"},
    {"* vademecum herbs", "Vademecum"},
    {"* + waterwave (3)", "WaterWave"},
    {"* Anna model Ben", "ChangeModel"},
    {"* key show me", "TakeItem"},
    {"* key - 1", "ChangeItem"},
    {"* stamps + 3", "CollectItem"},
    {"* stamps show", "CollectItemShow"},
    {"+ gift 1 Ben For you", "Gift"},
    {"* + drama", "DramaBegin"},
    {"* - drama", "DramaEnd"},
    {"* drama A", "DramaFlag"},
    {"* optionFB * icon (Ben) : He liked it", "OptionFeedBack"},
    // Ties, for a word that is both an item and a collection.
    {"* shell + 1", "CollectItem"},
    {"* shell show", "GiftShow"},
};

// Guards the table as well as the parsers: a parser without a row, a line that moves to another
// parser, or a pattern tree of another size makes it fail.
TEST_F(LineParsersTest, EveryParserTakesItsLine) {
    std::set<std::string> parsers;
    for (const auto& [line, parser] : ParserOfLine) {
        Compile(line);
        EXPECT_EQ(m_parsers.back(), parser) << line;
        parsers.insert(parser);
    }
    // The set drops repeats, such as the second CollectItem row, so its size is the number of
    // different parsers reached. A new parser therefore needs a row of its own.
    EXPECT_EQ(parsers.size(), m_compiler.GetParserList().size());

    // Empty lines are dropped here, which lets the filter below read node[0] without a check.
    const List<std::string> nodes = Strings::SplitNonEmpty(m_compiler.GetGrammerTree().Dump(), '\n');
    // A pattern that adds or removes a node changes this total, so an intended change to the
    // grammar has to update it.
    EXPECT_EQ(nodes.Count(), 511);
    // Children are indented in the dump, so a line that starts without a blank is a node at the
    // top of the tree.
    EXPECT_EQ(nodes.Filter([](const std::string& node) { return node[0] != ' '; }).Count(), 22);
}

// Most of these are close to a line that works. The wait line takes 1e1 but not -3, inf or 0x10; a
// light takes six hex digits but not nine digits or the word red; and a speaker with nothing after
// the colon is not dialogue.
TEST_F(LineParsersTest, LinesThatNoPatternCoversAreErrors) {
    for (const char* line :
         {"* play sound", "* /role Anna", "* wait -3", "* wait inf", "* wait 0x10", "Zoe : Hi",
          "Anna :", "* call to Ben (female, scene: park)", "* + light (123456789, 1)", "* + light (red, 1)"}) {
        Compile(line);
        EXPECT_THAT(m_parsers, ElementsAre("ERROR")) << line;
        // Expecting exactly one message works because TakeErrors empties the list; a leftover from
        // the previous line would make it two.
        EXPECT_THAT(TakeErrors(), ElementsAre(Format("[tale][chapter 3][line 1][script:{}]", line)));
    }
}

// A message is put together again from separate words, so its blanks can differ from the script:
// the one before a comma or an ellipsis goes, and the one before an opening bracket moves behind
// it. A bracket that reads as a property, such as (tag: a), leaves the text, while (there) stays.
TEST_F(LineParsersTest, FreeTextIsRebuiltFromItsWords) {
    for (const auto& [written, shown] : Cases{
             {"Well , I ... think", "Well, I... think"},
             {"Hi (there) well-known friend", "Hi( there) well-known friend"},
             {"Hi (tag: a)", "Hi"},
             {"It costs 3.50 now", "It costs 3.50 now"},
             {"<color=#ff0000>red</color>", "<color=#ff0000>red</color>"},
             {"color #1", "color# 1"},
             {"color <color=#ff0000>red</color>", "color <color=#ff0000>red</color>"},
             {"Ask Mr. Smith.", "Ask Mr. Smith."},
             {"Ask Mr. Smithson", "Ask Mr. Smithson"},
             {"Ask İDA ŌNO, now", "Ask İDA ŌNO, now"},
         })
        EXPECT_EQ(Last<BookScriptCmd_RoleTalk>(Concat("Anna : ", written))->msg, shown);
}

TEST_F(LineParsersTest, DialogueFillsItsFields) {
    // The role is stored in lower case and may hold a dot and a blank. The square brackets give
    // number2, and the round ones give face and speed together.
    const auto talk = Last<BookScriptCmd_RoleTalk>("Mr. Smith[2](SMILE, 3)*shout:Hi {*shake there} (id: x)");
    EXPECT_EQ(std::tie(talk->role, talk->faceExpress, talk->dialog, talk->speed, talk->number2),
              std::tuple("mr. smith", EFaceExpress::smile, EDialog::shout, 3, 2));
    // Taking out {*shake leaves both the blank before the brace and the one after the word, hence
    // two blanks in msg. msg2 holds the animated part alone, with its leading blank.
    EXPECT_EQ(std::tie(talk->msg, talk->msg2, talk->textAnim2), std::tuple("Hi  there", " there", "shake"));
    // The id keeps the blank that follows its colon, so a comparison with a bare x would fail.
    EXPECT_EQ(talk->propertyList->GetIdProperty(), " x");
    // Only the colon after groupchat separates. The later one stays in the message, so Zoe passes
    // here although a line that starts with her is an error.
    EXPECT_EQ(Last<BookScriptCmd_RoleTalk>("groupchat : Zoe : Hello")->msg, "Zoe : Hello");

    // The first bar ends the title. Later bars are ordinary text with the usual spacing, which
    // turns B | C into B| C.
    const auto titled = Last<BookScriptCmd_Narrator>("narrator * and think : A | B | C");
    EXPECT_EQ(std::tie(titled->title, titled->msg, titled->isAnd, titled->dialog),
              std::tuple("A", "B| C", true, EDialog::think));
    // Without a bar the title falls back to three dots, not to an empty string.
    EXPECT_EQ(Last<BookScriptCmd_Narrator>("narrator : Hello")->title, "...");

    // A number at the end is cut from the default name and kept in combineRole, so Ann Marie 1
    // becomes Ann Marie and 1.
    const auto naming = Last<BookScriptCmd_Naming>("* Anna naming : Your name? | Ann Marie 1");
    EXPECT_EQ(std::tie(naming->msg, naming->defaultName, naming->combineRole),
              std::tuple("Your name?", "Ann Marie", 1));
    // The script holds a backslash and an n, two characters, which become one real line break.
    EXPECT_EQ(Last<BookScriptCmd_LetterContent>("letter One\\nTwo")->letterContent, "One\nTwo");
}

TEST_F(LineParsersTest, MissingPartsKeepTheirDefaults) {
    EXPECT_EQ(Last<BookScriptCmd_Scene>("* scene park")->cameraPos, EScenePos::middle);
    // The colour is still read when a position follows the property list.
    EXPECT_EQ(Last<BookScriptCmd_Scene>("* scene park (color: White) left")->propList->GetColorProperty(),
              Color::White());
    // A missing number is -1 here, while the duration and the count below fall back to 1, so the
    // default belongs to the command and not to the slot.
    EXPECT_EQ(Last<BookScriptCmd_SceneMask>("* scene mask")->number, -1);
    EXPECT_EQ(Last<BookScriptCmd_CameraMove>("* camera right")->duration, 1);
    EXPECT_EQ(Last<BookScriptCmd_PlaySound>("* play sound door")->count, 1);
    // Fractions are cut off, not rounded, so 2.9 gives 2.
    EXPECT_EQ(Last<BookScriptCmd_PlaySound>("* play sound door 2.9")->count, 2);
    // A number beyond the range stops at the largest int. A plain cast of 1e30 would be undefined
    // behaviour in C++.
    EXPECT_EQ(Last<BookScriptCmd_PlaySound>("* play sound door 1e30")->count, INT32_MAX);
    EXPECT_EQ(Last<BookScriptCmd_PhoneCallBegin>("* call Ben")->sex, "female");
    EXPECT_EQ(Last<BookScriptCmd_Role>("* role")->roleName, "anna");
    // The outer parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(Last<BookScriptCmd_LightBegin>("* + light (0xff0000, 1)")->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(Last<BookScriptCmd_EffectOpenClose>("* - rain + Snow")->effName_Two, "Snow");
    // Blanks around a comma are dropped, but a comma at the end still opens an entry. Loops over
    // the list have to expect that empty string.
    EXPECT_THAT(Last<BookScriptCmd_ItemList>("* item a,b , c,")->itemList, ElementsAre("a", "b", "c", ""));
}

// Keeps two questions apart: whether the matched pattern has a slot, and which value its getter
// gives when it does not.
TEST_F(LineParsersTest, EverySlotSaysWhetherThePatternHasIt) {
    // The tree keeps a pointer to its parsers, so the owner is declared first and destroyed last.
    BookScriptParser_Begin owner;
    GrammerTree tree;
    tree.AddGrammer("go", &owner);
    tree.AddGrammer(
        "go role ( face , avatar ) camerapos standing * dialog color number number2 compare sex mathop "
        "name : title | all",
        &owner);
    // The flags follow the order of the slots in the pattern above, so the index in a failure
    // points to the slot.
    const auto flags = [](const GrammerMatchedNodeList& line) {
        return std::vector<bool>{line.roleMatched(),      line.faceMatched(),     line.avatarMatched(),
                                 line.cameraposMatched(), line.standingMatched(), line.dialogMatched(),
                                 line.colorMatched(),     line.numberMatched(),   line.number2Matched(),
                                 line.compareMatched(),   line.sexMatched(),      line.mathopMatched(),
                                 line.nameMatched(),      line.titleMatched(),    line.allMatched()};
    };

    const GrammerMatchedNodeList& bare = *tree.Compile("go");
    EXPECT_THAT(flags(bare), testing::Each(false));
    // These slots are in neither pattern, so only their false side is checked.
    EXPECT_FALSE(bare.captialMatched() || bare.itemMatched() || bare.allitemMatched() || bare.propertylistMatched() ||
                 bare.oneMatched() || bare.headofMatched() || bare.effectMatched() || bare.videoMatched());
    // propertylist is the one getter here that returns null without a match, so its result needs a
    // test before use.
    EXPECT_EQ(std::tuple(bare.role(), bare.face(), bare.avatar(), bare.camerapos(), bare.standing(), bare.dialog(),
                         bare.color(), bare.integer(), bare.compare(), bare.title(), bare.all(), bare.propertylist()),
              std::tuple("", EFaceExpress::idle, EAvatar::outfit, EScenePos::middle, EActorStanding::player,
                         EDialog::normal, Color::Black(), 0, EConditionCompare::Null, "...", "", nullptr));

    // The role keeps its capitals at this level, although the dialogue command stores it in lower
    // case. The number 2.9 reads as the integer 2.
    const GrammerMatchedNodeList& full = *tree.Compile(
        "go ANNA (smile, hat) left npc * think ff0000 2.9 3 >= male + "
        "Zed : The Ball | Candles burned");
    EXPECT_THAT(flags(full), testing::Each(true));
    EXPECT_EQ(std::tuple(full.role(), full.face(), full.avatar(), full.camerapos(), full.standing(), full.dialog(),
                         full.color(), full.integer(), full.number2(), full.compare(), full.sex(), full.mathop(),
                         full.name(), full.title(), full.all()),
              std::tuple("ANNA", EFaceExpress::smile, EAvatar::hat, EScenePos::left, EActorStanding::npc,
                         EDialog::think, (Color{1, 0, 0, 1}), 2, 3, EConditionCompare::GreaterEqual, "male", "+", "Zed",
                         "The Ball", "Candles burned"));
}

// Cost and goto may come in either order, and text after the cost bracket becomes the end message.
// A bracket that holds no cost, such as (softly), stays in the head. GetCost gives 5 for 5 diamond
// but 0 for 5 MAGIC.
TEST_F(LineParsersTest, AnOptionIsSplitIntoItsParts) {
    const struct {
        const char *text, *head, *target, *end;
        int cost;
    } cases[] = {
        {"Go home", "Go home", "", "", 0},
        {"Stay (cost: 20) * goto stay", "Stay", "stay", "", 20},
        {"Leave * Goto away (cost: 5 diamond)", "Leave", "away", "", 5},
        {"Wait (cost: 5 MAGIC) Ben, Tom", "Wait", "", "Ben, Tom", 0},
        {"Run * goto gotoEnd", "Run", "gotoEnd", "", 0},
        {"Hello (softly) * goto x", "Hello( softly)", "x", "", 0},
        {"Hello (message: Hi) * goto x", "Hello( message: Hi)", "x", "", 0},
        {"(Hi) * goto x", "( Hi)", "x", "", 0},
        {"Odd ) one ( out", "Odd) one", "", "one( out", 0},
    };
    for (const auto& [text, head, target, end, cost] : cases) {
        // The #option line opens the choice that the lettered line belongs to.
        const auto option = Last<BookScriptCmd_SelectBranchOption_Button>(Concat("#option\nB. ", text));
        EXPECT_EQ(std::tuple(option->headMsg, option->gotoFlag, option->endMsg, option->GetCost()),
                  std::tuple(head, target, end, cost));
    }
}

TEST_F(LineParsersTest, OptionsReadTheirItems) {
    // The first word names the item and is stored in lower case; the rest is the text of the
    // option.
    const auto item = Last<BookScriptCmd_SelectBranchOption_Item>("* item\n#option\nA. Key The old one");
    EXPECT_EQ(std::tie(item->itemName, item->headMsg), std::tuple("key", "The old one"));
    // There are three options but only two items, and the command handed back holds b, the last
    // item.
    EXPECT_EQ(Last<BookScriptCmd_SelectBranchOption_ItemList>("* item a, b\nA. x\nB. y\nC. z")->itemName, "b");
    EXPECT_EQ(Last<BookScriptCmd_SelectBranchOption_Searching>("* searching\nA. Drawer")->itemName, "drawer");

    Compile("* gain Key\n* key + 1\n* Ben Love + 1\n* Ben Love - 1\n* searching\nA. attic");
    // DRAWER stems from the searching script compiled before, so the list grows across scripts.
    // KEY appears once although two lines name it, and both are stored in capitals.
    EXPECT_THAT(m_book.storyParseItemList, ElementsAre("DRAWER", "KEY"));
    EXPECT_THAT(m_book.storyParsePropList["Ben"], ElementsAre("Love"));
    // This message counts lines from zero: A. attic is the sixth line and is reported as 5.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[tale][chapter 3][line 5][script A. attic]:searching option parse failed:A. attic"));
}

TEST_F(LineParsersTest, AvatarsAreLookedUpInTheBook) {
    // The columns are separated by tabs. partId 2 stands for the outfit and 4 for the necklace,
    // and avatarNo is the number that commands store.
    m_book.configAvatarList.LoadContent(
        "avatar", "name\tpartId\tavatarName\tavatarNo\tcost\nanna\t2\tsilk\t7\t25\nanna\t4\tpearls\t3\t0\n");
    // The cost equals the configured 25, so no message is raised. The pearls name no part; their
    // row supplies it, and they land in otherAvatars beside the main outfit.
    const auto option =
        Last<BookScriptCmd_SelectBranchOption_Avatar>("* role Anna\n#option\nA. outfit Silk*shy (cost: 25) pearls");
    EXPECT_EQ(std::tie(option->avatarType, option->avatarName, option->faceExpress),
              std::tuple(EAvatar::outfit, 7, EFaceExpress::shy));
    EXPECT_EQ(option->otherAvatars[EAvatar::necklace], 3);
    EXPECT_EQ(Last<BookScriptCmd_ChangeAvatar>("* Anna outfit silk")->avatarID, 7);

    // Gives each line a different fault: rags has no row, A leaves out the cost, cape is no part,
    // odd is no name, grim is no face, and E names nothing to wear.
    Compile(
        "* Anna outfit rags\n* role\n#option\nA. outfit silk\nB. cape current\nC. hair odd\nD. hair 2 * grim\nE. hair");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("脚本钻石数=0,配置钻石数=25"), HasSubstr("Parse select avatar item failed:hair"),
                            HasSubstr("[line 0][script * Anna outfit rags]:avatar name not found"),
                            HasSubstr("avatar type parse failed:anna"), HasSubstr("avatar name parse failed:anna"),
                            HasSubstr("face express parse failed")));
}

TEST_F(LineParsersTest, FaultyAndAmbiguousPatternsAreReported) {
    BookScriptParser_Begin first;
    BookScriptParser_End second;
    GrammerTree tree;
    // The bracket is never closed. The pattern is reported, yet its word go already ends in the
    // first parser, which is why adding go again gives the second message.
    tree.AddGrammer("go [in,out", &first);
    tree.AddGrammer("go", &second);
    tree.AddGrammer("[headof]", &first);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("parse tree failed:go [in,out", "two grammer has same end:Zandrel.BookScriptParser_Begin",
                            "HeadOf grammer failed"));
    // The later parser replaces the earlier one, and words match whatever their case.
    EXPECT_EQ(tree.Compile("GO")->Creator(), &second);

    tree.AddGrammer("x", &first);
    tree.AddGrammer("[x,y]", &first);
    // Two patterns of equal standing give a null result, not the first one added, and leave no
    // message.
    EXPECT_FALSE(tree.Compile("x"));
    tree.AddGrammer("[x,z]", &first);
    EXPECT_FALSE(tree.Compile("X"));
    // The single report comes from the call with three candidates, and lists each pattern followed
    // by the word that it matched.
    EXPECT_THAT(TakeErrors(), ElementsAre("ambiguous matching begin", "x\t", "X\t", "x,y\t", "X\t", "x,z\t", "X\t",
                                          "ambiguous matching end"));
}

} // namespace

} // namespace Zandrel
