/*
 * Shows a role's spoken line on the board of its type. `SetCmd` stores the command, and
 * `PlayShowAnimation` passes it to `SetProperty`, which substitutes names, then fills, places and
 * sizes the board and sets it in motion. When the board has its height it calls `PlayShowAnim`,
 * which starts the typing. The helpers read `mMsg` and `mRoleName`, so those are set before any of
 * them runs. `isNeedShowBoardAnim` decides between opening the board and only resizing it.
 */
#include "game/storywindows/lines/UIRoleTalkWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/canvas/text/TextAnimation.h"
#include "engine/motion/Animator.h"
#include "game/interpreter/talk/DialogueCmds.h"
#include "game/kernel/Constant.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/LobbyLogic.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/roles/Actor.h"
#include "game/reader/roles/BookRoleMgr.h"
#include "game/script/TokenMatch.h"
#include "game/storywindows/hud/ScreenEffectWindows.h"
#include "game/storywindows/lines/StoryLines.h"
#include "game/ui/UI.h"

namespace Zandrel {

REGISTER_COMPONENT(UIRoleTalkWindow)

void UIRoleTalkWindow::OnCreated() {
    UIWindow::OnCreated();
    StoryLines::CatchTaps(mClickClose, {this, [this] { StopShowAnim(); }});
    for (const Ref<UIRoleTalkDialog>& dialog : dialogs) dialog->SetActive(false);
}

// An offset of 100 becomes 0 at a ratio of 0.9 and stays 100 at 1. It takes effect with the next
// `SetProperty`.
void UIRoleTalkWindow::SetOffset(float offsetY) {
    // A screen shorter than 16:9 has no room to move the board.
    mfOffsetY = offsetY != 0 && UI::mOffRatioY < 1 ? 0 : offsetY;
}

void UIRoleTalkWindow::SetCmd(Shared<BookScriptCmd_RoleTalk> cmd) {
    mCmd = std::move(cmd);
}

void UIRoleTalkWindow::PlayShowAnimation() {
    if (!mCmd) return;
    SetProperty(mCmd->dialog, mCmd->msg, mCmd->msg2, mCmd->role, mCmd->textAnim2, mCmd->speed);
}

void UIRoleTalkWindow::SetProperty(EDialog dialogType, const std::string& msg, const std::string& msg2,
                                   const std::string& role, const std::string& anim2, float speed) {
    // Raised already here, since the typing that lowers it starts only after the board's motion.
    mShowAnimationPlaying = true;
    std::string text = msg, part = msg2;
    TokenMatch::ReplaceRoleName(text);
    TokenMatch::ReplaceRoleName(part);
    TokenMatch::ReplaceColorSymbol(text);
    TokenMatch::ReplaceColorSymbol(part);
    // From the line as written, so that braces typed into a name stay as typed.
    mMsg = TokenMatch::ReplaceNamesAndPropHolder(msg);
    mRoleName = role;
    mSpeed = speed;
    if (mCurDialog && mCurDialog->dialogType != dialogType) isNeedShowBoardAnim = true;

    Ref<UIRoleTalkDialog> chosen;
    for (const Ref<UIRoleTalkDialog>& dialog : dialogs) {
        const bool matches = dialog->dialogType == dialogType;
        dialog->SetActive(matches);
        if (matches && !chosen) chosen = dialog;
    }
    mCurDialog = chosen;
    if (!mCurDialog) {
        Log::Warning("对话框类型不存在: {0}", EnumName(dialogType));
        // No typing will follow to lower the flag, and whoever waits for the line would wait
        // forever.
        mShowAnimationPlaying = false;
        return;
    }

    // Fills the label first, because `SetHeight` below measures its text.
    SetContent(mCurDialog);
    // Mirrors the board for the speaker's side: an x of 30 stays 30 for the main player and
    // becomes -30 for others. The vertical offset is not mirrored.
    const float side = IsLeft() ? 1 : -1;
    mCurDialog->board->SetAnchoredPosition({mDialogPos.x * side, mDialogPos.y + mfOffsetY});
    mCurDialog->mMsg2 = part;
    mCurDialog->mMsgAnim = anim2;
    mCurDialog->mStartIndex = part.empty() ? -1 : Strings::IndexOf16(text, part);

    const float height = SetHeight(mCurDialog, mMsg);
    if (std::exchange(isNeedShowBoardAnim, false))
        mCurDialog->PlayBoadShowAnim(height, {this, &UIRoleTalkWindow::PlayShowAnim});
    else
        mCurDialog->PlayBoadHeightAnim(height, {this, &UIRoleTalkWindow::PlayShowAnim});
    // Reached only by a line that found a board; the early return above leaves both counts alone.
    ChangeBattlepass();
    CheckCollectWindow();
}

void UIRoleTalkWindow::SetContent(const Ref<UIRoleTalkDialog>& dialog) {
    std::string shown = mRoleName;
    const auto reader = BookReaderMgr::Get();
    // The nickname wins when the role is known and has one; otherwise the name from the script is
    // shown.
    if (reader && reader->roleMgr)
        if (const Ref<Actor> actor = reader->roleMgr->FindRole(mRoleName); actor && !actor->nickName.empty())
            shown = actor->nickName;
    dialog->textMsg->SetMarkup(mMsg);
    dialog->textMsg->SetEnabled(false);
    const bool left = IsLeft();
    (left ? dialog->roleNameLeft : dialog->roleNameRight)->SetLiteralText(shown);
    dialog->imageLeft->SetActive(left);
    dialog->imageRight->SetActive(!left);
}

// The main player speaks from the left and everyone else from the right, which is also the answer
// when there is no reader.
bool UIRoleTalkWindow::IsLeft() const {
    const auto reader = BookReaderMgr::Get();
    return reader && reader->IsMainPlayer(mRoleName);
}

float UIRoleTalkWindow::SetHeight(const Ref<UIRoleTalkDialog>& dialog, const std::string& msg) {
    const float canvasHeight = UI::SCREEN_HEIGHT;
    // Undoes the shrinking that a long line before may have left, so the height is measured at the
    // full font size.
    dialog->EnableTextMsgFitter();
    float textHeight = dialog->textMsg->PreferredHeight();
    // Beyond the maximum the label stops growing and its text shrinks instead, which bounds the
    // board's height too.
    if (textHeight > TEXT_MSG_MAX_H) {
        dialog->DisEnableTextMsgFitter(TEXT_MSG_MAX_H);
        textHeight = TEXT_MSG_MAX_H;
    }
    const float height = std::max(textHeight + TEXT_MSG_DISTANCE, BGBOARD_MIN_H);
    // The pad scale enters only `mOptionHeight`; the board itself gets the unscaled height that is
    // returned.
    const float scaled = StoryLines::IsPadScreen() ? height * Constant::PAD_SCALE_VALUE : height;
    // With a canvas of 1920, `fixPos` at 200 and a scaled height of 400, this is 960 + 200 - 400 =
    // 760, less the gap and plus the offset.
    mOptionHeight =
        canvasHeight * 0.5f + dialog->fixPos->AnchoredPosition().y - scaled - StoryLines::RoleOptionGap + mfOffsetY;
    return height;
}

void UIRoleTalkWindow::ChangeBattlepass() {
    StoryLines::CountParagraph();
}

void UIRoleTalkWindow::CheckCollectWindow() {
    StoryLines::CountLine();
}

void UIRoleTalkWindow::PlayShowAnim() {
    if (!mCurDialog) return;
    mShowAnimationPlaying = true;
    mCurDialog->textMsg->SetEnabled(true);
    if (mCurDialog->dialogType == EDialog::shout && mCurDialog->animator) mCurDialog->animator->Play(mShoutShakeAnim);
    // `mSpeed` of the board is a time factor, so doubling the script's speed halves it. A script
    // speed of 0 means none was given, and the pace then comes from the length of the line.
    mCurDialog->mSpeed =
        mSpeed != 0 ? StoryLines::ScriptSpeedTime / mSpeed : StoryLines::TypingTime(Strings::Length16(mMsg));
    mCurDialog->PlayTextAnim({this, [this] { mShowAnimationPlaying = false; }});
}

bool UIRoleTalkWindow::StopShowAnim() {
    return mCurDialog && mCurDialog->StopTextAnim();
}

void UIRoleTalkWindow::PlayHideAnimation() {
    if (mCurDialog) mCurDialog->HideAnim();
}

// The board's flag starts out true, so the answer tells something only after `PlayHideAnimation`.
bool UIRoleTalkWindow::IsHideAnimationPlaying() {
    return mCurDialog && mCurDialog->mHideAnimationPlaying;
}

void UIRoleTalkWindow::Hide() {
    UIWindow::Hide();
    // Passed in lower case, and skipped when no line has named a role yet.
    if (const auto reader = BookReaderMgr::Get(); reader && !mRoleName.empty())
        reader->RemovePlayerChanged(Strings::ToLower(mRoleName));
    isNeedShowBoardAnim = true;
}

} // namespace Zandrel
