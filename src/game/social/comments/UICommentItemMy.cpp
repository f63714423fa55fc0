/*
 * Fills a row for one of the player's comments and passes its taps on to the base class, the list
 * or the book comment window. Fill writes the cover, the book's name, the answered author, the
 * text and the date, then ends in RefreshShow, which can also redraw the counts and vote colours
 * alone. On the way InitCommentData decides whether the text folds, and ShowFolded applies the
 * state, both there and when the player taps the fold button.
 */
#include "game/social/comments/UICommentItemMy.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Icon.h"
#include "engine/canvas/text/Label.h"
#include "engine/templates/Theme.h"
#include "engine/text/RichText.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/lobby/covers/UIBookIcon.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/social/comments/UICommentBookWindow.h"
#include "game/social/comments/UICommentScrollerControl.h"
#include "game/ui/UI.h"

namespace Zandrel {

REGISTER_COMPONENT(UICommentItemMy)

namespace {

/// The answered author's mark; the name after it is the player's and shown as typed.
constexpr std::string_view TargetMark = "<size=50>@</size>";
// The votes as Vote takes them and as m_iLike holds them; at another value RefreshShow tints
// neither icon.
constexpr int Liked = 1;
constexpr int Disliked = -1;

} // namespace

// Lines made by wrapping are not counted, and a closing line feed is: "a\n" gives 2.
int UICommentItemMy::GetCommentLines(std::string_view text) {
    if (text.empty()) return 0;
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Either test alone folds the text, and a text exactly at a limit stays open. Four short lines
// fold a plain comment (4 > 3) but not a reply (4 > 4 fails); one line of 120 characters folds a
// reply (120 > 102) but not a plain comment. The length test catches long texts that wrap without
// line feeds.
bool UICommentItemMy::NeedsFold(std::string_view text, bool hasTarget) {
    const int lines = GetCommentLines(text);
    const int limit = hasTarget ? TargetLimit : PlainLimit;
    return lines > (hasTarget ? TargetLines : PlainLines) || Strings::Length16(text) > limit;
}

void UICommentItemMy::OnCreated() {
    btnFold->onClick.Add(this, &UICommentItemMy::OnClickUnfold);
    btnReply->onClick.Add(this, &UICommentItemMy::OnClickReply);
    btnDelete->onClick.Add(this, &UICommentItemMy::OnClickDelete);
    btnLike->onClick.Add(this, &UICommentItemMy::OnClickLike);
    btnDislike->onClick.Add(this, &UICommentItemMy::OnClickDislike);
}

void UICommentItemMy::OnClickLike() {
    Vote(Liked);
}

void UICommentItemMy::OnClickDislike() {
    Vote(Disliked);
}

// Needs m_comment to be set. A book that is not found leaves the name empty and hides the mark.
void UICommentItemMy::Fill() {
    DataComment& comment = *m_comment;
    rImgCover->SetPropertyCurLanguage(comment.m_sGlobalName, EBookResUrlType::thumbCover);
    const auto book = BookData().GetBookDataById(comment.m_iAscriptionId, true);
    labBook->SetLiteralText(book ? book->m_sName : std::string());
    if (comment.m_moduleType == ECommentModuleType::BookComment && imgTagSelect && book) {
        // The mark takes its picture's own size, made for the lobby's larger covers: it is shrunk back into its box.
        const Vec2 box = imgTagSelect->GetNode()->SizeDelta();
        LogicMgr::Get()->m_LobbyBookInfoLogic->SetBookMark(book, imgTagSelect, true);
        imgTagSelect->GetNode()->SetSizeDelta(box);
    } else if (imgTagSelect)
        imgTagSelect->GetNode()->SetActive(false);

    const bool hasTarget = comment.m_iReplyId > 0;
    // Must come before InitCommentData: ShowFolded reads this node's active state to choose four
    // lines or three.
    transTarget->SetActive(hasTarget);
    // The mark needs markup, so the name is escaped, or tags typed in it would take effect.
    if (hasTarget) labTarget->SetMarkup(std::string(TargetMark) + RichText::Escape(comment.m_sReplyNickName));
    InitCommentData(comment.m_sContent, hasTarget);

    objNewImg->SetActive(comment.m_iNewReplyCount > 0);
    // This writes to the shared entry, yet filling again does not add twice: 0 replies with 3 new
    // become 3, and then 3 < 3 fails.
    if (comment.m_iReplyCount < comment.m_iNewReplyCount) comment.m_iReplyCount += comment.m_iNewReplyCount;
    labDate->SetLiteralText(UtilString::GetTimeFormatStr(comment.m_iCreateDate));
    RefreshShow();
}

void UICommentItemMy::RefreshShow() {
    if (!m_comment) return;
    labLikes->SetLiteralText(UtilString::GetSimpleNumber(m_comment->m_iLikeCount));
    labDislikes->SetLiteralText(UtilString::GetSimpleNumber(m_comment->m_iDislikeCount));
    labReplies->SetLiteralText(UtilString::GetSimpleNumber(m_comment->m_iReplyCount));
    iconLike->SetColor(Theme::ColorOf(m_comment->m_iLike == Liked ? "rose" : "textSoft"));
    iconDislike->SetColor(Theme::ColorOf(m_comment->m_iLike == Disliked ? "gold" : "textSoft"));
}

// A text too long for the row shows folded, with the button that unfolds it, unless the player has unfolded it.
void UICommentItemMy::InitCommentData(const std::string& text, bool hasTarget) {
    labContent->SetLiteralText(text);
    m_bFoldable = NeedsFold(text, hasTarget);
    btnFoldGo->SetActive(m_bFoldable);
    // A short text goes through UnFoldContent too, which clears the line limit a longer text may
    // have left on the row.
    if (m_bFoldable && !m_bUnfolded)
        FoldContent();
    else
        UnFoldContent();
}

void UICommentItemMy::FoldContent() {
    ShowFolded(true);
}

void UICommentItemMy::UnFoldContent() {
    ShowFolded(false);
}

// Folded, the text stops with an ellipsis after the lines that the row has room for.
void UICommentItemMy::ShowFolded(bool folded) {
    isFoldContent = folded;
    labContent->SetMaxLines(folded ? (transTarget->IsActiveSelf() ? TargetLines : PlainLines) : 0);
    labContent->SetOverflow(folded ? ETextOverflow::Ellipsis : ETextOverflow::Overflow);
    imgUnFold->SetActive(folded);
    imgFold->SetActive(!folded);
}

void UICommentItemMy::OnClickUnfold() {
    if (!m_comment || !m_bFoldable) return;
    // Read before the calls below, which flip isFoldContent.
    const bool unfold = isFoldContent;
    if (unfold)
        UnFoldContent();
    else
        FoldContent();
    // The list gets the new state along with the entry, since the fold flags here belong to the
    // row and not to the comment.
    if (const auto control = GetNode()->GetInParents<UICommentScrollerControl>()) control->Refold(m_comment, unfold);
}

void UICommentItemMy::OnClickReply() {
    if (!m_comment) return;
    if (const auto window = UI::Get()->GetWindow<UICommentBookWindow>())
        window->ShowWindow(m_comment->m_iAscriptionId, ECommentFromType::MyComments, m_comment->m_iId, {});
}

// The row does not change here; the list hears of the delete only once the service has accepted
// it.
void UICommentItemMy::OnClickDelete() {
    ConfirmDelete();
}

} // namespace Zandrel
