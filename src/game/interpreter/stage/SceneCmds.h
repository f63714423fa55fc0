#pragma once

#include "game/interpreter/BookScriptWaitingCmd.h"
#include "game/script/StoryEnums.h"

namespace Zandrel {

// TODO(interpreter): the kinds here do nothing yet: each completes in its first frame, and a resume passes it.

class BookScriptCmdPropertyList;

/// Changes the background.
class BookScriptCmd_Scene : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Scene; }

    std::string sceneName;
    EScenePos cameraPos = EScenePos::middle;
    /// The colour and time of the change; may be empty.
    Shared<BookScriptCmdPropertyList> propList;
    std::string effectName;
};

class BookScriptCmd_SceneMask : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::SceneMask; }

    /// 0 takes the mask away.
    float number = -1;
};

} // namespace Zandrel
