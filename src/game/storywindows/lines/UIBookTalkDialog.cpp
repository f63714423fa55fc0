/*
 * Runs the reveal of a line and the optional emphasis after it on one text animation.
 * `PlayTextAnim` stores the callback and starts listening; the finish event reaches
 * `OnAnimationFinished`, which either calls the callback or hands over to `PlayExternAnim`. The
 * emphasis fields and `mSpeed` are read along the way, so they must be set before the typing
 * starts.
 */
#include "game/storywindows/lines/UIBookTalkDialog.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/canvas/text/TextAnimation.h"

namespace Zandrel {
namespace {

/// Spaces are left out of the characters that this emphasis acts on.
constexpr std::string_view Intense = "Intense";

} // namespace

REGISTER_COMPONENT(UIBookTalkDialog)

void UIBookTalkDialog::OnCreated() {
    // By default those on the text's own node.
    if (!textAnim) textAnim = textMsg->GetNode()->Get<TextAnimation>();
    if (!textMsgFitter) textMsgFitter = textMsg->GetNode()->Get<Fitter>();
    if (textAnim) textAnim->onFinished.Add(this, &UIBookTalkDialog::OnAnimationFinished);
}

// An `mSpeed` of 2 plays at a pace of 0.5. Zero or less falls back to 1, which also avoids a
// division by zero.
void UIBookTalkDialog::PlayTextAnim(Action<> callback) {
    if (!textAnim) return;
    mCallBack = std::move(callback);
    textAnim->StopAll(false);
    m_listening = true;
    // The factor is of the time that each character takes; the animation's speed is of the pace.
    textAnim->PlayAt(0, mSpeed > 0 ? 1 / mSpeed : 1);
}

bool UIBookTalkDialog::StopTextAnim() {
    if (!textAnim || !textAnim->IsPlaying()) return false;
    textAnim->StopAll(true);
    return true;
}

bool UIBookTalkDialog::IsTyping() const {
    return textAnim && textAnim->IsPlaying();
}

void UIBookTalkDialog::OnAnimationFinished(const std::string&) {
    if (!m_listening) return;
    const bool emphasis = !mMsg2.empty() && !mMsgAnim.empty() && mStartIndex >= 0;
    if (emphasis) return PlayExternAnim();
    m_listening = false;
    // Emptied before the call, so that a callback which starts another reveal can store its own.
    std::exchange(mCallBack, {})();
}

void UIBookTalkDialog::PlayExternAnim() {
    if (!textAnim || !textAnim->HasSlot(mMsgAnim)) return;
    // "so far" counts 5 characters instead of 6. Repeating this on each round changes nothing
    // more.
    if (Strings::EqualsIgnoreCase(mMsgAnim, Intense)) mMsg2 = Strings::Replace(mMsg2, " ", "");
    const int length = Strings::Length16(mMsg2);
    if (mStartIndex < 0 || length == 0) return;
    textAnim->SetRange(mMsgAnim, mStartIndex, length);
    textAnim->Play(mMsgAnim);
}

void UIBookTalkDialog::EnableTextMsgFitter() {
    if (textMsgFitter) textMsgFitter->SetEnabled(true);
    textMsg->SetBestFit(false);
    textMsg->SetFontSize(FullFontSize);
}

void UIBookTalkDialog::DisEnableTextMsgFitter(float height) {
    if (textMsgFitter) textMsgFitter->SetEnabled(false);
    textMsg->SetBestFitRange(1, FullFontSize);
    textMsg->SetBestFit(true);
    // Set after the fitter is off, since an active one would size the node to its text again.
    textMsg->GetNode()->SetHeight(height);
}

} // namespace Zandrel
