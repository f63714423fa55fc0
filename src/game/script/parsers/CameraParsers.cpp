/*
 * Maps the script lines for scenes, camera moves and close-ups to their commands. Each constructor
 * lists the patterns that a parser accepts, and Fill, where there is one, copies the matched parts
 * of the line into the command. Where patterns differ by an optional number or a marker word, Fill
 * asks which one matched.
 */
#include "game/script/parsers/CameraParsers.h"

#include "game/script/grammar/GrammerMatchedNodeList.h"

namespace Zandrel {

BookScriptParser_Scene::BookScriptParser_Scene()
    : LineParser({
          "* scene name camerapos ( propertylist )",
          "* scene name ( propertylist ) camerapos",
          "* scene name camerapos",
          "* scene name ( propertylist )",
          "* scene name",
          "* scene name + effect",
      }) {}

void BookScriptParser_Scene::Fill(BookScriptCmd_Scene& cmd, const Line& line) {
    cmd.sceneName = line.name();
    cmd.cameraPos = line.camerapos();
    cmd.propList = line.propertylist();
    cmd.effectName = line.effect();
}

BookScriptParser_SceneMask::BookScriptParser_SceneMask() : LineParser({"* scene mask", "* scene mask number"}) {}

void BookScriptParser_SceneMask::Fill(BookScriptCmd_SceneMask& cmd, const Line& line) {
    // The number is optional, so without this test a plain "* scene mask" would overwrite the
    // command's own default.
    if (line.Matched(Line::Kind::number)) cmd.number = line.number();
}

BookScriptParser_CameraMove::BookScriptParser_CameraMove()
    : LineParser({"* camera camerapos number", "* camera camerapos"}) {}

void BookScriptParser_CameraMove::Fill(BookScriptCmd_CameraMove& cmd, const Line& line) {
    cmd.cameraMove = line.camerapos();
    if (line.Matched(Line::Kind::number)) cmd.duration = line.number();
}

// The default splitters do not include ">", so ">>" or ">>>r" reaches the tree as one word and is
// not taken for several single steps.
BookScriptParser_CameraFar::BookScriptParser_CameraFar() : LineParser({">"}) {}

BookScriptParser_CameraNear::BookScriptParser_CameraNear() : LineParser({">>"}) {}

BookScriptParser_CameraCloseup::BookScriptParser_CameraCloseup() : LineParser({">>>"}) {}

BookScriptParser_CameraFarRole::BookScriptParser_CameraFarRole() : LineParser({">r"}) {}

BookScriptParser_CameraNearRole::BookScriptParser_CameraNearRole() : LineParser({">>r"}) {}

BookScriptParser_CameraCloseupRole::BookScriptParser_CameraCloseupRole() : LineParser({">>>r"}) {}

// Many patterns start with an asterisk, but an end counts only if it takes the last word, so this
// one is for a line with nothing else.
BookScriptParser_OpenCloseCamera::BookScriptParser_OpenCloseCamera() : LineParser({"*"}) {}

BookScriptParser_CloseUpBegin::BookScriptParser_CloseUpBegin() : LineParser({"* + closeup1", "* + closeup"}) {}

void BookScriptParser_CloseUpBegin::Fill(BookScriptCmd_CloseUpBegin& cmd, const Line& line) {
    // The word has no value to read, so its node in the matched chain tells the two patterns
    // apart. For plain "closeup" the default number stays.
    if (line.FindNode("closeup1")) cmd.number = 1;
}

BookScriptParser_CloseUpEnd::BookScriptParser_CloseUpEnd() : LineParser({"* - closeup", "* - closeup1"}) {}

void BookScriptParser_CloseUpEnd::Fill(BookScriptCmd_CloseUpEnd& cmd, const Line& line) {
    if (line.FindNode("closeup1")) cmd.number = 1;
}

} // namespace Zandrel
