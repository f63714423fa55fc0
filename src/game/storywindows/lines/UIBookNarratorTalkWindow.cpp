/*
 * Puts a narration line on one of several boards and types it out. `SetProperty` substitutes
 * names, picks and fills a board with its label disabled, and works out `mOptionHeight`;
 * `PlayShowAnimation` then opens or resizes that board and starts the typing, so it needs the
 * state that `SetProperty` left in `mCurDialog` and `mMsg`. `isNeedShowAnim` carries over between
 * lines whether the board must open anew. The rest of a split shout waits in `m_sSecondContent`
 * until `SetSecondDialog` types it.
 */
#include "game/storywindows/lines/UIBookNarratorTalkWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/canvas/text/TextAnimation.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/kernel/Constant.h"
#include "game/reader/BookReaderMgr.h"
#include "game/script/TokenMatch.h"
#include "game/storywindows/lines/StoryLines.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"

namespace Zandrel {
namespace {

// Compared without regard to case: a title "Important" is shown as "IMPORTANT", and its line moves
// to the important board whatever type was asked for.
constexpr std::string_view ImportantTitle = "important";

bool InPhoneChat() {
    const auto reader = BookReaderMgr::Get();
    return reader && reader->cmdMgr && (reader->cmdMgr->curPhoneWindow || reader->cmdMgr->curTextWindow);
}

} // namespace

REGISTER_COMPONENT(UIBookNarratorTalkWindow)

void UIBookNarratorTalkWindow::OnCreated() {
    UIWindow::OnCreated();
    StoryLines::CatchTaps(mClickClose, {this, [this] { StopShowAnim(); }});
    for (const Ref<UIBookNarratorTalkDialog>& dialog : dialogs) {
        if (dialog->canvasGroup) dialog->canvasGroup->SetAlpha(0);
        dialog->SetActive(false);
    }
}

void UIBookNarratorTalkWindow::SetProperty(EDialog dialogType, const std::string& msg, const std::string& title,
                                           const std::string& msg2, const std::string& anim2, bool alignmentMiddle,
                                           bool split) {
    // A part left over from a line that never got its second tap must not swallow one of this line's.
    m_bNeedTwice = false;
    m_sSecondContent.clear();
    SetBGVisible(InPhoneChat());

    // These copies serve the emphasis: `text` is only searched for `part`, while the board shows
    // `mMsg`.
    std::string text = msg, part = msg2;
    mTitleName = title;
    TokenMatch::ReplaceRoleName(text);
    TokenMatch::ReplaceRoleName(part);
    TokenMatch::ReplaceRoleName(mTitleName);
    TokenMatch::ReplaceColorSymbol(text);
    TokenMatch::ReplaceColorSymbol(part);
    // From the line as written, so that braces typed into a name stay as typed.
    mMsg = TokenMatch::ReplaceNamesAndPropHolder(msg);
    if (Strings::EqualsIgnoreCase(mTitleName, ImportantTitle)) {
        mTitleName = Strings::ToUpper(mTitleName);
        dialogType = EDialog::important;
    }
    const auto hasBoard = [&](EDialog kind) {
        return dialogs.Any([kind](const Ref<UIBookNarratorTalkDialog>& dialog) { return dialog->dialogType == kind; });
    };
    // Settled before the comparison below, so that a type without a board, shown on the normal
    // one, does not reopen a normal board that is already up.
    if (!hasBoard(dialogType)) dialogType = EDialog::normal;
    if (mCurDialog && mCurDialog->dialogType != dialogType) isNeedShowAnim = true;

    Ref<UIBookNarratorTalkDialog> chosen;
    for (const Ref<UIBookNarratorTalkDialog>& dialog : dialogs) {
        // When two boards share a type, the first wins and the other is switched off.
        const bool matches = dialog->dialogType == dialogType && !chosen;
        dialog->SetActive(matches);
        if (matches) chosen = dialog;
    }
    mCurDialog = chosen;
    if (mCurDialog) {
        mCurDialog->mMsg2 = part;
        mCurDialog->mMsgAnim = anim2;
        // Counted in UTF-16 units with the spaces left out: "far" in "go far" is at 2, not 3. The
        // -1 for an empty part keeps the emphasis from starting.
        mCurDialog->mStartIndex =
            part.empty() ? -1 : Strings::IndexOf16(Strings::Replace(text, " ", ""), Strings::Replace(part, " ", ""));
        // Hidden until the board has finished its motion; the callback in `PlayShowAnimation`
        // enables it again.
        mCurDialog->textMsg->SetEnabled(false);
        mCurDialog->SetContent(mMsg, mTitleName, alignmentMiddle);
        // Has to follow `SetContent`, which fills the label that `SetShoutDialog` measures.
        if (mCurDialog->dialogType == EDialog::shout && split) SetShoutDialog(mCurDialog, mMsg);
        SetOptionHeight();
    }
    ChangeBattlepass();
    CheckCollectWindow();
}

void UIBookNarratorTalkWindow::SetShoutDialog(const Ref<UIBookNarratorTalkDialog>& board, const std::string& msg) {
    // A text of exactly 230 still stays whole.
    if (board->textMsg->PreferredHeight() <= TEXT_FOURlINE_HEIGHT) return;
    m_bNeedTwice = true;
    std::string first = msg;
    m_sSecondContent = UtilUI::SplitLongText(first);
    board->textMsg->SetMarkup(first);
}

void UIBookNarratorTalkWindow::SetOptionHeight() {
    if (!mCurDialog) return;
    float height = mCurDialog->GetTmpHeight();
    if (StoryLines::IsPadScreen()) height *= Constant::PAD_SCALE_VALUE;
    // With a screen height of 1920, `fixPos` at 300 and a board of 285, this is 960 + 300 - 285 =
    // 975, less the gap.
    mOptionHeight = UI::SCREEN_HEIGHT * 0.5f + fixPos->AnchoredPosition().y - height - StoryLines::NarratorOptionGap;
}

void UIBookNarratorTalkWindow::ChangeBattlepass() {
    StoryLines::CountParagraph();
}

void UIBookNarratorTalkWindow::CheckCollectWindow() {
    StoryLines::CountLine();
}

void UIBookNarratorTalkWindow::PlayShowAnimation() {
    if (!mCurDialog) return;
    mShowAnimationPlaying = true;
    mCurDialog->mSpeed = StoryLines::TypingTime(Strings::Length16(mMsg));
    // Handed to either board motion, so typing starts only when the board has its height. It runs
    // later, hence the second check of `mCurDialog`.
    const Action<> type{this, [this] {
                            if (!mCurDialog) return;
                            mCurDialog->textMsg->SetEnabled(true);
                            mCurDialog->PlayTextAnim({this, [this] { mShowAnimationPlaying = false; }});
                        }};
    // Reading the flag also clears it: further lines on the same board only resize it, until a
    // change of type or a hide raises the flag again.
    if (std::exchange(isNeedShowAnim, false))
        mCurDialog->ShowAnim(type);
    else
        mCurDialog->PlayBoadHeightAnim(type);
}

bool UIBookNarratorTalkWindow::StopShowAnim() {
    return mCurDialog && mCurDialog->StopTextAnim();
}

void UIBookNarratorTalkWindow::SetSecondDialog() {
    if (!mCurDialog) return;
    mCurDialog->textMsg->SetMarkup(m_sSecondContent);
    // From here on `Message()` returns the second part alone. The typing pace is still the one
    // that `PlayShowAnimation` set.
    mMsg = m_sSecondContent;
    mCurDialog->textMsg->SetEnabled(true);
    mCurDialog->PlayTextAnim({});
}

void UIBookNarratorTalkWindow::PlayHideAnimation() {
    if (mCurDialog) mCurDialog->HideAnim();
    isNeedShowAnim = true;
}

bool UIBookNarratorTalkWindow::IsHideAnimationPlaying() {
    return mCurDialog && mCurDialog->mHideAnimationPlaying;
}

} // namespace Zandrel
