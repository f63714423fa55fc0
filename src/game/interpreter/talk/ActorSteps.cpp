/*
 * Brings the speaking role on and off the stage. Loading makes it the current actor at alpha 0, a
 * show step makes it visible, gives it a side and sends the cameras to it, and a hide step takes
 * it out and unloads it. Show and hide steps look up the current actor when they begin, so the
 * load has to come first. They end through a callback to `OnFinished`, not by checking in `Run`.
 */
#include "game/interpreter/talk/ActorSteps.h"

#include "engine/motion/Tweens.h"
#include "game/interpreter/Reading.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/roles/Actor.h"
#include "game/reader/roles/ActorImage.h"
#include "game/reader/roles/BookRoleMgr.h"
#include "game/reader/stage/BookCamera.h"
#include "game/storywindows/phone/UIBookPhoneTalkWindow.h"
#include "game/storywindows/phone/UIBookPhoneTextWindow.h"

namespace Zandrel {

namespace {

/// Seconds to walk off, or to wait in the middle.
constexpr float HideSeconds = 0.25f;
/// Seconds over which an actor fades in for a choice of clothes.
constexpr float AvatarShowSeconds = 0.5f;

Ref<Actor> CurrentActor() {
    return Reading::Roles().curRole();
}

// In a book of the old format `surprise` plays as `amazed` and `happy` as `laugh`. Other
// expressions, and all of them when there is no reader, pass unchanged.
EFaceExpress AsTheBookNamesIt(EFaceExpress expression) {
    const auto reader = BookReaderMgr::Get();
    if (!reader || !reader->IsOldStoryBook()) return expression;
    if (expression == EFaceExpress::surprise) return EFaceExpress::amazed;
    if (expression == EFaceExpress::happy) return EFaceExpress::laugh;
    return expression;
}

} // namespace

// Who is on stage

void BookSubCmdLoadRole::Do() {
    // A speaker such as "???" has no model: the line shows over an empty stage.
    if (Reading::Reader().IsUnknownPlayer(mRole)) return Reading::Roles().UnloadCurRole();
    Reading::Roles().LoadRole(mRole, mForceTurnRight);
    // Without this the actor could be seen before the show step has given it its place.
    if (const Ref<Actor> actor = CurrentActor()) actor->SetAlpha(0);
}

void BookSubCmdLoadRole::ImmediateDo() {
    Do();
}

void BookSubCmdUnloadRole::Do() {
    Reading::Roles().UnloadCurRole();
}

void BookSubCmdUnloadRole::ImmediateDo() {
    Do();
}

BookSubCmdPlayFaceAnim::BookSubCmdPlayFaceAnim(std::string role, EFaceExpress expression, bool playStaticFaceAnimation)
    : mRole(std::move(role)),
      mFaceExpress(AsTheBookNamesIt(expression)),
      mPlayStaticFaceAnimation(playStaticFaceAnimation) {}

void BookSubCmdPlayFaceAnim::Do() {
    Reading::Roles().PlayFaceAnimation(mRole, mFaceExpress, mPlayStaticFaceAnimation);
}

void BookSubCmdPlayFaceAnim::ImmediateDo() {
    // Passes false for the static animation, whatever the line asked for.
    Reading::Roles().PlayFaceAnimation(mRole, mFaceExpress, false);
}

// Coming on

void BookSubCmdActorMotionShow::Begin() {
    isFinished = false;
    mActor = CurrentActor();
    // The stage is empty after a speaker without a model, so the step ends here and lets the
    // following ones run.
    if (!mActor) return OnFinished();
    Appear();
    Place();
    ShowThinkingRole();
    // The cameras may be there already, and then this finishes the step at once.
    Reading::Cameras().MoveToRolePos(mActor, {this, &BookSubCmdActorMotionShow::OnFinished}, mIsSelectAvatar);
}

void BookSubCmdActorMotionShow::Appear() {
    mActor->SetAlpha(1);
}

// The middle wins over the side: with `mIsLoadCenter` a main player stands there too. Otherwise a
// main player goes left and anyone else right. The hide steps read `scenePos` later to choose
// between walking out and pausing.
void BookSubCmdActorMotionShow::Place() const {
    if (mIsLoadCenter)
        mActor->scenePos = EScenePos::middle;
    else
        mActor->scenePos = mActor->isMainPlayer() ? EScenePos::left : EScenePos::right;
}

// Handles the call and the chat alike, as either may be loaded. A thinker shows only for a thought
// and only in a visible window; in every other case an earlier thinker is taken away.
void BookSubCmdActorMotionShow::ShowThinkingRole() const {
    if (const auto call = Reading::LoadedWindow<UIBookPhoneTalkWindow>()) {
        if (mIsThink && call->IsVisible())
            call->ShowThinkRole();
        else
            call->HideThinkRole();
    }
    if (const auto chat = Reading::LoadedWindow<UIBookPhoneTextWindow>()) {
        if (mIsThink && chat->IsVisible())
            chat->ShowThinkRole();
        else
            chat->HideThinkRole();
    }
}

// Sets the alpha itself instead of calling `Appear`, so the fading variant is fully visible at
// once as well.
void BookSubCmdActorMotionShow::ImmediateDo() {
    mActor = CurrentActor();
    if (!mActor) return;
    mActor->SetAlpha(1);
    Place();
    Reading::Cameras().MoveToRolePosImmediate(mActor, mIsSelectAvatar);
}

// Only the fade is replaced. The step still ends when the cameras arrive, whether or not the half
// second is over.
void BookSubCmdAvatarActorMotionShow::Appear() {
    mActor->Show(AvatarShowSeconds);
}

// Going off

void BookSubCmdActorMotionHide::Begin() {
    isFinished = false;
    mActor = CurrentActor();
    if (mActor) mActor->ResetAnimation();
    // `WalkOut` uses `mActor`, so the null test must come first. One of the two ways has to start,
    // since both lead to `OnFinished` and nothing else would end the step.
    if (!mActor || !WalkOut()) Pause();
}

bool BookSubCmdActorMotionHide::WalkOut() {
    if (mActor->scenePos == EScenePos::middle) return false;
    mMotion = Tweens::Move(mActor->GetImage()->GetNode(), mActor->GetHidePos(), HideSeconds)
                  .Ease(EEase::Linear)
                  .OnComplete({this, &BookSubCmdActorMotionHide::OnFinished});
    return true;
}

// Lasts as long as the walk, so leaving the stage takes 0.25 s either way.
void BookSubCmdActorMotionHide::Pause() {
    mMotion = Sequence::Start(this).Wait(HideSeconds).Call({this, &BookSubCmdActorMotionHide::OnFinished});
}

void BookSubCmdActorMotionHide::OnFinished() {
    isFinished = true;
    Reading::Roles().UnloadCurRole();
}

void BookSubCmdActorMotionHide::ImmediateDo() {
    // Stopped first: a motion still under way would reach its callback later and unload whichever
    // actor is current by then.
    mMotion.Kill();
    isFinished = true;
    Reading::Roles().UnloadCurRole();
}

bool BookSubCmdAvatarActorMotionHide::WalkOut() {
    // Starts ahead of the test for the middle, so an actor standing there fades on the spot while
    // `Pause` runs for the same 0.25 s.
    mActor->Hide(HideSeconds);
    if (mActor->scenePos == EScenePos::middle) return false;
    mMotion = Tweens::Move(mActor->GetImage()->GetNode(), mActor->GetHidePos(), HideSeconds)
                  .Ease(EEase::InOutSine)
                  .OnComplete({this, &BookSubCmdActorMotionHide::OnFinished});
    return true;
}

void BookSubCmdActorAvatarHide::Begin() {
    isFinished = false;
    mActor = CurrentActor();
    // The base's ending is enough, as there is no actor to unload.
    if (!mActor) return BookSubCmd::OnFinished();
    mActor->Hide(HideSeconds);
    mMotion = Tweens::Move(mActor->GetImage()->GetNode(), mActor->GetHidePos(), HideSeconds)
                  .Ease(EEase::InOutSine)
                  .OnComplete({this, &BookSubCmdActorMotionHide::OnFinished});
}

} // namespace Zandrel
