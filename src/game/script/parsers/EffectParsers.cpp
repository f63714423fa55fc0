/*
 * Recognizes the lines that start and stop screen effects, named effects and videos, and copies
 * their values into commands. Each constructor hands its patterns to LineParser, and a pattern
 * word such as number, color or effect is a slot that Fill reads back through the Line accessor of
 * the same name, so pattern and Fill have to change together. A plus starts something and a minus
 * ends it, and no parser here checks that the two come in pairs.
 */
#include "game/script/parsers/EffectParsers.h"

#include "game/script/grammar/GrammerMatchedNodeList.h"

namespace Zandrel {

BookScriptParser_OpenEye::BookScriptParser_OpenEye() : LineParser({"* + openeye", "* + openeye number"}) {}

void BookScriptParser_OpenEye::Fill(BookScriptCmd_OpenEye& cmd, const Line& line) {
    // Lines of both patterns end up here, so for a bare openeye the value is whatever Line gives
    // for a number that was not written.
    cmd.number = line.number();
}

BookScriptParser_CloseEye::BookScriptParser_CloseEye() : LineParser({"* + closeeye"}) {}

BookScriptParser_Shake::BookScriptParser_Shake() : LineParser({"* + shake ( number )"}) {}

void BookScriptParser_Shake::Fill(BookScriptCmd_Shake& cmd, const Line& line) {
    cmd.count = line.integer();
}

// The digit in the keyword picks the command: shake2 fills a ShakeH, shake1 a ShakeV, and shake
// without a digit a Shake.
BookScriptParser_ShakeH::BookScriptParser_ShakeH() : LineParser({"* + shake2 ( number )"}) {}

void BookScriptParser_ShakeH::Fill(BookScriptCmd_ShakeH& cmd, const Line& line) {
    cmd.count = line.integer();
}

BookScriptParser_ShakeV::BookScriptParser_ShakeV() : LineParser({"* + shake1 ( number )"}) {}

void BookScriptParser_ShakeV::Fill(BookScriptCmd_ShakeV& cmd, const Line& line) {
    cmd.count = line.integer();
}

BookScriptParser_Sweep::BookScriptParser_Sweep() : LineParser({"* + sweep ( number )"}) {}

void BookScriptParser_Sweep::Fill(BookScriptCmd_Sweep& cmd, const Line& line) {
    cmd.count = line.integer();
}

BookScriptParser_WaterWave::BookScriptParser_WaterWave() : LineParser({"* + waterwave ( number )"}) {}

void BookScriptParser_WaterWave::Fill(BookScriptCmd_WaterWave& cmd, const Line& line) {
    cmd.number = line.integer();
}

BookScriptParser_VagueBegin::BookScriptParser_VagueBegin() : LineParser({"* + vague"}) {}

BookScriptParser_VagueEnd::BookScriptParser_VagueEnd() : LineParser({"* - vague"}) {}

BookScriptParser_LightBegin::BookScriptParser_LightBegin() : LineParser({"* + light ( color , number )"}) {}

void BookScriptParser_LightBegin::Fill(BookScriptCmd_LightBegin& cmd, const Line& line) {
    cmd.color = line.color();
    cmd.alpha = line.number();
}

BookScriptParser_LightEnd::BookScriptParser_LightEnd() : LineParser({"* - light"}) {}

BookScriptParser_MaskBegin::BookScriptParser_MaskBegin() : LineParser({"* + mask ( color , number )"}) {}

void BookScriptParser_MaskBegin::Fill(BookScriptCmd_MaskBegin& cmd, const Line& line) {
    cmd.color = line.color();
    cmd.alpha = line.number();
}

// The closing line may repeat a color and number or leave them out; both forms give the same
// command type, and no Fill is defined here to copy the values.
BookScriptParser_MaskEnd::BookScriptParser_MaskEnd() : LineParser({"* - mask ( color , number )", "* - mask"}) {}

BookScriptParser_Effect::BookScriptParser_Effect() : LineParser({"* + effect", "* + effect number"}) {}

void BookScriptParser_Effect::Fill(BookScriptCmd_Effect& cmd, const Line& line) {
    cmd.name = line.effect();
    cmd.setPos = line.number();
}

BookScriptParser_EffectClose::BookScriptParser_EffectClose() : LineParser({"* - effect"}) {}

void BookScriptParser_EffectClose::Fill(BookScriptCmd_EffectClose& cmd, const Line& line) {
    cmd.name = line.effect();
}

BookScriptParser_EffectOpenClose::BookScriptParser_EffectOpenClose() : LineParser({"* - effect + effect"}) {}

void BookScriptParser_EffectOpenClose::Fill(BookScriptCmd_EffectOpenClose& cmd, const Line& line) {
    // The two slots are told apart by their place in the line: the effect after the minus is the
    // first, the one after the plus the second. With effects called rain and snow, "* - rain +
    // snow" puts rain in effName_One and snow in effName_Two.
    cmd.effName_One = line.effect();
    cmd.effName_Two = line.effect2();
}

BookScriptParser_VideoBegin::BookScriptParser_VideoBegin() : LineParser({"* + video"}) {}

void BookScriptParser_VideoBegin::Fill(BookScriptCmd_VideoBegin& cmd, const Line& line) {
    cmd.name = line.video();
}

BookScriptParser_VideoEnd::BookScriptParser_VideoEnd() : LineParser({"* - video"}) {}

void BookScriptParser_VideoEnd::Fill(BookScriptCmd_VideoEnd& cmd, const Line& line) {
    cmd.name = line.video();
}

} // namespace Zandrel
