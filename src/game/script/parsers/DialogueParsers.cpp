/*
 * Turns the lines that carry text for the reader into commands: speech, narration, messages,
 * naming prompts and the preface. Each constructor lists the accepted forms, and Fill copies the
 * matched parts into the command. Spoken and narrated text goes through
 * TokenMatch::ReplaceTextAnim, while the other texts are stored without it. The naming parser is
 * the exception to plain copying, as it can also change the main name in the running game.
 */
#include "game/script/parsers/DialogueParsers.h"

#include "game/kernel/LogicMgr.h"
#include "game/reader/BookHelperLogic.h"
#include "game/script/grammar/GrammerMatchedNodeList.h"

namespace Zandrel {

// The second half repeats the first with "( propertylist )" at the end, except for the "and",
// "groupchat" and "( , number )" forms, so a new form usually needs both versions. A line that
// ends in brackets can fit both "role : all" and its longer twin. ChooseWinner then compares the
// last tokens first and the lengths second.
BookScriptParser_RoleTalk::BookScriptParser_RoleTalk()
    : LineParser({
          "role : all",
          "role * and : all",
          "groupchat : name : all",
          "role ( face ) : all",
          "role ( face , number ) : all",
          "role ( face ) * dialog : all",
          "role ( face , number ) * dialog : all",
          "role * dialog ( face ) : all",
          "role * dialog ( face , number ) : all",
          "role * dialog : all",
          "role * ( face ) : all",
          "role ( face ) /[ number2 /] : all",
          "role ( face , number ) /[ number2 /] : all",
          "role ( face ) /[ number2 /] * dialog : all",
          "role ( face , number ) /[ number2 /] * dialog : all",
          "role /[ number2 /] : all",
          "role /[ number2 /] * dialog : all",
          "role /[ number2 /] ( face ) : all",
          "role /[ number2 /] ( face , number ) : all",
          "role /[ number2 /] ( face ) * dialog : all",
          "role /[ number2 /] ( face , number ) * dialog : all",
          "role ( , number ) : all",
          "role : all ( propertylist )",
          "role ( face ) : all ( propertylist )",
          "role ( face , number ) : all ( propertylist )",
          "role ( face ) * dialog : all ( propertylist )",
          "role ( face , number ) * dialog : all ( propertylist )",
          "role * dialog ( face ) : all ( propertylist )",
          "role * dialog ( face , number ) : all ( propertylist )",
          "role * dialog : all ( propertylist )",
          "role * ( face ) : all ( propertylist )",
          "role ( face ) /[ number2 /] : all ( propertylist )",
          "role ( face , number ) /[ number2 /] : all ( propertylist )",
          "role ( face ) /[ number2 /] * dialog : all ( propertylist )",
          "role ( face , number ) /[ number2 /] * dialog : all ( propertylist )",
          "role /[ number2 /] : all ( propertylist )",
          "role /[ number2 /] * dialog : all ( propertylist )",
          "role /[ number2 /] ( face ) : all ( propertylist )",
          "role /[ number2 /] ( face , number ) : all ( propertylist )",
          "role /[ number2 /] ( face ) * dialog : all ( propertylist )",
          "role /[ number2 /] ( face , number ) * dialog : all ( propertylist )",
      }) {}

void BookScriptParser_RoleTalk::Fill(BookScriptCmd_RoleTalk& cmd, const Line& line) {
    // Only the group chat form has a `name`, which is put back in front of the text: "groupchat :
    // Ann : Hi" is shown as "Ann : Hi".
    const std::string text = line.Matched(Line::Kind::name) ? Concat(line.name(), " : ", line.all()) : line.all();
    TokenMatch::ReplaceTextAnim(text, cmd.msg, cmd.msg2, cmd.textAnim2);
    cmd.role = line.role();
    cmd.faceExpress = line.face();
    cmd.dialog = line.dialog();
    // The number in round brackets is the speed, and the one in square brackets is kept apart: "(
    // face , 2 ) [ 3 ]" gives speed 2 and number2 3.
    cmd.speed = line.number();
    cmd.number2 = line.number2();
    cmd.propertyList = line.propertylist();
}

// Text with a bar can fit both "narrator : all" and "narrator : title | all". Both end in `all`,
// so the longer pattern wins, and "narrator : A | B" gives title "A" and text "B".
BookScriptParser_Narrator::BookScriptParser_Narrator()
    : LineParser({
          "narrator : all",
          "narrator : all ( propertylist )",
          "narrator : title | all",
          "narrator : title | all ( propertylist )",
          "narrator dialog : all",
          "narrator dialog : title | all",
          "narrator * dialog : all",
          "narrator * dialog : title | all",
          "narrator * and : all",
          "narrator * and : title | all",
          "narrator * and dialog : all",
          "narrator * and dialog : title | all",
          "narrator * and re : all",
          "narrator * and re : title | all",
          "narrator * and re dialog : all",
          "narrator * and re dialog : title | all",
          "narrator * re : title | all",
          "narrator * re : all",
          "narrator | announcer : all",
      }) {}

void BookScriptParser_Narrator::Fill(BookScriptCmd_Narrator& cmd, const Line& line) {
    TokenMatch::ReplaceTextAnim(line.all(), cmd.msg, cmd.msg2, cmd.textAnim2);
    cmd.dialog = line.dialog();
    cmd.title = line.title();
    cmd.propertyList = line.propertylist();
    // A fixed word of the pattern has no value of its own, so its presence in the matched chain is
    // what gets recorded.
    cmd.isAnd = line.FindNode("and");
}

// The word "top" leads to a command of its own instead of a flag on the narrator command. These
// forms take no property list, so Fill reads none.
BookScriptParser_NarratorTop::BookScriptParser_NarratorTop()
    : LineParser({
          "narrator * top : all",
          "narrator * top dialog : all",
          "narrator * top : title | all",
          "narrator * top dialog : title | all",
      }) {}

void BookScriptParser_NarratorTop::Fill(BookScriptCmd_NarratorTop& cmd, const Line& line) {
    TokenMatch::ReplaceTextAnim(line.all(), cmd.msg, cmd.msg2, cmd.textAnim2);
    cmd.dialog = line.dialog();
    cmd.title = line.title();
}

BookScriptParser_Message::BookScriptParser_Message() : LineParser({"message : all", "message : title | all"}) {}

void BookScriptParser_Message::Fill(BookScriptCmd_Message& cmd, const Line& line) {
    // Stored as matched, without the text animation step that speech and narration go through.
    cmd.msg = line.all();
    cmd.title = line.title();
}

BookScriptParser_Name::BookScriptParser_Name() : LineParser({"* role /name all", "* role lastname all"}) {}

void BookScriptParser_Name::Fill(BookScriptCmd_Name& cmd, const Line& line) {
    cmd.roleName = line.role();
    cmd.name = line.all();
    // Both forms store the name in the same field, and this flag alone tells which kind of name it
    // is.
    cmd.isLastName = line.FindNode("lastname");
}

BookScriptParser_Naming::BookScriptParser_Naming()
    : LineParser({"* role naming : all | all number", "* role naming : all | all", "* role lastname : all | all"}) {}

void BookScriptParser_Naming::Fill(BookScriptCmd_Naming& cmd, const Line& line) {
    cmd.roleName = line.role();
    cmd.msg = line.all();
    // The pattern has two `all` parts: the first is the prompt and the second, after the bar, the
    // default name. When the form with a number matches "Your name? | Ann 1", msg is "Your name?",
    // defaultName is "Ann" and combineRole is 1.
    cmd.defaultName = line.all2();
    cmd.isLastName = line.FindNode("lastname");
    cmd.combineRole = line.integer();

    // The command is complete by now. Without a running game there is no helper to inform, so
    // parsing stops here and does not dereference null.
    if (!LogicMgr::Get()) return;
    BookHelperLogic& helper = *LogicMgr::Get()->m_BookHelperLogic;
    // Runs while the line is parsed, not when the command is played, so the default name is in
    // place beforehand. Either the number 1 in the line or the helper's own answer for the role is
    // enough.
    if (cmd.combineRole == 1 || helper.IsCombineBookByName(cmd.roleName))
        helper.SetMainName(cmd.defaultName, cmd.roleName);
}

BookScriptParser_CountryName::BookScriptParser_CountryName() : LineParser({"* country naming : all | country"}) {}

void BookScriptParser_CountryName::Fill(BookScriptCmd_CountryName& cmd, const Line& line) {
    cmd.msg = line.all();
    // The word after the bar is a fixed part of the pattern, so the default is set here and not
    // read from the line.
    cmd.defaultName = "Country";
}

BookScriptParser_PrefaceContent::BookScriptParser_PrefaceContent() : LineParser({"Preface all"}) {}

void BookScriptParser_PrefaceContent::Fill(BookScriptCmd_PrefaceContent& cmd, const Line& line) {
    // A pattern is matched against a single line, so the script writes a break as a backslash and
    // an "n", which become a real line break here.
    cmd.letterContent = Strings::Replace(line.all(), "\\n", "\n");
}

} // namespace Zandrel
