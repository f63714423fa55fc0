/*
 * Parses the lines for phone calls, text chats, letters, music and sounds. Several parsers accept
 * more than one spelling of a line and fill the same command from each, so their Fill methods must
 * cope with slots that the matched pattern lacks. Where a missing value must not overwrite the one
 * already in the command, Fill asks Line whether the slot matched before it reads.
 */
#include "game/script/parsers/MediaParsers.h"

#include "game/script/grammar/GrammerMatchedNodeList.h"

namespace Zandrel {

BookScriptParser_PhoneCallBegin::BookScriptParser_PhoneCallBegin()
    : LineParser({
          "* call [from,to] role ( scene : name )",
          "* call [from,to] role",
          "* call role ( scene : name )",
          "* call role",
          "* call role ( sex )",
          "* call role ( sex , scene : name )",
      }) {}

void BookScriptParser_PhoneCallBegin::Fill(BookScriptCmd_PhoneCallBegin& cmd, const Line& line) {
    cmd.roleName = line.role();
    // In these patterns name occurs only after "scene :", so it is the scene and never the caller:
    // "* call Ann ( scene : Park )" gives the role Ann and the scene Park.
    cmd.sceneName = line.name();
    // Only two of the six patterns have a sex; for the others the command keeps the value it came
    // with.
    if (line.Matched(Line::Kind::sex)) cmd.sex = line.sex();
}

BookScriptParser_PhoneCallEnd::BookScriptParser_PhoneCallEnd() : LineParser({"* call end", "* hide phone"}) {}

BookScriptParser_PhoneTextBegin::BookScriptParser_PhoneTextBegin()
    : LineParser(
          {"* show char ( sex )", "* text role ( sex )", "* text role", "* show chat", "* show chat role", "* text"}) {}

void BookScriptParser_PhoneTextBegin::Fill(BookScriptCmd_PhoneTextBegin& cmd, const Line& line) {
    cmd.roleName = line.role();
    // Lines such as "* text" carry no sex, and the check leaves the command's own value in place
    // for them.
    if (line.Matched(Line::Kind::sex)) cmd.sex = line.sex();
}

// Both spellings end the chat with the same command, just as "* call end" and "* hide phone" do
// for a call.
BookScriptParser_PhoneTextEnd::BookScriptParser_PhoneTextEnd() : LineParser({"* text end", "* hide chat"}) {}

BookScriptParser_ShowPhone::BookScriptParser_ShowPhone() : LineParser({"* show phone"}) {}

BookScriptParser_LetterBg::BookScriptParser_LetterBg() : LineParser({"* letter name"}) {}

void BookScriptParser_LetterBg::Fill(BookScriptCmd_LetterBg& cmd, const Line& line) {
    cmd.letterBg = line.name();
}

BookScriptParser_LetterContent::BookScriptParser_LetterContent() : LineParser({"letter all"}) {}

void BookScriptParser_LetterContent::Fill(BookScriptCmd_LetterContent& cmd, const Line& line) {
    // A script line cannot hold a real line break, so a break is written as a backslash followed
    // by n. The text First\nSecond, typed with those two characters, becomes two lines.
    cmd.letterContent = Strings::Replace(line.all(), "\\n", "\n");
}

BookScriptParser_LetterFont::BookScriptParser_LetterFont() : LineParser({"* letter font one"}) {}

void BookScriptParser_LetterFont::Fill(BookScriptCmd_LetterFont& cmd, const Line& line) {
    cmd.fontName = line.one();
}

BookScriptParser_LetterSpineOpen::BookScriptParser_LetterSpineOpen() : LineParser({"* spineopen letter open"}) {}

BookScriptParser_LetterSpineClose::BookScriptParser_LetterSpineClose() : LineParser({"* spineopen letter close"}) {}

BookScriptParser_PlayMusic::BookScriptParser_PlayMusic() : LineParser({"* play music name"}) {}

void BookScriptParser_PlayMusic::Fill(BookScriptCmd_PlayMusic& cmd, const Line& line) {
    cmd.musicName = line.name();
}

BookScriptParser_StopMusic::BookScriptParser_StopMusic() : LineParser({"* stop music name", "* stop music"}) {}

BookScriptParser_PlaySound::BookScriptParser_PlaySound()
    : LineParser({"* play sound name number", "* play sound name"}) {}

void BookScriptParser_PlaySound::Fill(BookScriptCmd_PlaySound& cmd, const Line& line) {
    cmd.soundName = line.name();
    // "* play sound bell 3" sets count to 3, while "* play sound bell" leaves the count the
    // command already had.
    if (line.Matched(Line::Kind::number)) cmd.count = line.integer();
}

BookScriptParser_StopSound::BookScriptParser_StopSound() : LineParser({"* stop sound name", "* stop sound"}) {}

BookScriptParser_MusicVolume::BookScriptParser_MusicVolume() : LineParser({"* music volume number ( number2 )"}) {}

void BookScriptParser_MusicVolume::Fill(BookScriptCmd_MusicVolume& cmd, const Line& line) {
    // The first number is the volume and the one in brackets the time: "* music volume 1 ( 2 )"
    // gives value 1 and time 2. The pattern requires both.
    cmd.value = line.number();
    cmd.time = line.number2();
}

} // namespace Zandrel
