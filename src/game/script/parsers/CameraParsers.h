/*
 * Declares the parsers for scene and camera lines, each tied by its LineParser argument to the
 * command that it produces. The constructor supplies the patterns, and a Fill override moves the
 * matched words into that command. AllParsers.cpp creates these types through their default
 * constructors, so those must stay free of arguments.
 */
#pragma once

#include "game/interpreter/stage/CameraCmds.h"
#include "game/interpreter/stage/SceneCmds.h"
#include "game/script/BookScriptParser.h"

namespace Zandrel {

// The lines of backgrounds and the camera.

struct BookScriptParser_Scene : LineParser<BookScriptCmd_Scene> {
    BookScriptParser_Scene();
    void Fill(BookScriptCmd_Scene& cmd, const Line& line) override;
};

// Kept apart from BookScriptParser_Scene because it produces another command, although the lines
// of both begin with "* scene".
struct BookScriptParser_SceneMask : LineParser<BookScriptCmd_SceneMask> {
    BookScriptParser_SceneMask();
    void Fill(BookScriptCmd_SceneMask& cmd, const Line& line) override;
};

struct BookScriptParser_CameraMove : LineParser<BookScriptCmd_CameraMove> {
    BookScriptParser_CameraMove();
    void Fill(BookScriptCmd_CameraMove& cmd, const Line& line) override;
};

// This type and the six after it have no Fill, since their patterns hold no values: the choice of
// the command says everything.
struct BookScriptParser_CameraFar : LineParser<BookScriptCmd_CameraFar> {
    BookScriptParser_CameraFar();
};

struct BookScriptParser_CameraNear : LineParser<BookScriptCmd_CameraNear> {
    BookScriptParser_CameraNear();
};

struct BookScriptParser_CameraCloseup : LineParser<BookScriptCmd_CameraCloseup> {
    BookScriptParser_CameraCloseup();
};

struct BookScriptParser_CameraFarRole : LineParser<BookScriptCmd_CameraFarRole> {
    BookScriptParser_CameraFarRole();
};

struct BookScriptParser_CameraNearRole : LineParser<BookScriptCmd_CameraNearRole> {
    BookScriptParser_CameraNearRole();
};

struct BookScriptParser_CameraCloseupRole : LineParser<BookScriptCmd_CameraCloseupRole> {
    BookScriptParser_CameraCloseupRole();
};

struct BookScriptParser_OpenCloseCamera : LineParser<BookScriptCmd_OpenCloseCamera> {
    BookScriptParser_OpenCloseCamera();
};

// The begin and end parsers tell "closeup" from "closeup1" separately, so a further variant would
// have to be added to both.
struct BookScriptParser_CloseUpBegin : LineParser<BookScriptCmd_CloseUpBegin> {
    BookScriptParser_CloseUpBegin();
    void Fill(BookScriptCmd_CloseUpBegin& cmd, const Line& line) override;
};

struct BookScriptParser_CloseUpEnd : LineParser<BookScriptCmd_CloseUpEnd> {
    BookScriptParser_CloseUpEnd();
    void Fill(BookScriptCmd_CloseUpEnd& cmd, const Line& line) override;
};

} // namespace Zandrel
