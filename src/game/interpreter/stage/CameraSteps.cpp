/*
 * Moves the cameras, loads backgrounds and fades the black window, by handing the work to the
 * managers behind Reading. Begin starts a timed move and passes OnFinished as its callback;
 * isFinished decides whether the story waits for that call or goes on at once. ImmediateDo uses
 * the instant counterpart of the same move, so a fast-forward ends in place without a callback.
 * The two black-window steps look the window up on each Begin and tween the colour of its
 * background.
 */
#include "game/interpreter/stage/CameraSteps.h"

#include "engine/motion/Tweens.h"
#include "game/interpreter/Reading.h"
#include "game/reader/stage/BookSceneMgr.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/storywindows/hud/ScreenEffectWindows.h"

namespace Zandrel {

namespace {

/// Seconds over which the black window clears.
constexpr float BlackFadeInSeconds = 0.5f;

Ref<UIBookBlackWindow> BlackWindow() {
    return Reading::Window<UIBookBlackWindow>();
}

} // namespace

// The background

void BookSubCmdLoadScene::Do() {
    Reading::Stage().LoadBG(mSceneName, true, true);
}

void BookSubCmdLoadScene::ImmediateDo() {
    // A resume passes every background before the saved line: only the saved one is worth loading.
    const std::string& saved = Reading::State().sceneName;
    // With "park" saved, a line for "street" is skipped and a line for "park" loads. With nothing
    // saved, every line loads its own.
    if (saved.empty() || saved == mSceneName) Do();
}

// Panning

void BookSubCmdSceneCameraMove::Begin() {
    // Cleared before the move starts: if the move called back at once, clearing it afterwards
    // would undo the finish and the story would wait for good.
    isFinished = false;
    Reading::Cameras().MoveToScenePos(mCameraPos, mDuration, {this, &BookSubCmdSceneCameraMove::OnFinished});
}

void BookSubCmdSceneCameraMove::ImmediateDo() {
    Reading::Cameras().MoveToScenePosImmediate(mCameraPos);
}

void BookSubCmdSceneCameraMoveMiddle::Do() {
    Reading::Cameras().MoveSceneToMiddle();
}

void BookSubCmdSceneCameraMoveMiddle::ImmediateDo() {
    Reading::Cameras().MoveSceneToMiddleImmediate();
}

// Distances

void BookSubCmdCameraDistance::Begin() {
    isFinished = true;
    Reading::Cameras().All_MoveToDis(mDistance, {this, &BookSubCmdCameraDistance::OnFinished});
}

void BookSubCmdCameraDistance::ImmediateDo() {
    Reading::Cameras().All_MoveToDisImmediate(mDistance);
}

void BookSubCmdCameraAvatar::Begin() {
    isFinished = false;
    Reading::Cameras().All_MoveToDis(mCameraDis, {this, &BookSubCmdCameraAvatar::OnFinished});
}

void BookSubCmdCameraAvatar::ImmediateDo() {
    Reading::Cameras().All_MoveToDisImmediate(ECameraDis::Avatar);
}

void BookSubCmdCameraOnlyRole::Begin() {
    isFinished = false;
    Reading::Cameras().Role_MoveToDis(mCameraDis, {this, &BookSubCmdCameraOnlyRole::OnFinished});
}

void BookSubCmdCameraOnlyRole::ImmediateDo() {
    Reading::Cameras().Role_MoveToDisImmediate(mCameraDis);
}

// The black window

void BookSubCmdShowBlackWindow::Begin() {
    isFinished = false;
    mBlackWindow = BlackWindow();
    // Without the window or its background no tween would ever call back, so the step finishes
    // itself here.
    if (!mBlackWindow || !mBlackWindow->GetBG()) return OnFinished();
    mBlackWindow->Show();
    mFade =
        Tweens::Tint(mBlackWindow->GetBG(), mColor, mTime).OnComplete({this, &BookSubCmdShowBlackWindow::OnFinished});
}

void BookSubCmdHideBlackWindow::Begin() {
    isFinished = false;
    mBlackWindow = BlackWindow();
    if (!mBlackWindow || !mBlackWindow->GetBG()) {
        // Sets the flag directly, because OnFinished would also ask the UI to hide a window that
        // was not found or has no background.
        isFinished = true;
        return;
    }
    mBlackWindow->Show();
    // The target is black with alpha 0, so any colour left by the show step fades to clear.
    mFade = Tweens::Tint(mBlackWindow->GetBG(), Color(0, 0, 0, 0), BlackFadeInSeconds)
                .OnComplete({this, &BookSubCmdHideBlackWindow::OnFinished});
}

void BookSubCmdHideBlackWindow::OnFinished() {
    isFinished = true;
    // Hidden only now, after the fade; hiding it earlier would cut the fade short.
    if (mBlackWindow && UI::Get()) UI::Get()->HideWindow<UIBookBlackWindow>();
}

} // namespace Zandrel
