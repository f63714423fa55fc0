/*
 * Pairs each line of a screen effect, named effect or video with the command type it produces.
 * Deriving from LineParser with that command type fixes what Fill receives, and a type that
 * declares no Fill relies on what the base does. Starting and ending are separate types with
 * separate commands, so nothing in a parser links an end to its beginning.
 */
#pragma once

#include "game/interpreter/stage/NamedEffectCmds.h"
#include "game/interpreter/stage/ScreenEffectCmds.h"
#include "game/interpreter/stage/VideoCmds.h"
#include "game/script/BookScriptParser.h"

namespace Zandrel {

// The lines of screen effects, named effects and videos.

struct BookScriptParser_OpenEye : LineParser<BookScriptCmd_OpenEye> {
    BookScriptParser_OpenEye();
    void Fill(BookScriptCmd_OpenEye& cmd, const Line& line) override;
};

struct BookScriptParser_CloseEye : LineParser<BookScriptCmd_CloseEye> {
    // No Fill is declared, since the pattern is made of fixed words only and the kind of command
    // says it all.
    BookScriptParser_CloseEye();
};

struct BookScriptParser_Shake : LineParser<BookScriptCmd_Shake> {
    BookScriptParser_Shake();
    void Fill(BookScriptCmd_Shake& cmd, const Line& line) override;
};

struct BookScriptParser_ShakeH : LineParser<BookScriptCmd_ShakeH> {
    BookScriptParser_ShakeH();
    // Shake, ShakeH and ShakeV share no code beyond the base, so a change to how one of them reads
    // its count has to be repeated in the other two.
    void Fill(BookScriptCmd_ShakeH& cmd, const Line& line) override;
};

struct BookScriptParser_ShakeV : LineParser<BookScriptCmd_ShakeV> {
    BookScriptParser_ShakeV();
    void Fill(BookScriptCmd_ShakeV& cmd, const Line& line) override;
};

struct BookScriptParser_Sweep : LineParser<BookScriptCmd_Sweep> {
    BookScriptParser_Sweep();
    void Fill(BookScriptCmd_Sweep& cmd, const Line& line) override;
};

struct BookScriptParser_WaterWave : LineParser<BookScriptCmd_WaterWave> {
    BookScriptParser_WaterWave();
    void Fill(BookScriptCmd_WaterWave& cmd, const Line& line) override;
};

struct BookScriptParser_VagueBegin : LineParser<BookScriptCmd_VagueBegin> {
    BookScriptParser_VagueBegin();
};

struct BookScriptParser_VagueEnd : LineParser<BookScriptCmd_VagueEnd> {
    BookScriptParser_VagueEnd();
};

struct BookScriptParser_LightBegin : LineParser<BookScriptCmd_LightBegin> {
    BookScriptParser_LightBegin();
    // Fills the same two values as MaskBegin, a color and an alpha, but into an unrelated command
    // type.
    void Fill(BookScriptCmd_LightBegin& cmd, const Line& line) override;
};

struct BookScriptParser_LightEnd : LineParser<BookScriptCmd_LightEnd> {
    BookScriptParser_LightEnd();
};

struct BookScriptParser_MaskBegin : LineParser<BookScriptCmd_MaskBegin> {
    BookScriptParser_MaskBegin();
    void Fill(BookScriptCmd_MaskBegin& cmd, const Line& line) override;
};

struct BookScriptParser_MaskEnd : LineParser<BookScriptCmd_MaskEnd> {
    BookScriptParser_MaskEnd();
};

struct BookScriptParser_Effect : LineParser<BookScriptCmd_Effect> {
    BookScriptParser_Effect();
    void Fill(BookScriptCmd_Effect& cmd, const Line& line) override;
};

struct BookScriptParser_EffectClose : LineParser<BookScriptCmd_EffectClose> {
    BookScriptParser_EffectClose();
    // Unlike the ends of vague, light and mask, this end carries a value: the name of the effect
    // to close.
    void Fill(BookScriptCmd_EffectClose& cmd, const Line& line) override;
};

struct BookScriptParser_EffectOpenClose : LineParser<BookScriptCmd_EffectOpenClose> {
    BookScriptParser_EffectOpenClose();
    // Handles a close and an open written on one line, which yields a single command with two
    // names instead of an EffectClose followed by an Effect.
    void Fill(BookScriptCmd_EffectOpenClose& cmd, const Line& line) override;
};

struct BookScriptParser_VideoBegin : LineParser<BookScriptCmd_VideoBegin> {
    BookScriptParser_VideoBegin();
    void Fill(BookScriptCmd_VideoBegin& cmd, const Line& line) override;
};

struct BookScriptParser_VideoEnd : LineParser<BookScriptCmd_VideoEnd> {
    BookScriptParser_VideoEnd();
    void Fill(BookScriptCmd_VideoEnd& cmd, const Line& line) override;
};

} // namespace Zandrel
