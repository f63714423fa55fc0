/*
 * Shows a message board whose text comes in after the board. SetProperty fills the label and hides
 * it, and activation starts the delay that reveals it. The text should therefore be set before
 * activation: set after the reveal, it would stay hidden until the next one. The fades keep the
 * flags that tell when each is over.
 */
#include "game/storywindows/lines/UIBookMessageWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/script/TokenMatch.h"

namespace Zandrel {
namespace {

/// The text shows a little after the board begins to appear.
constexpr float LabelDelay = 0.1f;

} // namespace

REGISTER_COMPONENT(UIBookMessageWindow)

void UIBookMessageWindow::SetProperty(const std::string& msg) {
    textMsg->SetMarkup(TokenMatch::ReplaceCollectItemCount(msg));
    textMsg->GetNode()->SetActive(false);
}

void UIBookMessageWindow::OnActivated() {
    UIWindow::OnActivated();
    // A reveal left over from an earlier activation could otherwise show the text too soon.
    m_reveal.Cancel();
    m_reveal = Delay::After(LabelDelay, {this, [this] { textMsg->GetNode()->SetActive(true); }});
}

void UIBookMessageWindow::PlayShowAnimation() {
    if (!ImageObj) return;
    mIsShowAnimationPlaying = true;
    const Ref<Group> look = ImageObj->GetOrAdd<Group>();
    Tweens::Kill(look);
    look->SetAlpha(0);
    Tweens::Fade(look, 1, m_fAnimTime).OnComplete({this, [this] { mIsShowAnimationPlaying = false; }});
}

void UIBookMessageWindow::PlayHideAnimation() {
    if (!ImageObj) return;
    mIsHideAnimationPlaying = true;
    const Ref<Group> look = ImageObj->GetOrAdd<Group>();
    Tweens::Kill(look);
    Tweens::Fade(look, 0, m_fAnimTime).OnComplete({this, [this] { mIsHideAnimationPlaying = false; }});
}

} // namespace Zandrel
