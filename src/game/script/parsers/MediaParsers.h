/*
 * Links the lines for phone, letters and sound to the commands they produce. Each line becomes its
 * own command, so a call, chat or letter is spread over several of them, and the parsers here keep
 * no record of which one is open. Types without a Fill stand for lines whose kind is all that
 * their own code passes on.
 */
#pragma once

#include "game/interpreter/talk/LetterCmds.h"
#include "game/interpreter/talk/PhoneCmds.h"
#include "game/interpreter/things/SoundCmds.h"
#include "game/script/BookScriptParser.h"

namespace Zandrel {

// The lines of the phone, letters and sound.

struct BookScriptParser_PhoneCallBegin : LineParser<BookScriptCmd_PhoneCallBegin> {
    BookScriptParser_PhoneCallBegin();
    // Accepts a call with or without a scene and a sex; the role is the one part that all its
    // patterns share.
    void Fill(BookScriptCmd_PhoneCallBegin& cmd, const Line& line) override;
};

struct BookScriptParser_PhoneCallEnd : LineParser<BookScriptCmd_PhoneCallEnd> {
    BookScriptParser_PhoneCallEnd();
};

struct BookScriptParser_PhoneTextBegin : LineParser<BookScriptCmd_PhoneTextBegin> {
    BookScriptParser_PhoneTextBegin();
    // The role is optional here, unlike in a call, because some of the patterns only open the
    // chat.
    void Fill(BookScriptCmd_PhoneTextBegin& cmd, const Line& line) override;
};

struct BookScriptParser_PhoneTextEnd : LineParser<BookScriptCmd_PhoneTextEnd> {
    BookScriptParser_PhoneTextEnd();
};

struct BookScriptParser_ShowPhone : LineParser<BookScriptCmd_ShowPhone> {
    BookScriptParser_ShowPhone();
};

struct BookScriptParser_LetterBg : LineParser<BookScriptCmd_LetterBg> {
    BookScriptParser_LetterBg();
    void Fill(BookScriptCmd_LetterBg& cmd, const Line& line) override;
};

struct BookScriptParser_LetterContent : LineParser<BookScriptCmd_LetterContent> {
    BookScriptParser_LetterContent();
    // Changes the text on its way in, by turning written-out line breaks into real ones; the other
    // letter parsers copy theirs as it stands.
    void Fill(BookScriptCmd_LetterContent& cmd, const Line& line) override;
};

struct BookScriptParser_LetterFont : LineParser<BookScriptCmd_LetterFont> {
    BookScriptParser_LetterFont();
    void Fill(BookScriptCmd_LetterFont& cmd, const Line& line) override;
};

struct BookScriptParser_LetterSpineOpen : LineParser<BookScriptCmd_LetterSpineOpen> {
    // Opening and closing are fixed lines with no slots, so the command type alone tells them
    // apart.
    BookScriptParser_LetterSpineOpen();
};

struct BookScriptParser_LetterSpineClose : LineParser<BookScriptCmd_LetterSpineClose> {
    BookScriptParser_LetterSpineClose();
};

struct BookScriptParser_PlayMusic : LineParser<BookScriptCmd_PlayMusic> {
    BookScriptParser_PlayMusic();
    void Fill(BookScriptCmd_PlayMusic& cmd, const Line& line) override;
};

struct BookScriptParser_StopMusic : LineParser<BookScriptCmd_StopMusic> {
    // A line with a music name and one without give the same command, and no Fill is declared to
    // pass the name on.
    BookScriptParser_StopMusic();
};

struct BookScriptParser_PlaySound : LineParser<BookScriptCmd_PlaySound> {
    BookScriptParser_PlaySound();
    // The count is optional, so the default in BookScriptCmd_PlaySound decides what a line without
    // a number means.
    void Fill(BookScriptCmd_PlaySound& cmd, const Line& line) override;
};

struct BookScriptParser_StopSound : LineParser<BookScriptCmd_StopSound> {
    BookScriptParser_StopSound();
};

struct BookScriptParser_MusicVolume : LineParser<BookScriptCmd_MusicVolume> {
    BookScriptParser_MusicVolume();
    void Fill(BookScriptCmd_MusicVolume& cmd, const Line& line) override;
};

} // namespace Zandrel
