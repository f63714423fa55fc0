/*
 * Shakes the scene camera, fades the stage mask and plays the eyelids. The shake counts its own
 * time in Run, while the other waiting steps start an animation and finish through its callback.
 * The mask and the camera node are looked up anew at each use and may be empty; a step then skips
 * that part or finishes at once, so the story never hangs on them. Closing the eyes is a chain:
 * eyelids, then mask, then the eyelid window is hidden and the step finishes.
 */
#include "game/interpreter/stage/EffectSteps.h"

#include "engine/core/Random.h"
#include "engine/gfx/Camera.h"
#include "engine/motion/Tweens.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/interpreter/Reading.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/roles/ActorImage.h"
#include "game/reader/stage/BookCamera.h"
#include "game/reader/stage/BookSceneMgr.h"
#include "game/storywindows/hud/ScreenEffectWindows.h"

namespace Zandrel {

namespace {

// Seconds between two jolts.
constexpr float JoltInterval = 0.05f;
/// A jolt's offset is the drawn value times this.
constexpr float JoltScale = 0.1f;
constexpr float MaskFadeSeconds = 1;
constexpr float MaskCoverSeconds = 0.1f;

/// Empty without a reading scene.
Ref<ActorImage> Mask() {
    const auto reader = BookReaderMgr::Get();
    return reader && reader->sceneMgr ? reader->sceneMgr->maskImage : Ref<ActorImage>();
}

Ref<Node> SceneCameraNode() {
    const Ref<Camera> camera = Reading::Cameras().cameraScene;
    return camera ? camera->GetNode() : Ref<Node>();
}

} // namespace

// The shake

void BookSubCmdShakeCamera::Begin() {
    isFinished = false;
    mCurTime = 0;
    // The resting place is read once, before the first jolt. Each jolt is an offset from it and
    // not from the last jolt, so offsets never add up and OnFinished can restore it.
    if (const Ref<Node> camera = SceneCameraNode()) mCenterPos = camera->LocalPosition();
}

void BookSubCmdShakeCamera::Run() {
    if (mCurTime >= mSecond) return OnFinished();
    mCurTime += Time::Delta();
    // Checked again after the time is added, so the frame that passes the end restores the camera
    // instead of jolting it. With mSecond at 0.3, a frame that goes from 0.29 to 0.31 ends the
    // shake.
    if (mCurTime >= mSecond) return OnFinished();
    mFreqTime -= Time::Delta();
    if (mFreqTime > 0) return;
    // The countdown restarts in full, so a frame gives one jolt at most. From 0.05 with frames of
    // 0.02 s it runs 0.03, 0.01, -0.01, and the third frame jolts.
    mFreqTime = JoltInterval;
    // A vertical shake keeps x at 0 and a horizontal one keeps y at 0. With a value of 1.7 and the
    // scale of 0.1, an offset stays within 0.17 on each axis.
    const float x = mShakeType == EShakeType::Vertical ? 0 : Random::Range(-mShakeValue, mShakeValue);
    const float y = mShakeType == EShakeType::Horizon ? 0 : Random::Range(-mShakeValue, mShakeValue);
    if (const Ref<Node> camera = SceneCameraNode()) camera->SetLocalPosition(mCenterPos + Vec3(x, y, 0) * JoltScale);
}

void BookSubCmdShakeCamera::OnFinished() {
    isFinished = true;
    if (const Ref<Node> camera = SceneCameraNode()) camera->SetLocalPosition(mCenterPos);
}

// The stage mask

BookSubCmdSceneMaskShow::BookSubCmdSceneMaskShow(Color color, float alpha) : mAlpha(alpha) {
    // The tint is applied when the step is built, not when it begins; Begin only fades the alpha.
    if (const Ref<ActorImage> mask = Mask()) mask->SetColor(color);
}

void BookSubCmdSceneMaskShow::Begin() {
    isFinished = false;
    const Ref<ActorImage> mask = Mask();
    if (!mask) return OnFinished();
    // Dialogue that follows at once speaks while the mask still comes.
    if (Interpreter().IsNextRoleTalkCmd()) isFinished = true;
    mask->TweenAlpha(MaskFadeSeconds, mAlpha, {this, &BookSubCmdSceneMaskShow::OnFinished});
}

void BookSubCmdSceneMaskHide::Do() {
    if (const Ref<ActorImage> mask = Mask()) mask->TweenAlpha(MaskFadeSeconds, 0);
}

void BookSubCmdSceneMaskHide::ImmediateDo() {
    if (const Ref<ActorImage> mask = Mask()) {
        // A fade still running would overwrite the alpha set next, so it is killed first.
        Tweens::Kill(mask);
        mask->SetAlpha(0);
    }
}

// The eyes

void BookSubCmdCloseEye::Begin() {
    isFinished = false;
    const auto eyes = UI::Get() ? UI::Get()->ShowWindow<UIStoryEyeCloseWindow>() : Ref<UIStoryEyeCloseWindow>();
    if (!eyes) return OnFinished();
    eyes->CloseEye(DURATION, {this, &BookSubCmdCloseEye::OnClosed});
}

void BookSubCmdCloseEye::OnClosed() {
    const Ref<ActorImage> mask = Mask();
    // Without a mask the chain still goes on, so that the eyelid window is hidden and the step
    // finishes.
    if (!mask) return OnCovered();
    mask->TweenAlpha(MaskCoverSeconds, 1, {this, &BookSubCmdCloseEye::OnCovered});
}

void BookSubCmdCloseEye::OnCovered() {
    // The lids go only once the mask is opaque, so the stage does not show in between.
    if (UI::Get()) UI::Get()->HideWindow<UIStoryEyeCloseWindow>();
    OnFinished();
}

void BookSubCmdOpenEye::Begin() {
    isFinished = false;
    const auto eyes = UI::Get() ? UI::Get()->ShowWindow<UIStoryEyeCloseWindow>() : Ref<UIStoryEyeCloseWindow>();
    if (!eyes) return OnFinished();
    eyes->OpenEye(number, {this, &BookSubCmdOpenEye::OnFinished});
}

} // namespace Zandrel
