/*
 * Draws and animates the narrator's board. SetContent comes first, because it measures the text
 * and stores the height that both the opening and the resizing move towards. The opening makes the
 * board small, transparent and without text, fades and grows it, and brings the text back at the
 * end. Hiding takes the text away at once and fades the rest. Two flags tell when the opening and
 * the hiding are over.
 */
#include "game/storywindows/lines/UIBookNarratorTalkDialog.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/canvas/text/TextAnimation.h"
#include "engine/core/Pattern.h"
#include "engine/motion/Tweens.h"
#include "game/config/Texts.h"

namespace Zandrel {
namespace {

// The board's motions, in seconds.
constexpr float FadeStep = 0.05f, GrowStart = 0.1f, GrowTime = 0.26f, ResizeTime = 0.28f, VanishTime = 0.16f;

constexpr auto EmptyTitle = "...";
constexpr auto TitleColour = "<color=white>";

/// Every occurrence of the title's first colour tag is shown in white, whatever colour it named.
std::string WhitenTitle(const std::string& title) {
    static const Pattern colourTag("<color=[^<]*>");
    const auto found = colourTag.Search(title);
    if (!found) return title;
    // Only tags equal to the first one change. If the first names red, later red tags turn white
    // too, but a blue one further on stays blue.
    return Strings::Replace(title, found->front(), TitleColour);
}

} // namespace

REGISTER_COMPONENT(UIBookNarratorTalkDialog)

void UIBookNarratorTalkDialog::SetBoardHeight(float height) {
    rectDialog->SetHeight(height);
}

void UIBookNarratorTalkDialog::SetContent(const std::string& msg, const std::string& title, bool alignment) {
    textMsg->SetMarkup(msg);
    std::string shown = title;
    if (shown.empty())
        shown = dialogType == EDialog::important ? TextInCase("^text_important", EMulTextType::Upper) : EmptyTitle;
    txtTitle->SetMarkup(WhitenTitle(shown));
    textMsg->SetAlign(alignment ? EAlignment::Center : EAlignment::Left);
    // Measured after the new text is in the label, since the preferred height depends on it. The
    // minimum keeps a short line from shrinking the board too far.
    tempDialogHeight = std::max(textMsg->PreferredHeight() + BG_HEIGHT_ADD, BG_HEIGHT_MIN);
}

void UIBookNarratorTalkDialog::ResetBoadAnim() {
    Tweens::Kill(rectDialog);
    if (canvasGroup) canvasGroup->SetAlpha(0);
    if (imgBG2) imgBG2->SetActive(true);
    SetBoardHeight(OpeningHeight);
    textMsg->GetNode()->SetActive(false);
}

void UIBookNarratorTalkDialog::ShowAnim(Action<> cb) {
    mShowAnimationPlaying = true;
    ResetBoadAnim();
    if (canvasGroup) Tweens::Kill(canvasGroup);
    Sequence open = Sequence::Start(this);
    if (canvasGroup)
        open.Append(Tweens::Fade(canvasGroup, 0.5f, FadeStep)).Append(Tweens::Fade(canvasGroup, 1, FadeStep));
    // The two fade steps end at 0.1 seconds, just when the growth starts, so the board grows at
    // full alpha. The whole opening takes 0.36 seconds.
    open.Insert(GrowStart, Tweens::To(
                               rectDialog, [this] { return rectDialog->Size().y; },
                               [this](float h) { SetBoardHeight(h); }, tempDialogHeight, GrowTime)
                               .Ease(EEase::OutBack));
    open.OnComplete({this, [this, cb] {
                         mShowAnimationPlaying = false;
                         // The text is active before the callback runs, so the callback can rely
                         // on it.
                         textMsg->GetNode()->SetActive(true);
                         cb();
                     }});
}

void UIBookNarratorTalkDialog::PlayBoadHeightAnim(Action<> cb) {
    // At the right height already, the callback runs before this method returns; otherwise it
    // waits for the end of the resize.
    if (rectDialog->Size().y == tempDialogHeight) return cb();
    Tweens::Kill(rectDialog);
    Tweens::To(
        rectDialog, [this] { return rectDialog->Size().y; }, [this](float h) { SetBoardHeight(h); }, tempDialogHeight,
        ResizeTime)
        .Ease(EEase::OutBack)
        .OnComplete(std::move(cb));
}

void UIBookNarratorTalkDialog::HideAnim() {
    mHideAnimationPlaying = true;
    textMsg->GetNode()->SetActive(false);
    if (!canvasGroup) {
        // With no group there is no fade to lower the flag, and whoever waits for it would wait
        // for ever.
        mHideAnimationPlaying = false;
        return;
    }
    Tweens::Kill(canvasGroup);
    Tweens::Fade(canvasGroup, 0, VanishTime).OnComplete({this, [this] { mHideAnimationPlaying = false; }});
}

} // namespace Zandrel
