/*
 * Drives the full-screen effects laid over a story: the tap catcher, the black fade, the light,
 * the closing and opening eyes, and the close-up frame. Taps go to the window's own handler first
 * and then move the current story script on. The eye animations don't resize the bars themselves:
 * tweens write mHeight, and OnFrame copies it to both bars while isEyeAnim is set. The close-up
 * frame slides its lower panel together with the stage's close-up object, and its Hide normally
 * finishes only when the panel's slide has ended.
 */
#include "game/storywindows/hud/ScreenEffectWindows.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/motion/Tweens.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/stage/BookSceneMgr.h"

namespace Zandrel {
namespace {

// The close-up: where the lower panel starts and stops, and the heights of the stage's close-up object.
constexpr float PanelHiddenY = -450, PanelShownY = 0, PanelShownYRaised = -150;
/// The bit of the role position model that raises the panel.
constexpr int RaisedPanelBit = 2;
constexpr float CloseUpStaticStartY = 9, CloseUpStaticEndY = 7, CloseUpStartY = 10.2f, CloseUpEndY = 7.6f;

// The eyes: the bars' heights and positions, from fully open to nearly shut.
constexpr float EyeShutHeight = 2000, EyeNearlyShutHeight = 850, EyeGoneY = 1000;

/// One step of an eye animation: the bars' height, and how long it takes to get there.
struct EyeStep {
    float height, seconds;
};
// A larger height covers more of the screen. OpenEye starts at 850, so the lids part to 650, droop
// through 850 to 1000, then open to 500 and 357, which takes 2.78 seconds before the bars slide
// apart.
constexpr EyeStep Blink[] = {{650, 0.82f}, {850, 0.56f}, {1000, 1}, {500, 0.2f}, {357, 0.2f}};
constexpr float BlinkPartTime = 0.3f;
constexpr float PlainOpenTime = 1;
constexpr float PlainOpenType = 2;

} // namespace

REGISTER_COMPONENT(UIBookClickWindow)
REGISTER_COMPONENT(UIBookBlackWindow)
REGISTER_COMPONENT(UIStoryEyeCloseWindow)
REGISTER_COMPONENT(UIStoryLightWindow)
REGISTER_COMPONENT(UIBookCloseUpWindow)
REGISTER_COMPONENT(UIBookImportantWindow)
REGISTER_COMPONENT(UIBookPromptWindow)

// The tap catcher

void UIBookClickWindow::OnCreated() {
    UIWindow::OnCreated();
    if (const auto button = OwnNode().Get<Button>()) button->onClick.Add(this, &UIBookClickWindow::OnClick);
}

void UIBookClickWindow::OnClick() {
    m_onClick();
    // Looked up after the handler has run, so that a change of story made there is respected. A
    // script that isn't waiting is left alone; CmdContinue has no such check.
    const auto story = BookScriptCmdMgr::Current();
    if (story && story->IsWaiting()) story->Continue();
}

void UIBookClickWindow::CmdContinue() {
    if (const auto story = BookScriptCmdMgr::Current()) story->Continue();
}

// The colour fade and the light

void UIBookBlackWindow::SetBGAlpha(float alpha) {
    bg->SetColor(Color::Black().WithAlpha(alpha));
}

void UIStoryLightWindow::SetProperty(float r, float g, float b, float colorAlpha, float alpha) {
    image->SetColor(Color(r, g, b, alpha));
}

// The eyes

void UIStoryEyeCloseWindow::CloseEye(float duration, Action<> callback) {
    isEyeAnim = true;
    mHeight = OpenedHeight;
    upRect->SetAnchoredPosition({upRect->AnchoredPosition().x, OpenedHeight});
    downRect->SetAnchoredPosition({downRect->AnchoredPosition().x, -OpenedHeight});
    // Ends an eye animation still running on this window, so that two sequences don't both write
    // mHeight.
    Tweens::Kill(this);
    Sequence::Start(this)
        .Append(Tweens::Value(this, mHeight, EyeShutHeight, duration, [this](float h) { mHeight = h; }))
        .Call({this, [this, callback] {
                   // Cleared before the callback, which may start the next eye animation; clearing
                   // it afterwards would stop OnFrame from following that one.
                   isEyeAnim = false;
                   callback();
               }});
}

void UIStoryEyeCloseWindow::OpenEye(float type, Action<> callback) {
    isEyeAnim = true;
    mHeight = EyeNearlyShutHeight;
    // Both bars start at the middle, and the slide at the end of the sequence moves them apart
    // again.
    upRect->SetAnchoredPosition({upRect->AnchoredPosition().x, 0});
    downRect->SetAnchoredPosition({downRect->AnchoredPosition().x, 0});
    Tweens::Kill(this);
    Tweens::Kill(upRect);
    Tweens::Kill(downRect);
    Sequence steps = Sequence::Start(this);
    // The steps are queued before any of them runs, so each step's start is the end of the one
    // before it. Reading mHeight instead would start every step at 850.
    float from = mHeight;
    const auto heightTo = [&](float height, float seconds) {
        steps.Append(Tweens::Value(this, from, height, seconds, [this](float h) { mHeight = h; }));
        from = height;
    };
    // Only the value 2 gives the plain opening: one second of shrinking, then one second of
    // sliding to 1000 and -1000. Other values play the blink, followed by a 0.3-second slide to
    // OpenedHeight.
    const bool plain = type == PlainOpenType;
    if (plain) {
        heightTo(OpenedHeight, PlainOpenTime);
    } else {
        for (const EyeStep& step : Blink) heightTo(step.height, step.seconds);
    }
    const float apart = plain ? EyeGoneY : OpenedHeight;
    const float partTime = plain ? PlainOpenTime : BlinkPartTime;
    // The second slide is joined to the first, so the bars part at the same time and the callback
    // waits for both.
    steps.Append(Tweens::SlideY(upRect, apart, partTime)).Join(Tweens::SlideY(downRect, -apart, partTime));
    steps.Call({this, [this, callback] {
                    isEyeAnim = false;
                    callback();
                }});
}

void UIStoryEyeCloseWindow::OnFrame() {
    UIWindow::OnFrame();
    if (!isEyeAnim) return;
    upRect->SetHeight(mHeight);
    downRect->SetHeight(mHeight);
}

// The close-up frame

void UIBookCloseUpWindow::Show() {
    UIWindow::Show();
    if (const auto story = BookScriptCmdMgr::Current()) story->curCloseUpWindow = false;
    // Stops a slide left over from Hide, whose completion would otherwise hide the window that is
    // being shown again.
    Tweens::Kill(downPanel);
    downPanel->SetAnchoredPosition({0, PanelHiddenY});
    // Only this bit counts: a model of 3 stops the panel at -150, a model of 1 at 0.
    const bool raised = (BookReaderMgr::rolePosModel & RaisedPanelBit) != 0;
    Tweens::SlideY(downPanel, raised ? PanelShownYRaised : PanelShownY, mTime).Ease(EEase::InOutSine);

    const auto reader = BookReaderMgr::Get();
    // Without a stage or its close-up object, the panel still slides in and only the stage part is
    // skipped.
    if (!reader || !reader->sceneMgr || !reader->sceneMgr->closeup) return;
    const Ref<Node> closeup = reader->sceneMgr->closeup;
    const bool statics = reader->IsStaticRoleBook();
    // A Hide still under way would switch the object off at its end, so its tween is stopped
    // before the object is activated.
    Tweens::Kill(closeup);
    closeup->SetActive(true);
    closeup->SetPosition({0, statics ? CloseUpStaticStartY : CloseUpStartY, 0});
    Tweens::MoveY(closeup, statics ? CloseUpStaticEndY : CloseUpEndY, mTime).Ease(EEase::InOutSine);
}

void UIBookCloseUpWindow::Hide() {
    const auto reader = BookReaderMgr::Get();
    // With no close-up object or no panel there is nothing to animate, so the window hides at
    // once.
    if (!reader || !reader->sceneMgr || !reader->sceneMgr->closeup || !downPanel) return UIWindow::Hide();
    const Ref<Node> closeup = reader->sceneMgr->closeup;
    Tweens::Kill(closeup);
    // The callback holds its own reference to the object, so switching it off doesn't depend on
    // the reader still being there when the slide ends.
    Tweens::MoveY(closeup, CloseUpStartY, mTime).Ease(EEase::InOutSine).OnComplete({closeup, [closeup] {
                                                                                        closeup->SetActive(false);
                                                                                    }});
    Tweens::Kill(downPanel);
    // The base Hide waits until the panel is down, since hiding at once would cut the slide off.
    // Until then, a new Show can cancel it by killing this tween.
    Tweens::SlideY(downPanel, PanelHiddenY, mTime).Ease(EEase::InOutSine).OnComplete({this, [this] {
                                                                                          UIWindow::Hide();
                                                                                      }});
}

} // namespace Zandrel
