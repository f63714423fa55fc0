/*
 * Turns script lines of speech, narration, messages, names and preface text into commands, with
 * one parser type for each command type. A constructor sets up what its parser recognizes, and
 * Fill then moves the values of a matched line into the command it is handed. The types add no
 * fields of their own, so any state they use comes from LineParser.
 */
#pragma once

#include "game/interpreter/talk/DialogueCmds.h"
#include "game/script/BookScriptParser.h"

namespace Zandrel {

// The lines of what roles and the narrator say, and of names.

struct BookScriptParser_RoleTalk : LineParser<BookScriptCmd_RoleTalk> {
    BookScriptParser_RoleTalk();
    // The command type has to be the one given to LineParser: override makes the compiler reject a
    // Fill that matches no virtual method of the base.
    void Fill(BookScriptCmd_RoleTalk& cmd, const Line& line) override;
};

struct BookScriptParser_Narrator : LineParser<BookScriptCmd_Narrator> {
    BookScriptParser_Narrator();
    void Fill(BookScriptCmd_Narrator& cmd, const Line& line) override;
};

struct BookScriptParser_NarratorTop : LineParser<BookScriptCmd_NarratorTop> {
    BookScriptParser_NarratorTop();
    void Fill(BookScriptCmd_NarratorTop& cmd, const Line& line) override;
};

struct BookScriptParser_Message : LineParser<BookScriptCmd_Message> {
    BookScriptParser_Message();
    void Fill(BookScriptCmd_Message& cmd, const Line& line) override;
};

struct BookScriptParser_Name : LineParser<BookScriptCmd_Name> {
    BookScriptParser_Name();
    void Fill(BookScriptCmd_Name& cmd, const Line& line) override;
};

struct BookScriptParser_Naming : LineParser<BookScriptCmd_Naming> {
    BookScriptParser_Naming();
    void Fill(BookScriptCmd_Naming& cmd, const Line& line) override;
};

struct BookScriptParser_CountryName : LineParser<BookScriptCmd_CountryName> {
    BookScriptParser_CountryName();
    void Fill(BookScriptCmd_CountryName& cmd, const Line& line) override;
};

struct BookScriptParser_PrefaceContent : LineParser<BookScriptCmd_PrefaceContent> {
    BookScriptParser_PrefaceContent();
    void Fill(BookScriptCmd_PrefaceContent& cmd, const Line& line) override;
};

} // namespace Zandrel
