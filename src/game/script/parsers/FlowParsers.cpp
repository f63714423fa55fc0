/*
 * Parses the lines that steer a chapter: its limits, flags, jumps, waits, conditions, option
 * modules, dramas and footprints. Most parsers only give their patterns to the base and copy the
 * matched slots into the command. The switch module and drama flag parsers also touch the shared
 * parser object, where they clear the previous select branch or register a command. Their effect
 * therefore depends on the order in which lines are parsed.
 */
#include "game/script/parsers/FlowParsers.h"

#include "game/script/grammar/GrammerMatchedNodeList.h"

namespace Zandrel {

BookScriptParser_Begin::BookScriptParser_Begin() : LineParser({"begin"}) {}

BookScriptParser_End::BookScriptParser_End() : LineParser({"end"}) {}

// The pattern is a lone word with no leading mark, as begin and end also are, so nothing but its
// shape sets a flag line apart.
BookScriptParser_Flag::BookScriptParser_Flag() : LineParser({"one"}) {}

void BookScriptParser_Flag::Fill(BookScriptCmd_Flag& cmd, const Line& line) {
    cmd.flag = line.one();
}

BookScriptParser_Goto::BookScriptParser_Goto() : LineParser({"* goto one ( propertylist )", "* goto one"}) {}

void BookScriptParser_Goto::Fill(BookScriptCmd_Goto& cmd, const Line& line) {
    cmd.flag = line.one();
    // Read for both patterns; a jump without brackets gets what Line returns for a property list
    // that did not match.
    cmd.propertyList = line.propertylist();
}

BookScriptParser_Define::BookScriptParser_Define() : LineParser({"# all"}) {}

void BookScriptParser_Define::Fill(BookScriptCmd_Define& cmd, const Line& line) {
    cmd.msg = line.all();
}

BookScriptParser_Wait::BookScriptParser_Wait() : LineParser({"* wait number"}) {}

void BookScriptParser_Wait::Fill(BookScriptCmd_Wait& cmd, const Line& line) {
    cmd.duration = line.number();
}

BookScriptParser_Condition::BookScriptParser_Condition() : SelectTypeParser({"* condition :", "* condition"}) {}

BookScriptParser_Searching::BookScriptParser_Searching() : SelectTypeParser({"* searching"}) {}

BookScriptParser_SearchCompleted::BookScriptParser_SearchCompleted() : LineParser({"* one completed"}) {}

void BookScriptParser_SearchCompleted::Fill(BookScriptCmd_SearchCompleted& cmd, const Line& line) {
    cmd.name = line.one();
}

BookScriptParser_SwitchModuleBegin::BookScriptParser_SwitchModuleBegin()
    : LineParser({"# [headof,option]", "( name )"}) {}

void BookScriptParser_SwitchModuleBegin::Fill(BookScriptCmd_SwitchModuleBegin& cmd, const Line& line) {
    // The option name sits in a different slot for each pattern, so the code asks which one
    // matched before it reads. A line that starts with # takes headof, and one such as "( Door )"
    // takes name, giving Door.
    cmd.optionName = line.Matched(Line::Kind::headof) ? line.headof() : line.name();
}

BookScriptParser_SwitchModuleFlag::BookScriptParser_SwitchModuleFlag() : LineParser({"captial"}) {}

void BookScriptParser_SwitchModuleFlag::Fill(BookScriptCmd_SwitchModuleFlag& cmd, const Line& line) {
    cmd.option = line.captial();
    // Forgets the select branch remembered from earlier lines, so that lines after this flag are
    // not tied to a branch from before it.
    parser->prevSelectBranch = nullptr;
}

BookScriptParser_SwitchModuleEnd::BookScriptParser_SwitchModuleEnd() : LineParser({"* * *"}) {}

void BookScriptParser_SwitchModuleEnd::Fill(BookScriptCmd_SwitchModuleEnd& cmd, const Line& line) {
    // The command takes nothing from the line; the override exists only to drop the remembered
    // branch when the module closes.
    parser->prevSelectBranch = nullptr;
}

BookScriptParser_TimeOption::BookScriptParser_TimeOption() : LineParser({"* time number ( default : name )"}) {}

void BookScriptParser_TimeOption::Fill(BookScriptCmd_TimeOption& cmd, const Line& line) {
    cmd.time = line.number();
    cmd.defaultOption = line.name();
}

BookScriptParser_OptionFeedBack::BookScriptParser_OptionFeedBack() : LineParser({"* optionFB * one ( all ) : all"}) {}

void BookScriptParser_OptionFeedBack::Fill(BookScriptCmd_OptionFeedBack& cmd, const Line& line) {
    cmd.fbType = line.one();
    // The pattern holds two free texts, read in order as all and all2. For "* optionFB * mood ( up
    // ) : Well done", fbType is mood, attr is up and msg is Well done.
    cmd.attr = line.all();
    cmd.msg = line.all2();
}

BookScriptParser_DramaBegin::BookScriptParser_DramaBegin() : LineParser({"* + drama"}) {}

BookScriptParser_DramaEnd::BookScriptParser_DramaEnd() : LineParser({"* - drama"}) {}

BookScriptParser_DramaFlag::BookScriptParser_DramaFlag() : LineParser({"* drama captial"}) {}

void BookScriptParser_DramaFlag::Fill(BookScriptCmd_DramaFlag& cmd, const Line& line) {
    cmd.option = line.captial();
    // The parser is given a shared pointer to this very command, so cmd must already be owned by a
    // shared_ptr; otherwise shared_from_this throws std::bad_weak_ptr. The option is set first, so
    // the command is complete when it is added.
    parser->AddDramaCmd(std::static_pointer_cast<BookScriptCmd_DramaFlag>(cmd.shared_from_this()));
}

BookScriptParser_FootPrintBegin::BookScriptParser_FootPrintBegin()
    : LineParser({"* footprint start number", "* footprint number"}) {}

void BookScriptParser_FootPrintBegin::Fill(BookScriptCmd_FootPrintBegin& cmd, const Line& line) {
    // The word start is optional: "* footprint start 3" and "* footprint 3" both give recordId 3.
    cmd.recordId = line.integer();
}

BookScriptParser_FootPrintEnd::BookScriptParser_FootPrintEnd() : LineParser({"* footprint end"}) {}

} // namespace Zandrel
