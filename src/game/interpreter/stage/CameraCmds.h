#pragma once

#include "game/interpreter/BookScriptWaitingCmd.h"
#include "game/script/StoryEnums.h"

namespace Zandrel {

// TODO(interpreter): the kinds here do nothing yet: each completes in its first frame, and a resume passes it.

class BookScriptCmd_CameraMove : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::CameraMove; }

    EScenePos cameraMove = EScenePos::left;
    float duration = 1;
};

class BookScriptCmd_CameraFar : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::CameraFar; }
};

class BookScriptCmd_CameraNear : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::CameraNear; }

    bool deepNear = false;
};

class BookScriptCmd_CameraCloseup : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::CameraCloseup; }
};

/// Like its two siblings, it moves only the camera of the actors.
class BookScriptCmd_CameraFarRole : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::CameraFarRole; }
};

class BookScriptCmd_CameraNearRole : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::CameraNearRole; }
};

class BookScriptCmd_CameraCloseupRole : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::CameraCloseupRole; }
};

class BookScriptCmd_CloseUpBegin : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::CloseUpBegin; }

    /// 1 for the second style.
    int number = 0;
};

class BookScriptCmd_CloseUpEnd : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::CloseUpEnd; }

    int number = 0;
};

/// Blacks the screen out, or brings it back.
class BookScriptCmd_OpenCloseCamera : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::OpenCloseCamera; }
};

} // namespace Zandrel
