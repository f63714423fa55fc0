/*
 * Shows a short banner that names the kind of look just chosen and reports when its display time
 * is over. Its text comes from outside as a key or, once the show has finished, from the avatar
 * block that is the current command. Starting the show raises the playing flag and a timer lowers
 * it again; hiding empties the label.
 */
#include "game/storywindows/looks/UIBookChooseMessageWindow.h"

#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "game/config/Texts.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/interpreter/choices/ChoiceBlocks.h"

namespace Zandrel {
namespace {

constexpr float RiseTime = 0.35f, RiseFrom = -60;

} // namespace

REGISTER_COMPONENT(UIBookChooseMessageWindow)

std::string_view UIBookChooseMessageWindow::MessageKey(EAvatar type) {
    switch (type) {
        case EAvatar::face: return "^text_chosen_face";
        case EAvatar::hair: return "^text_chosen_hair";
        case EAvatar::outfit: return "^text_chosen_outfit";
        default: return "";
    }
}

void UIBookChooseMessageWindow::SetProperty(const std::string& key) {
    mSetFromProperty = true;
    textMsg->SetText(Text(key));
}

std::string UIBookChooseMessageWindow::GetMessage() const {
    return textMsg->Text();
}

void UIBookChooseMessageWindow::OnShowFinished() {
    UIWindow::OnShowFinished();
    const auto cmds = BookScriptCmdMgr::Current();
    const auto current = cmds ? cmds->GetCurCmd() : nullptr;
    // The current command may be missing or of another type, and a kind of part may have no key.
    // In these cases the label keeps the text it has.
    const auto block = current ? current.As<BookScriptCmd_SwitchModule_Avatar>() : nullptr;
    if (!block) return;
    if (const std::string_view key = MessageKey(block->mAvatarType); !key.empty()) textMsg->SetText(Text(key));
}

void UIBookChooseMessageWindow::PlayShowAnimation() {
    mIsShowAnimationPlaying = true;
    // The banner rises into place and glows; a missing skeleton leaves only the rise.
    Tweens::Kill(animTip);
    Tweens::SlideY(animTip, RiseFrom, RiseTime).From().Relative().Ease(EEase::OutBack);
    if (spineTip->HasSkeleton()) spineTip->Play("anniu", false, 0);
    // A restarted show drops the older timer, which would otherwise lower the flag too early. The
    // flag follows this 2.46 second delay, not the 0.35 second rise.
    m_end.Cancel();
    m_end = Delay::After(m_fAnimTime, {this, &UIBookChooseMessageWindow::EndCallBack});
}

void UIBookChooseMessageWindow::EndCallBack() {
    mIsShowAnimationPlaying = false;
}

void UIBookChooseMessageWindow::Hide() {
    textMsg->SetText("");
    UIWindow::Hide();
}

void UIBookChooseMessageWindow::OnHideFinished() {
    UIWindow::OnHideFinished();
    mSetFromProperty = false;
}

} // namespace Zandrel
