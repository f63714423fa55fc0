#include "game/social/comments/UICommentItem.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/Icon.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/Texture.h"
#include "engine/templates/Theme.h"
#include "engine/text/RichText.h"
#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/profile/UIHeadPanel.h"
#include "game/resources/ResDownloadMgr.h"
#include "game/social/CommentHeadLogic.h"
#include "game/social/comments/DataCenterComment.h"
#include "game/social/comments/UICommentBookWindow.h"
#include "game/social/comments/UICommentReportWindow.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {

REGISTER_COMPONENT(UICommentItemBook)

namespace {

constexpr int Liked = 1;
constexpr int Disliked = -1;
/// The row's vote states for the list: a tap, and a request that has ended.
constexpr int VoteTapped = 0;
constexpr int VoteEnded = 1;

DataCenterComment& Comments() {
    return *DataCenter::Get()->m_dataCenterComment;
}

CommentHeadLogic& Heads() {
    return *LogicMgr::Get()->m_CommentHeadLogic;
}

} // namespace

void UICommentItem::SetData(CommentScrollerData& data, Action<Shared<DataComment>> deleteCall, Action<int> likeCall,
                            bool isCalculateLayout) {
    m_comment = data.m_commentInfo;
    m_bUnfolded = data.m_bUnfolded;
    m_bMeasuring = isCalculateLayout;
    m_deleteCall = std::move(deleteCall);
    m_likeCall = std::move(likeCall);
    Fill();
    if (isCalculateLayout) Layout::RebuildNow(GetNode());
}

float UICommentItem::MeasuredHeight() const {
    return Layout::PreferredHeight(GetNode());
}

void UICommentItem::RefreshShow() {}

void UICommentItemBook::OnCreated() {
    likeBtn->onClick.Add(this, &UICommentItemBook::onClickLikeBtn);
    dislikeBtn->onClick.Add(this, &UICommentItemBook::OnClickDislikeBtn);
    replyBtn->onClick.Add(this, &UICommentItemBook::OnClickReplyBtn);
    btnDelete->onClick.Add(this, &UICommentItemBook::OnClickDeleteBtn);
    btnFeedback->onClick.Add(this, &UICommentItemBook::OnClickFeedBackBtn);
}

// A comment that the service will not show comes under the name it gives such comments, and takes no room; so does one
// without text.
void UICommentItemBook::Fill() {
    const DataComment& comment = *m_comment;
    lastComment->SetActive(comment.isLastTip);
    groupComment->SetActive(!comment.isLastTip && !IsHidden(comment));
    if (comment.isLastTip || IsHidden(comment)) return;
    SetPlayerHead();
    labNickName->SetLiteralText(comment.m_sNickName);
    // The answered author stands in front of the text, in the colour of a mention.
    if (comment.m_iSubReplyId > 0)
        labContent->SetMarkup(Concat("<color=#7F6FF7>@", RichText::Escape(comment.m_sReplyNickName), ":</color> ",
                                     RichText::Escape(comment.m_sContent)));
    else
        labContent->SetLiteralText(comment.m_sContent);
    // The editors sign with the game's own mark in place of a name.
    labNickName->GetNode()->SetActive(!comment.IsOfficial());
    imgOfficalName->GetNode()->SetActive(comment.IsOfficial());
    imgDoneReading->SetActive(comment.m_ExtentParam && comment.m_ExtentParam->IsFinish == 1);
    RefreshCreateDate();
    const bool own = comment.m_iUserId != 0 && comment.m_iUserId == UserData().m_iUserID;
    if (btnDelete->GetNode()->IsActiveSelf() != own) btnDelete->GetNode()->SetActive(own);
    if (btnFeedback->GetNode()->IsActiveSelf() == own) btnFeedback->GetNode()->SetActive(!own);
    replyBtn->GetNode()->SetActive(comment.m_iReplyId == 0 || UI::Get()->IsWindowVisible<UICommentBookWindow>());
    RefreshShow();
}

bool UICommentItemBook::IsHidden(const DataComment& comment) {
    return comment.m_sContent.empty() || comment.m_sNickName == Text("^text_cant_show_comment");
}

// The author's head in the frame worn; the editors have their crest. Heads come through the commenters' head table
// and are downloaded only when it has none; a late one never reaches a row that shows another comment by then.
void UICommentItemBook::SetPlayerHead() {
    if (!m_comment) return;
    const DataComment& comment = *m_comment;
    officialHead->SetActive(comment.IsOfficial());
    uiHeadPanel->GetNode()->SetActive(!comment.IsOfficial());
    if (comment.IsOfficial()) return;
    uiHeadPanel->RefreshHeadFrame(comment.m_iHeadFrameId);
    const std::string url = HeadUrlOf(comment);
    if (url != curHeadImgUrl) {
        curHeadImgUrl.clear();
        uiHeadPanel->ShowHeadTexture(nullptr);
    }
    if (const Shared<Texture> head = Heads().GetHeadTex(comment.m_iUserId)) {
        curHeadImgUrl = url;
        return uiHeadPanel->ShowHeadTexture(head);
    }
    // The own wardrobe head is drawn from the device, as every other head panel of the player draws it.
    if (comment.m_iUserId == UserData().m_iUserID && comment.m_sFaceImg.empty())
        return uiHeadPanel->RefreshHeadIcon(0, comment.m_iUserId);
    if (m_bMeasuring || url.empty()) return;
    ResDownloadMgr::Get()->LoadImageFromNet(
        url, {}, {this, [this, url, userId = comment.m_iUserId](Shared<Texture> texture, const std::string&) {
                      OnHeadDownloaded(userId, url, texture);
                  }});
}

void UICommentItemBook::OnHeadDownloaded(int userId, const std::string& url, const Shared<Texture>& texture) {
    if (!texture) return;
    Heads().SetHeadUrl(userId, texture);
    if (!m_comment || m_comment->isLastTip || m_comment->IsOfficial() || HeadUrlOf(*m_comment) != url) return;
    curHeadImgUrl = url;
    uiHeadPanel->ShowHeadTexture(texture);
}

// An author without a picture of their own shows the head of their outfit, which the content server keeps in the
// wardrobe's folder. Before the service has named that folder there is no such address, and the row shows no head.
std::string UICommentItemBook::HeadUrlOf(const DataComment& comment) {
    if (!comment.m_sFaceImg.empty()) return comment.m_sFaceImg;
    return UserData().m_wardrobeOssFolder.empty() ? std::string() : UIHeadPanel::NetHeadUrl(comment.m_iUserId);
}

void UICommentItemBook::RefreshShow() {
    if (!m_comment || m_comment->isLastTip) return;
    RefreshReplyCount();
    HandleRefreshLike();
}

void UICommentItemBook::HandleRefreshLike() {
    const DataComment& comment = *m_comment;
    likeCount->SetLiteralText(UtilString::GetSimpleNumber(comment.m_iLikeCount));
    dislikeCount->SetLiteralText(UtilString::GetSimpleNumber(comment.m_iDislikeCount));
    likeImg->SetColor(Theme::ColorOf(comment.m_iLike == Liked ? "rose" : "textSoft"));
    dislikeImg->SetColor(Theme::ColorOf(comment.m_iLike == Disliked ? "gold" : "textSoft"));
}

void UICommentItemBook::RefreshReplyCount() {
    replyCount->SetLiteralText(UtilString::GetSimpleNumber(m_comment->m_iReplyCount));
    replyCount->GetNode()->SetActive(m_comment->m_iReplyId == 0);
}

void UICommentItemBook::RefreshCreateDate() {
    labDate->SetLiteralText(UtilString::GetTimeFormatStr(m_comment->m_iCreateDate));
}

float UICommentItemBook::MeasuredHeight() const {
    if (m_comment && !m_comment->isLastTip && IsHidden(*m_comment)) return 0;
    return UICommentItem::MeasuredHeight();
}

// The top of a reply view whose comment is gone.
void UICommentItemBook::SetNullState() {
    m_comment = nullptr;
    lastComment->SetActive(false);
    groupComment->SetActive(true);
    officialHead->SetActive(false);
    uiHeadPanel->GetNode()->SetActive(false);
    imgDoneReading->SetActive(false);
    labNickName->SetText("^text_comment_main_null_name");
    labNickName->GetNode()->SetActive(true);
    imgOfficalName->GetNode()->SetActive(false);
    labDate->SetText("^text_comment_main_null_date");
    labContent->SetText("^text_comment_main_null_content");
    for (const Ref<Label>& count : {likeCount, dislikeCount, replyCount}) count->SetLiteralText("0");
    btnDelete->GetNode()->SetActive(false);
    btnFeedback->GetNode()->SetActive(false);
}

void UICommentItemBook::onClickLikeBtn() {
    Vote(Liked);
}

void UICommentItemBook::OnClickDislikeBtn() {
    Vote(Disliked);
}

// The vote shows at once; the request waits until the taps rest, and carries the vote that the service holds, so
// a refusal puts that back. The series is the comment's, not the row's, which may show another comment by then.
void UICommentItem::Vote(int vote) {
    if (!m_comment || m_comment->isLastTip) return;
    DataComment& comment = *m_comment;
    if (!comment.m_voteBeforeSeries) comment.m_voteBeforeSeries = comment.GetVote();
    if (comment.m_iBeforeLike == DataComment::NoTapYet || !comment.m_voteSend.IsPending())
        comment.m_iBeforeLike = comment.m_iLike;
    DataComment::Vote now = comment.GetVote();
    if (now.like == Liked) --now.likeCount;
    if (now.like == Disliked) --now.dislikeCount;
    now.like = now.like == vote ? 0 : vote;
    if (now.like == Liked) ++now.likeCount;
    if (now.like == Disliked) ++now.dislikeCount;
    comment.SetVote(now);
    RefreshShow();
    m_likeCall(VoteTapped);
    comment.m_voteSend.Cancel();
    const Shared<DataComment> target = m_comment;
    const Action<int> likeCall = m_likeCall;
    comment.m_voteSend = Delay::After(VoteRest, {Owner::None(), [target, likeCall] { ConfirmLike(target, likeCall); }});
}

void UICommentItem::RefreshCellView() {
    if (!m_comment || !m_comment->m_voteSend.IsPending()) return;
    m_comment->m_voteSend.Cancel();
    ConfirmLike(m_comment, m_likeCall);
}

void UICommentItem::ConfirmLike(const Shared<DataComment>& comment, Action<int> likeCall) {
    const DataComment::Vote before = comment->m_voteBeforeSeries.value_or(comment->GetVote());
    comment->m_voteBeforeSeries.reset();
    const int now = comment->m_iLike;
    if (now == before.like) {
        likeCall(VoteEnded);
        return;
    }
    const auto ended = [likeCall](int result) { LikeReqFinish(result, likeCall); };
    if (now == 0)
        Comments().SendCommentCancelLikeReq(comment, ECommentModuleType::BookComment,
                                            before.like == Liked ? ECommentLikeType::Like : ECommentLikeType::Dislike,
                                            {Owner::None(), ended}, before);
    else
        Comments().SendCommentGiveLikeReq(comment, ECommentModuleType::BookComment,
                                          now == Liked ? ECommentLikeType::Like : ECommentLikeType::Dislike,
                                          {Owner::None(), ended}, before);
}

// Whatever the service answered, the list waits for no vote any more; a refusal has put the vote back already.
void UICommentItem::LikeReqFinish(int, const Action<int>& likeCall) {
    likeCall(VoteEnded);
}

void UICommentItemBook::OnClickReplyBtn() {
    if (!m_comment) return;
    const Ref<UICommentBookWindow> window = UI::Get()->FindWindow<UICommentBookWindow>();
    if (!window) return;
    if (window->GetIsReply())
        window->InputFocus(m_comment->m_sNickName, m_comment->m_iId);
    else
        window->OpenReplyCommentsUI(m_comment->m_iId);
}

void UICommentItemBook::OnClickFeedBackBtn() {
    if (m_comment) UI::Get()->GetWindow<UICommentReportWindow>()->ShowWindow(m_comment);
}

void UICommentItemBook::OnClickDeleteBtn() {
    ConfirmDelete();
}

void UICommentItem::ConfirmDelete() {
    if (!m_comment) return;
    const Shared<DataComment> comment = m_comment;
    const Action<Shared<DataComment>> deleted = m_deleteCall;
    Dialogs::Confirm("^text_tips_title", "^text_comment_delete",
                     {Owner::None(), [comment, deleted] {
                          Comments().SendCommentDeleteReq(ECommentModuleType::BookComment, comment,
                                                          {Owner::None(), [comment, deleted](int result) {
                                                               DeleteReqFinish(result, comment, deleted);
                                                           }});
                      }});
}

// The book's count goes down by the comment and its replies, in every edition of the story, before the list hears.
void UICommentItem::DeleteReqFinish(int result, const Shared<DataComment>& comment,
                                    const Action<Shared<DataComment>>& deleteCall) {
    if (result != 0) return;
    if (comment->m_moduleType != ECommentModuleType::NewsComment) {
        if (const auto book = BookData().GetBookDataById(comment->m_iAscriptionId, true)) {
            book->m_iCommentCount = std::max(0, book->m_iCommentCount - (comment->m_iReplyCount + 1));
            book->SyncCommonData();
            Log::Info("评论删除完成 {0}", book->m_iCommentCount);
        }
    }
    if (deleteCall) deleteCall(comment);
}

} // namespace Zandrel
