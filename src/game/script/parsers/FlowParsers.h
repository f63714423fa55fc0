/*
 * Ties each line that shapes the course of a chapter to its command type. Types built on
 * LineParser and those built on SelectTypeParser are used alike, but the base decides how a
 * matched line is handled. A few Fill methods change the parser they belong to as well as the
 * command, so they cannot be called just to read a line.
 */
#pragma once

#include "game/interpreter/choices/ChoiceMarkerCmds.h"
#include "game/interpreter/flow/FlowCmds.h"
#include "game/script/BookScriptParser.h"

namespace Zandrel {

// The lines of the course of a chapter, except for its options.

struct BookScriptParser_Begin : LineParser<BookScriptCmd_Begin> {
    BookScriptParser_Begin();
};

struct BookScriptParser_End : LineParser<BookScriptCmd_End> {
    BookScriptParser_End();
};

struct BookScriptParser_Flag : LineParser<BookScriptCmd_Flag> {
    BookScriptParser_Flag();
    void Fill(BookScriptCmd_Flag& cmd, const Line& line) override;
};

struct BookScriptParser_Goto : LineParser<BookScriptCmd_Goto> {
    BookScriptParser_Goto();
    // Fills the target flag and an optional property list from one line.
    void Fill(BookScriptCmd_Goto& cmd, const Line& line) override;
};

struct BookScriptParser_Define : LineParser<BookScriptCmd_Define> {
    BookScriptParser_Define();
    void Fill(BookScriptCmd_Define& cmd, const Line& line) override;
};

struct BookScriptParser_Wait : LineParser<BookScriptCmd_Wait> {
    BookScriptParser_Wait();
    void Fill(BookScriptCmd_Wait& cmd, const Line& line) override;
};

// This type and Searching use SelectTypeParser as their base and add only patterns, so their whole
// behavior beyond matching lies in that base.
struct BookScriptParser_Condition : SelectTypeParser<BookScriptCmd_Condition> {
    BookScriptParser_Condition();
};

struct BookScriptParser_Searching : SelectTypeParser<BookScriptCmd_Searching> {
    BookScriptParser_Searching();
};

struct BookScriptParser_SearchCompleted : LineParser<BookScriptCmd_SearchCompleted> {
    BookScriptParser_SearchCompleted();
    void Fill(BookScriptCmd_SearchCompleted& cmd, const Line& line) override;
};

struct BookScriptParser_SwitchModuleBegin : LineParser<BookScriptCmd_SwitchModuleBegin> {
    BookScriptParser_SwitchModuleBegin();
    // Two spellings of the line lead to the same optionName, so code that uses the command need
    // not know which was written.
    void Fill(BookScriptCmd_SwitchModuleBegin& cmd, const Line& line) override;
};

struct BookScriptParser_SwitchModuleFlag : LineParser<BookScriptCmd_SwitchModuleFlag> {
    BookScriptParser_SwitchModuleFlag();
    // Also resets prevSelectBranch on the shared parser, which makes the call matter for the lines
    // that follow.
    void Fill(BookScriptCmd_SwitchModuleFlag& cmd, const Line& line) override;
};

struct BookScriptParser_SwitchModuleEnd : LineParser<BookScriptCmd_SwitchModuleEnd> {
    BookScriptParser_SwitchModuleEnd();
    // Leaves cmd as it is and is declared for its effect on the parser alone; removing it as empty
    // would let a branch outlive its module.
    void Fill(BookScriptCmd_SwitchModuleEnd& cmd, const Line& line) override;
};

struct BookScriptParser_TimeOption : LineParser<BookScriptCmd_TimeOption> {
    BookScriptParser_TimeOption();
    // Takes both the time and the name of the default option from the line; the pattern requires
    // the two together.
    void Fill(BookScriptCmd_TimeOption& cmd, const Line& line) override;
};

struct BookScriptParser_OptionFeedBack : LineParser<BookScriptCmd_OptionFeedBack> {
    BookScriptParser_OptionFeedBack();
    void Fill(BookScriptCmd_OptionFeedBack& cmd, const Line& line) override;
};

struct BookScriptParser_DramaBegin : LineParser<BookScriptCmd_DramaBegin> {
    BookScriptParser_DramaBegin();
};

struct BookScriptParser_DramaEnd : LineParser<BookScriptCmd_DramaEnd> {
    BookScriptParser_DramaEnd();
};

struct BookScriptParser_DramaFlag : LineParser<BookScriptCmd_DramaFlag> {
    BookScriptParser_DramaFlag();
    // Adds the command to the parser's drama commands, so filling the same command twice would add
    // it twice.
    void Fill(BookScriptCmd_DramaFlag& cmd, const Line& line) override;
};

struct BookScriptParser_FootPrintBegin : LineParser<BookScriptCmd_FootPrintBegin> {
    BookScriptParser_FootPrintBegin();
    // The record number comes with the begin line only; the end line has no slot for one.
    void Fill(BookScriptCmd_FootPrintBegin& cmd, const Line& line) override;
};

struct BookScriptParser_FootPrintEnd : LineParser<BookScriptCmd_FootPrintEnd> {
    BookScriptParser_FootPrintEnd();
};

} // namespace Zandrel
