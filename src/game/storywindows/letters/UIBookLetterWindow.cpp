/*
 * Runs two letter windows. The sheet clones its template label for each paragraph, types the clone
 * out and destroys the clones when it hides. The animated letter gathers its text piece by piece
 * and types it in one go when told to show it; its open and close calls only note a state, which
 * the next frame turns into a paper movement. Both can end the story's wait, the sheet through its
 * close control and the letter when its typing ends.
 */
#include "game/storywindows/letters/UIBookLetterWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/canvas/text/TextAnimation.h"
#include "engine/motion/Tweens.h"
#include "game/interpreter/BookScriptCmd.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/script/TokenMatch.h"
#include "game/storywindows/hud/UIBookFloatingWindow.h"
#include "game/storywindows/lines/UIBookNarratorTalkWindow.h"
#include "game/storywindows/lines/UIRoleTalkWindow.h"
#include "game/ui/UI.h"
#include "game/widgets/UIFontMgr.h"

namespace Zandrel {
namespace {

constexpr std::string_view TypeWriter = "TypeWriter";
constexpr float UnfoldTime = 0.7f, FoldTime = 0.45f;
/// Where the letter's foot stands inside the envelope, and once drawn out.
constexpr float PaperInsideY = -620, PaperOutY = -430;

} // namespace

REGISTER_COMPONENT(UIBookLetterWindow)
REGISTER_COMPONENT(UIStoryLetterBookWindow)

// The sheet

void UIBookLetterWindow::AddContent(const std::string& content, const std::string& authorName) {
    const Ref<Node> paragraph = text->GetNode()->Clone(Content);
    paragraph->SetAsLastSibling();
    std::string shown = content;
    TokenMatch::ReplaceRoleName(shown);
    paragraph->Get<Label>()->SetText(shown);
    textName->SetText(authorName);
    textName->GetNode()->SetActive(!authorName.empty());
    paragraph->SetActive(true);
    // The listener moves to the newest paragraph. If an earlier one is still typing, its end no
    // longer counts as the end of the show animation.
    if (textAnim) textAnim->onFinished.RemoveAllOf(this);
    textAnim = paragraph->GetOrAdd<TextAnimation>();
    textAnim->onFinished.Add(this, &UIBookLetterWindow::OnTyped);
    textAnim->Play(TypeWriter);
}

void UIBookLetterWindow::OnTyped(const std::string&) {
    mIsShowAnimationPlaying = false;
    textAnim->onFinished.RemoveAllOf(this);
}

// Clones whose destruction is pending are skipped, so a count taken right after a hide does not
// include the old paragraphs.
int UIBookLetterWindow::ParagraphCount() const {
    int count = 0;
    for (const Ref<Node>& child : Content->Children())
        if (child->IsActiveSelf() && !child->IsBeingDestroyed()) ++count;
    return count;
}

void UIBookLetterWindow::Show() {
    UIWindow::Show();
    // The sheet stands in for the line before it; left up, that board would show dimmed beneath the paper.
    for (const Ref<UIWindow>& board : {Ref<UIWindow>(UI::Get()->FindVisibleWindow<UIRoleTalkWindow>()),
                                       Ref<UIWindow>(UI::Get()->FindVisibleWindow<UIBookNarratorTalkWindow>())})
        if (board) board->Hide();
    if (const auto hud = UI::Get()->FindVisibleWindow<UIBookFloatingWindow>()) hud->SetPlotTipsNodeVisible(false);
}

void UIBookLetterWindow::Hide() {
    UIWindow::Hide();
    if (const auto hud = UI::Get()->FindVisibleWindow<UIBookFloatingWindow>()) hud->SetPlotTipsNodeVisible(true);
    // The template label is spared, because AddContent clones it for the next letter.
    for (const Ref<Node>& child : Content->Children())
        if (child != text->GetNode()) child->Destroy();
    textAnim = {};
}

void UIBookLetterWindow::PlayShowAnimation() {}

bool UIBookLetterWindow::IsShowAnimationPlaying() {
    return mIsShowAnimationPlaying;
}

// The sheet has no closing motion of its own, so it reports the end at once.
void UIBookLetterWindow::PlayHideAnimation() {
    mIsHideAnimationPlaying = false;
}

bool UIBookLetterWindow::IsHideAnimationPlaying() {
    return mIsHideAnimationPlaying;
}

void UIBookLetterWindow::OnClickClose() {
    const auto cmds = BookScriptCmdMgr::Current();
    if (cmds && cmds->IsWaiting()) cmds->Continue();
}

// The animated letter

void UIStoryLetterBookWindow::OnCreated() {
    UIWindow::OnCreated();
    textMsg->SetText("");
    textAnim = textMsg->GetNode()->GetOrAdd<TextAnimation>();
}

void UIStoryLetterBookWindow::Open() {
    mState = EState::Open;
    // Each letter comes out of the envelope on a fresh page.
    textMsg->SetText("");
    mCount = 0;
}

void UIStoryLetterBookWindow::Close() {
    mState = EState::Close;
}

// Carries out the state noted since the last frame and then clears it, so each motion starts once.
// If Open and Close both come between two frames, only the later one is played.
void UIStoryLetterBookWindow::OnFrame() {
    UIWindow::OnFrame();
    if (mState == EState::Close) {
        Tweens::Kill(letterPaper);
        Tweens::MoveY(letterPaper, PaperInsideY, FoldTime).Ease(EEase::InBack);
    } else if (mState == EState::Open) {
        Tweens::Kill(letterPaper);
        const Vec3 at = letterPaper->LocalPosition();
        // Starting from the inside position makes every unfolding run the full way from -620 to
        // -430, even if a fold was cut short by the Kill above.
        letterPaper->SetLocalPosition({at.x, PaperInsideY, at.z});
        Tweens::MoveY(letterPaper, PaperOutY, UnfoldTime).Ease(EEase::OutBack);
    }
    mState = EState::Idle;
}

void UIStoryLetterBookWindow::AppendContent(const std::string& msg) {
    textMsg->SetText(textMsg->Text() + msg);
    ++mCount;
}

std::string UIStoryLetterBookWindow::Text() const {
    return textMsg->Text();
}

void UIStoryLetterBookWindow::ShowContent() {
    if (!textAnim) return;
    const auto cmds = BookScriptCmdMgr::Current();
    // The pointer is kept only for comparison. If another command is current when the typing ends,
    // the story has moved on and must not be continued from here.
    m_waitingCmd = cmds ? cmds->GetCurCmd().Get() : nullptr;
    textAnim->onFinished.RemoveAllOf(this);
    textAnim->onFinished.Add(this, [this](const std::string&) {
        textAnim->onFinished.RemoveAllOf(this);
        // A tap may have ended the wait already; continuing again would skip the next line.
        const auto cmds = BookScriptCmdMgr::Current();
        if (!cmds || !cmds->IsWaiting() || cmds->IsContinued()) return;
        if (cmds->GetCurCmd().Get() != m_waitingCmd) return;
        cmds->Continue();
    });
    // The factor shrinks with the number of AppendContent calls since Open: three pieces give a
    // third. With none, the lower bound of 1 avoids a division by zero.
    textAnim->Play(TypeWriter, 1.0f / std::max(mCount, 1));
}

void UIStoryLetterBookWindow::SetFont(const std::string& fontName) {
    const std::string font = UIFontMgr::Get()->LoadFontByName(fontName);
    // When the font manager gives back an empty name, the label keeps the font it has.
    if (!font.empty()) textMsg->SetFont(font);
}

} // namespace Zandrel
