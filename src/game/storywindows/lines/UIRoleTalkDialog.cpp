/*
 * Animates a speech board as it opens, resizes and closes, and runs the thought dots. Opening
 * starts from the closed, transparent pose, fades in, grows the height, and then shows the text
 * and calls back. The height motions tween `board` and kill the previous tween on it first, or two
 * would set the height at once. The dots are a component of their own, driven by activation and a
 * timer per frame.
 */
#include "game/storywindows/lines/UIRoleTalkDialog.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/canvas/text/TextAnimation.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"

namespace Zandrel {
namespace {

// The board's motions, in seconds.
constexpr float AppearTime = 0.02f, GrowTime = 0.32f, ResizeTime = 0.28f, ShrinkTime = 0.18f, HalfFadeStart = 0.14f,
                HalfFadeTime = 0.05f, VanishTime = 0.02f;

} // namespace

REGISTER_COMPONENT(UIRoleTalkDialog)
REGISTER_COMPONENT(UIRoleTalkThinkAnim)

void UIRoleTalkDialog::SetBoardHeight(float height) {
    board->SetHeight(height);
}

void UIRoleTalkDialog::ResetBoadAnim() {
    Tweens::Kill(board);
    if (canvasGroup) canvasGroup->SetAlpha(0);
    if (imgBG1) imgBG1->SetActive(true);
    if (imgBG2) imgBG2->SetActive(true);
    SetBoardHeight(ClosedHeight);
    textMsg->GetNode()->SetActive(false);
}

void UIRoleTalkDialog::PlayBoadShowAnim(float height, Action<> cb) {
    if (!imgBG1 || !imgBG2 || !canvasGroup) return;
    // Puts the height back to 240, so the growth starts from the closed board whatever the last
    // line left.
    ResetBoadAnim();
    Tweens::Kill(canvasGroup);
    // The steps run one after another: 0.02 s of fade, then 0.32 s of growth, so the text and `cb`
    // come after about 0.34 s. The OutBack ease overshoots the height a little before it settles.
    Sequence::Start(this)
        .Append(Tweens::Fade(canvasGroup, 1, AppearTime)
                    .OnComplete({this,
                                 [this] {
                                     imgBG2->SetActive(true);
                                     imgBG1->SetActive(false);
                                 }}))
        .Append(Tweens::To(
                    board, [this] { return board->Size().y; }, [this](float h) { SetBoardHeight(h); }, height, GrowTime)
                    .Ease(EEase::OutBack))
        .Call({this, [this, cb] {
                   // Activated before `cb`, because the talk window's callback starts the typing
                   // on this label.
                   textMsg->GetNode()->SetActive(true);
                   cb();
               }});
}

void UIRoleTalkDialog::PlayBoadHeightAnim(float height, Action<> cb) {
    // Two short lines that both get the minimum height need no tween, and `cb` runs within this
    // call.
    if (board->Size().y == height) return cb();
    Tweens::Kill(board);
    Tweens::To(
        board, [this] { return board->Size().y; }, [this](float h) { SetBoardHeight(h); }, height, ResizeTime)
        .Ease(EEase::OutBack)
        .OnComplete(std::move(cb));
}

void UIRoleTalkDialog::HideAnim() {
    // Raised before any motion starts and lowered only at the very end, so that whoever polls it
    // sees the whole closing.
    mHideAnimationPlaying = true;
    textMsg->GetNode()->SetActive(false);
    Tweens::Kill(board);
    if (canvasGroup) Tweens::Kill(canvasGroup);
    Sequence shrink = Sequence::Start(this).Append(
        Tweens::To(
            board, [this] { return board->Size().y; }, [this](float h) { SetBoardHeight(h); }, ClosedHeight, ShrinkTime)
            .Ease(EEase::InBack));
    // The half fade runs from 0.14 s to 0.19 s, over the end of the 0.18 s shrink, and then swaps
    // the backgrounds back to the closed look. `PlayBoadShowAnim` does the opposite swap.
    if (canvasGroup)
        shrink.Insert(HalfFadeStart,
                      Tweens::Fade(canvasGroup, 0.5f, HalfFadeTime).OnComplete({this, [this] {
                                                                                    if (imgBG2)
                                                                                        imgBG2->SetActive(false);
                                                                                    if (imgBG1) imgBG1->SetActive(true);
                                                                                }}));
    shrink.OnComplete(
        {this, [this] {
             // With no group there is no last fade to lower the flag, so it is lowered here;
             // otherwise the hide would never count as finished.
             if (!canvasGroup) {
                 mHideAnimationPlaying = false;
                 return;
             }
             Tweens::Fade(canvasGroup, 0, VanishTime).OnComplete({this, [this] { mHideAnimationPlaying = false; }});
         }});
}

void UIRoleTalkDialog::AnimReset() {
    if (canvasGroup) canvasGroup->SetAlpha(1);
    board->SetLocalRotation({});
    board->SetLocalScale(1);
}

// The thought dots

void UIRoleTalkThinkAnim::OnActivated() {
    // Starting from state 0 makes the dots appear afresh each time the component is activated.
    isPlayAnim = true;
    animState = 0;
    i_time = 0;
    for (const Ref<Node>& dot : {imgCircle1, imgCircle2})
        if (const auto group = dot->GetOrAdd<Group>()) group->SetAlpha(0);
}

void UIRoleTalkThinkAnim::OnDeactivated() {
    if (animThink) animThink->Stop();
    isPlayAnim = false;
    i_time = 0;
    animState = 0;
}

void UIRoleTalkThinkAnim::OnFrame() {
    if (!isPlayAnim) return;
    // The first frame plays the appearing and restarts the timer, so the first idle follows 0.8 s
    // later. The timer goes back to zero rather than down by the gap: a frame that lands at 0.81
    // drops the extra 0.01.
    i_time += Time::Delta();
    if (animState == 0) {
        if (animThink) animThink->Play(anim_show_anim);
        animState = 1;
        i_time = 0;
    } else if (i_time >= mIdleGap) {
        if (animThink) animThink->Play(anim_idle_anim);
        i_time = 0;
    }
}

} // namespace Zandrel
