/*
 * Turns the camera lines of a script into steps: each InitCmdList calls AddClear and then queues
 * one step from CameraSteps, which does the actual moving. The close-up lines also override
 * ImmediateDo, so that a fast-forward leaves curCloseUpWindow on the command manager as the last
 * of them set it. The "*" line keeps its state there too, in bIsOpenCloseCamera, which scene lines
 * read to decide whether they need a fade of their own.
 */
#include "game/interpreter/stage/CameraCmds.h"

#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/interpreter/stage/CameraSteps.h"

namespace Zandrel {

namespace {

/// Seconds of the black-out of a "*" line.
constexpr float BlackOutSeconds = 0.5f;

} // namespace

std::string BookScriptCmd_CameraMove::Format() const {
    // A duration of 0 or less is left out of the written line.
    if (duration > 0) return Engine::Format("*camera {0} {1}", EnumName(cameraMove), duration);
    return Engine::Format("*camera {0}", EnumName(cameraMove));
}

void BookScriptCmd_CameraMove::InitCmdList() {
    AddClear();
    Add<BookSubCmdSceneCameraMove>(cameraMove, duration);
}

void BookScriptCmd_CameraFar::InitCmdList() {
    AddClear();
    Add<BookSubCmdCameraFar>();
}

void BookScriptCmd_CameraNear::InitCmdList() {
    AddClear();
    Add<BookSubCmdCameraNear>();
}

void BookScriptCmd_CameraCloseup::InitCmdList() {
    AddClear();
    Add<BookSubCmdCameraCloseup>();
}

void BookScriptCmd_CameraCloseup::ImmediateDo() {
    BookScriptWaitingCmd::ImmediateDo();
    // Set after the base class has replayed the steps, and only if there is a manager to hold it.
    if (cmdMgr) cmdMgr->curCloseUpWindow = true;
}

void BookScriptCmd_CameraFarRole::InitCmdList() {
    AddClear();
    Add<BookSubCmdCameraOnlyRole>(ECameraDis::Far);
}

void BookScriptCmd_CameraNearRole::InitCmdList() {
    AddClear();
    Add<BookSubCmdCameraOnlyRole>(ECameraDis::Near);
}

void BookScriptCmd_CameraCloseupRole::InitCmdList() {
    AddClear();
    Add<BookSubCmdCameraOnlyRole>(ECameraDis::Closeup);
}

std::string BookScriptCmd_CloseUpBegin::Format() const {
    // Style 0 is written without a digit: 0 gives "*+closeup", 1 gives "*+closeup1".
    return number == 0 ? std::string("*+closeup") : Engine::Format("*+closeup{0}", number);
}

void BookScriptCmd_CloseUpBegin::InitCmdList() {
    AddClear();
    Add<BookSubCmdCameraCloseup>();
}

void BookScriptCmd_CloseUpBegin::ImmediateDo() {
    BookScriptWaitingCmd::ImmediateDo();
    if (cmdMgr) cmdMgr->curCloseUpWindow = true;
}

std::string BookScriptCmd_CloseUpEnd::Format() const {
    return number == 0 ? std::string("*-closeup") : Engine::Format("*-closeup{0}", number);
}

void BookScriptCmd_CloseUpEnd::InitCmdList() {
    AddClear();
    // The end of a close-up leads to the far distance, whatever the distance was before it.
    Add<BookSubCmdCameraFar>();
}

void BookScriptCmd_CloseUpEnd::ImmediateDo() {
    BookScriptWaitingCmd::ImmediateDo();
    if (cmdMgr) cmdMgr->curCloseUpWindow = false;
}

void BookScriptCmd_OpenCloseCamera::InitCmdList() {
    AddClear();
    if (!cmdMgr) return;
    // The flag turns as the line begins, so the scene lines behind it already know.
    if (cmdMgr->bIsOpenCloseCamera) {
        // A set flag means that the screen is black now. The first "*" finds it false, fades to
        // black over 0.5 s and sets it; the second finds it true, clears the window and resets it.
        // Each call flips the flag, so the list must be built once for each pass of the line.
        Add<BookSubCmdHideBlackWindow>();
        cmdMgr->bIsOpenCloseCamera = false;
    } else {
        Add<BookSubCmdShowBlackWindow>(Color::Black(), BlackOutSeconds);
        cmdMgr->bIsOpenCloseCamera = true;
    }
}

} // namespace Zandrel
