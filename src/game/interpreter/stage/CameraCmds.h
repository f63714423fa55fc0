#pragma once

#include "game/interpreter/BookScriptWaitingCmd.h"
#include "game/script/StoryEnums.h"

namespace Zandrel {

/// Pans the cameras over the background and waits for them.
class BookScriptCmd_CameraMove : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::CameraMove; }
    std::string Format() const override;

    EScenePos cameraMove = EScenePos::left;
    float duration = 1;

protected:
    void InitCmdList() override;
};

/// The three distances of the whole stage; the story does not wait for the move.
class BookScriptCmd_CameraFar : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::CameraFar; }
    std::string Format() const override { return ">"; }

protected:
    void InitCmdList() override;
};

class BookScriptCmd_CameraNear : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::CameraNear; }
    std::string Format() const override { return ">>"; }

    bool deepNear = false;

protected:
    void InitCmdList() override;
};

class BookScriptCmd_CameraCloseup : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::CameraCloseup; }
    std::string Format() const override { return ">>>"; }
    void ImmediateDo() override;

protected:
    void InitCmdList() override;
};

/// Like its two siblings, it moves only the camera of the actors, and waits for it.
class BookScriptCmd_CameraFarRole : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::CameraFarRole; }
    std::string Format() const override { return ">R"; }

protected:
    void InitCmdList() override;
};

class BookScriptCmd_CameraNearRole : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::CameraNearRole; }
    std::string Format() const override { return ">>R"; }

protected:
    void InitCmdList() override;
};

class BookScriptCmd_CameraCloseupRole : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::CameraCloseupRole; }
    std::string Format() const override { return ">>>R"; }

protected:
    void InitCmdList() override;
};

class BookScriptCmd_CloseUpBegin : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::CloseUpBegin; }
    std::string Format() const override;
    void ImmediateDo() override;

    /// 1 for the second style.
    int number = 0;

protected:
    void InitCmdList() override;
};

class BookScriptCmd_CloseUpEnd : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::CloseUpEnd; }
    std::string Format() const override;
    void ImmediateDo() override;

    int number = 0;

protected:
    void InitCmdList() override;
};

/// Blacks the screen out, or brings it back: the scene lines between two of them change unseen.
class BookScriptCmd_OpenCloseCamera : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::OpenCloseCamera; }
    std::string Format() const override { return "*"; }

protected:
    void InitCmdList() override;
};

} // namespace Zandrel
