/*
 * Drives the comment window of one book by switching between a tabbed list view and the reply view
 * of a single top comment. Rows come from the shared comment store: a list control asks for a page
 * through the callbacks bound in OnCreated, and the answer arrives in a Refresh method that loads
 * the rows. The reply panel's active state tells which view is up, and the main and sub reply ids
 * decide what a sent text answers. Leaving the reply view carries back what was deleted or written
 * there, and hiding the window empties the shared lists.
 */
#include "game/social/comments/UICommentBookWindow.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Input.h"
#include "engine/canvas/text/Label.h"
#include "engine/templates/Theme.h"
#include "game/config/Texts.h"
#include "game/kernel/Constant.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/covers/UIBookIcon.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELoginType.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/social/comments/DataCenterComment.h"
#include "game/social/comments/UIBookCommentPanels.h"
#include "game/social/comments/UICommentItem.h"
#include "game/social/comments/UICommentMyWindow.h"
#include "game/social/comments/UICommentScrollerControl.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/UIAlertWindow.h"
#include "game/widgets/carousels/CardCollection.h"
#include "game/widgets/tabs/UITweenerLine.h"

namespace Zandrel {

REGISTER_COMPONENT(UICommentBookWindow)

namespace {

using Comment = Shared<DataComment>;
constexpr int HotTab = 0;
constexpr int NewTab = 1;
/// How long the tabs' underline, and the carousel after a tab, take to glide to the chosen one.
constexpr float TabLineSeconds = 0.23f;
/// How much the chosen tab's ground is lit.
constexpr float ChosenTabGround = 0.06f;
constexpr int GuestLogin = 5;
constexpr int BoundOnly = 2;
// Must equal the value that the comment rows pass to their vote callback on a tap; OnLikeChange
// takes any other value as the end of a request.
constexpr int VoteTapped = 0;
constexpr int MaxCharacters = Constant::COMMENT_MAX_CHARACTERS;
constexpr int PageCount = Constant::COMMENT_PAGE_COUNT;

DataCenterComment& Comments() {
    return *DataCenter::Get()->m_dataCenterComment;
}

void Alert(std::string_view message) {
    UI::Get()->GetWindow<UIAlertWindow>()->ShowWindow("^text_tips_title", message);
}

} // namespace

void UICommentBookWindow::OnCreated() {
    UIWindow::OnCreated();
    cardCollection->SpawnRegister(HotTab, uIBookCommentHotPanel->GetNode());
    cardCollection->SpawnRegister(NewTab, uIBookCommentNewPanel->GetNode());
    // The tab buttons only turn the carousel. The choice itself follows from this callback, so a
    // drag and a tap end in the same code.
    cardCollection->onTopChanged.Add(this, [this](Ref<Node>, int index) { OnTopChange(index); });
    // JumpTo is later given a tab's index, so the toggles are added in the order of HotTab and
    // NewTab.
    uITweenerLine->Add(imgHotToggle);
    uITweenerLine->Add(imgNewToggle);
    HotControl()->InitScrollerCtrl(
        {this, &UICommentBookWindow::ShowHotCommentList}, {this, &UICommentBookWindow::HotListPullUp},
        {this, &UICommentBookWindow::OnCommentDelete}, {this, &UICommentBookWindow::OnLikeChange}, {}, 0);
    NewControl()->InitScrollerCtrl(
        {this, &UICommentBookWindow::ShowNewCommentList}, {this, &UICommentBookWindow::NewListPullUp},
        {this, &UICommentBookWindow::OnCommentDelete}, {this, &UICommentBookWindow::OnLikeChange}, {}, 0);
    // The first callback stays empty because ShowReplyCommentsUI itself starts the first load of
    // replies.
    controlReply->InitScrollerCtrl({}, {this, &UICommentBookWindow::ReplyListPullUp},
                                   {this, &UICommentBookWindow::OnReplyCommentDelete}, {}, {}, 0);
    btnHot->onClick.Add(this, &UICommentBookWindow::OnHotOptionClick);
    btnNew->onClick.Add(this, &UICommentBookWindow::OnNewOptionClick);
    btnBack->onClick.Add(this, &UICommentBookWindow::OnBackBtnClick);
    btnClose->onClick.Add(this, &UICommentBookWindow::OnBackBtnClick);
    btnSend->onClick.Add(this, &UICommentBookWindow::OnSendBtnClick);
    InputComment->onChange.Add(this, &UICommentBookWindow::InputChange);
}

// A commentId above 0 belongs with MyComments as fromType: only that path of ShowReplyCommentsUI
// looks the comment up by this id, while the other path goes by m_iMainCommentId, which is not set
// here.
void UICommentBookWindow::ShowWindow(int bookId, ECommentFromType fromType, int commentId, Action<int> e) {
    m_iCurBookId = bookId;
    Show();
    NullIconVisible(false, false);
    m_iCurCommentId = commentId;
    m_fromType = fromType;
    m_iSubReplyId = 0;
    m_CommentCount = std::move(e);
    ResetInputField();
    if (commentId > 0) {
        ShowReplyCommentsUI();
        RefreshTop(HotTab);
        return;
    }
    // The list view starts on the first pages of this book. The shared lists are emptied when the window hides, but a
    // window that went with its scene never hid: what it left would keep the new window from asking, and its list
    // controls start empty.
    Comments().ClearAll();
    m_iHotCurrentPage = 1;
    m_iNewCurrentPage = 1;
    RefreshCover();
    ShowBookCommentsUI();
    // No tab counts as left yet, so the Select call below hides no list's scroller.
    m_iCurOptionIndex = -1;
    const bool updating = IsBookUpdating();
    closeGo->SetActive(updating);
    topGo->SetActive(!updating);
    cardCollection->MoveToImmediately(updating ? NewTab : HotTab, true);
    if (updating)
        SelectNewOption();
    else
        SelectHotOption();
}

Ref<UICommentScrollerControl> UICommentBookWindow::HotControl() const {
    return uIBookCommentHotPanel->controlHot;
}

Ref<UICommentScrollerControl> UICommentBookWindow::NewControl() const {
    return uIBookCommentNewPanel->controlNew;
}

// A book without data counts as not updating, so the window then opens on the hot tab.
bool UICommentBookWindow::IsBookUpdating() const {
    const auto book = BookData().GetBookDataById(m_iCurBookId, true);
    return book && book->m_iIsUpdate != EBookUpdateType::TheEnd;
}

// Without book data the cover is hidden and the title blanked, so nothing of an earlier book stays
// on show.
void UICommentBookWindow::RefreshCover() {
    const auto book = BookData().GetBookDataById(m_iCurBookId, true);
    rImgCover->GetNode()->SetActive(bool(book));
    if (book) rImgCover->SetPropertyCurLanguage(book->m_sGlobalName, EBookResUrlType::endCover);
    labTitle->SetLiteralText(book ? book->m_sName : std::string());
}

bool UICommentBookWindow::GetIsReply() const {
    return panelReply->IsActiveSelf();
}

// Only paints the tabs. m_iCurOptionIndex is left alone, so ShowWindow can light the hot tab
// behind a reply view without choosing a list.
void UICommentBookWindow::RefreshTop(int index) {
    // The theme's text colours stand for the two caption colours, which were made for a light bar.
    txtHotComment->SetColor(Theme::ColorOf(index == HotTab ? "gold" : "textFaint"));
    txtNewComment->SetColor(Theme::ColorOf(index == NewTab ? "gold" : "textFaint"));
    imgHotBg->SetAlpha(index == HotTab ? ChosenTabGround : 0.f);
    imgNewBg->SetAlpha(index == NewTab ? ChosenTabGround : 0.f);
    uITweenerLine->JumpTo(index, TabLineSeconds);
}

void UICommentBookWindow::OnHotOptionClick() {
    cardCollection->MoveTo(HotTab, TabLineSeconds);
}

void UICommentBookWindow::OnNewOptionClick() {
    cardCollection->MoveTo(NewTab, TabLineSeconds);
}

void UICommentBookWindow::OnTopChange(int index) {
    if (index == HotTab)
        SelectHotOption();
    else
        SelectNewOption();
}

// The other tab's rows are drawn again first, which sends their resting votes, so that an empty list's first page
// does not wait for them longer than it must.
void UICommentBookWindow::SelectHotOption() {
    if (m_iCurOptionIndex == NewTab) NewControl()->HideScroller();
    m_iCurOptionIndex = HotTab;
    RefreshTop(HotTab);
    if (m_bIsWaitLikeReq && Comments().m_listHotBookComments.empty()) NewControl()->RefreshRows();
    HotControl()->ShowScroller();
}

void UICommentBookWindow::SelectNewOption() {
    if (m_iCurOptionIndex == HotTab) HotControl()->HideScroller();
    m_iCurOptionIndex = NewTab;
    RefreshTop(NewTab);
    // This has to come before ShowScroller. Taps that end where they began, such as a like given
    // and taken back, send no request and clear m_bIsWaitLikeReq at once, so the first page need
    // not be put off.
    if (m_bIsWaitLikeReq && Comments().m_listNewBookComments.empty()) HotControl()->RefreshRows();
    NewControl()->ShowScroller();
}

// The list view never answers a reply: a write here is a top comment.
void UICommentBookWindow::ShowBookCommentsUI() {
    m_iMainCommentId = 0;
    m_iSubReplyId = 0;
    // The reply panel goes off before the marker is set, because NullIconVisible keeps the marker
    // hidden while that panel is active.
    panelReply->SetActive(false);
    panelBook->SetActive(true);
    option->SetActive(true);
    NullIconVisible(CurrentControl()->GetNumberOfCells() == 0, false);
}

// Must pick the same tab as CurrentList, since callers load the one into the other. While no tab
// is chosen, at -1, both fall back to the hot one.
Ref<UICommentScrollerControl> UICommentBookWindow::CurrentControl() const {
    return m_iCurOptionIndex == HotTab || m_iCurOptionIndex < 0 ? HotControl() : NewControl();
}

const List<Comment>& UICommentBookWindow::CurrentList() const {
    return m_iCurOptionIndex == NewTab ? Comments().m_listNewBookComments : Comments().m_listHotBookComments;
}

// A list holding just the closing entry is empty to the player; one comment followed by the
// closing entry is not.
bool UICommentBookWindow::IsCommentsEmpty(const List<Comment>& comments) {
    return comments.empty() || (comments.Count() == 1 && comments[0]->isLastTip);
}

// A list with nothing but its closing entry shows the empty marker alone, without the closing row's ornament.
const List<Comment>& UICommentBookWindow::ShownRows(const List<Comment>& comments) {
    // Static because a reference to it is returned and has to outlive the call.
    static const List<Comment> none;
    return IsCommentsEmpty(comments) ? none : comments;
}

// The first page is requested only when there is nothing to show, so a tab that already has
// comments keeps its rows and its page number.
void UICommentBookWindow::ShowHotCommentList() {
    if (IsCommentsEmpty(Comments().m_listHotBookComments))
        ReqHotCommentsFirstPageData();
    else
        NullIconVisible(false, false);
}

// While a vote is on its way the first page is put off: the request is kept in m_likeReqEndCall,
// and OnLikeChange makes it once the vote has ended.
void UICommentBookWindow::ShowNewCommentList() {
    if (!IsCommentsEmpty(Comments().m_listNewBookComments))
        NullIconVisible(false, false);
    else if (m_bIsWaitLikeReq)
        m_likeReqEndCall = {this, &UICommentBookWindow::ReqNewCommentsFirstPageData};
    else
        ReqNewCommentsFirstPageData();
}

void UICommentBookWindow::ReqHotCommentsFirstPageData() {
    HotControl()->ClearData();
    // The page number restarts along with the rows, since HotListPullUp compares it with the
    // number of entries held.
    m_iHotCurrentPage = 1;
    Comments().SendCommentGetListReq(ECommentModuleType::BookComment, m_iCurBookId, ECommentOrderType::ByLikeAndReply,
                                     1, {this, &UICommentBookWindow::RefreshHotCommentsList});
}

void UICommentBookWindow::ReqNewCommentsFirstPageData() {
    NewControl()->ClearData();
    m_iNewCurrentPage = 1;
    Comments().SendCommentGetListReq(ECommentModuleType::BookComment, m_iCurBookId, ECommentOrderType::ByDate, 1,
                                     {this, &UICommentBookWindow::RefreshNewCommentsList});
}

// The closing entry counts, so a list that ended with a short page asks for that page again.
void UICommentBookWindow::HotListPullUp() {
    // With a page size of 10, 20 entries on page 2 give 2 >= 2, so page 3 is requested. 23 entries
    // on page 3 give only 2, so page 3 is requested again.
    if (Comments().m_listHotBookComments.Count() / PageCount >= m_iHotCurrentPage) ++m_iHotCurrentPage;
    Comments().SendCommentGetListReq(ECommentModuleType::BookComment, m_iCurBookId, ECommentOrderType::ByLikeAndReply,
                                     m_iHotCurrentPage, {this, &UICommentBookWindow::RefreshHotCommentsList});
}

void UICommentBookWindow::NewListPullUp() {
    if (Comments().m_listNewBookComments.Count() / PageCount >= m_iNewCurrentPage) ++m_iNewCurrentPage;
    Comments().SendCommentGetListReq(ECommentModuleType::BookComment, m_iCurBookId, ECommentOrderType::ByDate,
                                     m_iNewCurrentPage, {this, &UICommentBookWindow::RefreshNewCommentsList});
}

void UICommentBookWindow::RefreshHotCommentsList(int addComment) {
    const List<Comment>& comments = Comments().m_listHotBookComments;
    HotControl()->LoadData(ShownRows(comments), addComment, true);
    // The answer may come after the player has turned to the other tab. The rows are loaded all
    // the same, but the marker belongs to the tab on show.
    if (m_iCurOptionIndex == HotTab) NullIconVisible(IsCommentsEmpty(comments), false);
}

void UICommentBookWindow::RefreshNewCommentsList(int addComment) {
    const List<Comment>& comments = Comments().m_listNewBookComments;
    NewControl()->LoadData(ShownRows(comments), addComment, true);
    if (m_iCurOptionIndex == NewTab) NullIconVisible(IsCommentsEmpty(comments), false);
}

// The id must be set before the view is shown: ShowReplyCommentsUI finds the top comment by it
// when the window was not opened from the player's own comments.
void UICommentBookWindow::OpenReplyCommentsUI(int commentId) {
    m_iMainCommentId = commentId;
    ShowReplyCommentsUI();
}

// A reply view starts answering its top comment, whatever was answered in another.
void UICommentBookWindow::ShowReplyCommentsUI() {
    m_iSubReplyId = 0;
    option->SetActive(false);
    panelBook->SetActive(false);
    panelReply->SetActive(true);
    controlReply->ClearData();
    controlReply->ResetCurIndex();
    m_listDeleteComments.clear();
    m_iReplyCurrentPage = 1;
    // From the player's own comments the top comment is fetched by id, and its replies come with
    // it. From the list view it is taken from the shared lists, and only the replies are
    // requested.
    if (m_fromType == ECommentFromType::MyComments) {
        Comments().SendCommentLookReplyReq(m_iCurBookId, m_iCurCommentId, PageCount,
                                           {this, &UICommentBookWindow::GetMainLayerDataFinished});
    } else {
        m_mainLayerComment = Comments().GetCommentById(m_iMainCommentId);
        // The comment object outlives a visit to this view, so replies loaded earlier may still
        // hang on it. Left there, they would count as loaded pages in ReplyListPullUp.
        if (m_mainLayerComment) m_mainLayerComment->m_listReply.clear();
        RefreshMainLayerShow();
        ReqReplyCommentsFirstPageData();
    }
    NullIconVisible(false, false);
}

void UICommentBookWindow::GetMainLayerDataFinished(Shared<DataComment> mainLayer, int, int) {
    m_mainLayerComment = std::move(mainLayer);
    // The id is taken from the answer. If it is 0, RefreshMainLayerShow shows the null state and
    // OnSendBtnClick refuses to send.
    m_iMainCommentId = m_mainLayerComment->m_iId;
    RefreshMainLayerShow();
    // The whole reply list counts as newly added, so no separate first page is requested.
    RefreshReplyCommentsList(m_mainLayerComment->m_listReply.Count());
}

void UICommentBookWindow::RefreshMainLayerShow() {
    if (!m_mainLayerComment || m_mainLayerComment->m_iId == 0) {
        m_mainLayerItem->SetNullState();
        return;
    }
    // The row shares this comment object, so a later RefreshShow on the row is enough to show
    // changed counts.
    m_mainLayerData = {.m_commentInfo = m_mainLayerComment};
    m_mainLayerItem->SetData(m_mainLayerData, {this, &UICommentBookWindow::OnMainLayerDelete}, {}, false);
}

void UICommentBookWindow::ReqReplyCommentsFirstPageData() {
    controlReply->ClearData();
    controlReply->ResetCurIndex();
    Comments().SendCommentGetReplyList(ECommentModuleType::BookComment, m_iCurBookId, m_iMainCommentId, 1,
                                       {this, &UICommentBookWindow::RefreshReplyCommentsList});
}

void UICommentBookWindow::ReplyListPullUp() {
    if (!m_mainLayerComment) return;
    const int loaded = m_mainLayerComment->m_listReply.Count();
    // The page steps on only when the pages so far came back full. With a page size of 10, 20
    // replies on page 2 lead to page 3, while 23 replies on page 3, or none on page 1, ask for the
    // same page again.
    if (loaded % PageCount == 0 && m_iReplyCurrentPage == loaded / PageCount) ++m_iReplyCurrentPage;
    Comments().SendCommentGetReplyList(ECommentModuleType::BookComment, m_iCurBookId, m_iMainCommentId,
                                       m_iReplyCurrentPage, {this, &UICommentBookWindow::RefreshReplyCommentsList});
}

void UICommentBookWindow::RefreshReplyCommentsList(int addComment) {
    if (m_mainLayerComment) controlReply->LoadData(m_mainLayerComment->m_listReply, addComment, false);
}

void UICommentBookWindow::InputFocus(const std::string&, int replyId) {
    // A sub reply id of 0 means the top comment itself is answered. Under top comment 40, tapping
    // reply 57 gives 57 and tapping 40 gives 0.
    m_iSubReplyId = replyId == m_iMainCommentId ? 0 : replyId;
    InputComment->Focus();
}

// Units count two for each character above 127; past 600 the text is cut to its first 600 characters.
void UICommentBookWindow::InputChange(const std::string& text) {
    // The counter goes by units but the cut by characters. With a limit of 600, 300 characters of
    // two units each already read 600/600, and the text is still left whole.
    int units = UtilString::GetByteLength(text);
    if (units >= MaxCharacters) {
        if (Strings::Length16(text) > MaxCharacters)
            InputComment->SetTextWithoutNotify(Strings::Substring16(text, 0, MaxCharacters));
        units = MaxCharacters;
    }
    labCharacters->SetLiteralText(Format("{0}/{1}", units, MaxCharacters));
}

// The checks run in order, and the first to fail shows its alert and leaves the typed text in the
// input.
void UICommentBookWindow::OnSendBtnClick() {
    const DataCenterUser& user = UserData();
    if (user.m_iOpenCommentUser == BoundOnly && user.m_iLoginType == GuestLogin) return Alert("^text_login_comment");
    // A reply view whose top comment is gone has nothing to answer; sent, the text would become a new top comment.
    if (GetIsReply() && (m_iMainCommentId == 0 || !m_mainLayerComment || m_mainLayerComment->m_iId == 0))
        return Alert("^text_comment_reply_gone");
    const std::string text = InputComment->Text();
    if (Strings::IsBlank(text)) return Alert("^text_comment_input_null");
    // Seconds until the next comment is allowed. An interval of 30, a last write at 1000 and a
    // server time of 1010 leave 20, shown as "20s."; at 1030 the result is 0 and the text is sent.
    const int remaining = user.m_iCommentSpaceTimeLen + Comments().m_iLastWriteTime - UtilTime::GetServerTime();
    if (remaining >= 1) return Alert(Text("^text_comment_interval") + std::to_string(remaining) + "s.");
    Comments().SendCommentWriteReq(ECommentModuleType::BookComment, m_iCurBookId, text, m_iMainCommentId, m_iSubReplyId,
                                   {this, &UICommentBookWindow::OnWriteComment});
}

void UICommentBookWindow::OnWriteComment(Shared<DataComment> newComment, int resultCode) {
    ResetInputField();
    if (resultCode != 0) return;
    if (!GetIsReply()) {
        Comments().AddComment(ECommentModuleType::BookComment, newComment, m_iCurOptionIndex != HotTab);
        CurrentControl()->ReLoadData(ShownRows(CurrentList()));
    } else if (m_mainLayerComment) {
        m_mainLayerComment->AddReplyData(newComment);
        controlReply->ResetCurIndex();
        controlReply->ReLoadData(m_mainLayerComment->m_listReply);
        m_mainLayerItem->RefreshShow();
        // The top comment's row in the list view is now out of date; this flag makes
        // ReplyReturnBookComment redraw it on the way back.
        m_bIsNewReply = true;
    }
    NullIconVisible(false, false);
}

void UICommentBookWindow::ResetInputField() {
    InputComment->SetTextWithoutNotify("");
    labCharacters->SetLiteralText(Format("0/{0}", MaxCharacters));
}

// Runs after the service has accepted the deletion. The row's DeleteReqFinish has lowered the
// book's count by then, so only the lists are left to mend.
void UICommentBookWindow::OnCommentDelete(Shared<DataComment> deleteComment) {
    Comments().RemoveComment(deleteComment);
    CurrentControl()->ReLoadData(ShownRows(CurrentList()));
    if (IsCommentsEmpty(CurrentList())) NullIconVisible(true, false);
}

void UICommentBookWindow::OnReplyCommentDelete(Shared<DataComment> comment) {
    Comments().HandleReplyDelete(comment);
    m_listDeleteComments.push_back(comment);
    // The control is emptied and then given all remaining replies, which is why their full number
    // is passed as added.
    controlReply->ClearData();
    m_mainLayerItem->RefreshShow();
    if (m_mainLayerComment) RefreshReplyCommentsList(m_mainLayerComment->m_listReply.Count());
}

// Without its top comment the reply view has nothing left to show, so it closes at once, by the
// same two ways out as the back button.
void UICommentBookWindow::OnMainLayerDelete(Shared<DataComment> comment) {
    Comments().RemoveComment(comment);
    m_listDeleteComments.push_back(comment);
    if (m_fromType != ECommentFromType::MyComments) {
        m_bIsDeleteMainLayer = true;
        ReplyReturnBookComment();
        return;
    }
    ReturnToMyComments();
}

void UICommentBookWindow::OnBackBtnClick() {
    if (!GetIsReply()) return Hide();
    if (m_fromType != ECommentFromType::MyComments) return ReplyReturnBookComment();
    ReturnToMyComments();
}

void UICommentBookWindow::ReturnToMyComments() {
    // Copied before hiding, so the other window gets this visit's deletions whatever hiding does
    // to the member.
    const List<Comment> deleted = m_listDeleteComments;
    Hide();
    const auto window = UI::Get()->FindWindow<UICommentMyWindow>();
    if (window && UI::IsWindowVisible(window)) window->ReturnFormReply(m_iCurCommentId, deleted);
}

void UICommentBookWindow::HandleEscape() {
    OnBackBtnClick();
}

// A deleted top comment takes a row away, so the list is loaded anew; otherwise the rows stay and
// are only redrawn. This comes before ShowBookCommentsUI, which sets the empty marker from the
// number of cells, and the flags are cleared only after they have been read.
void UICommentBookWindow::ReplyReturnBookComment() {
    if (m_bIsDeleteMainLayer)
        CurrentControl()->ReLoadData(ShownRows(CurrentList()));
    else if (!m_listDeleteComments.empty() || m_bIsNewReply)
        CurrentControl()->RefreshRows();
    ShowBookCommentsUI();
    m_listDeleteComments.clear();
    m_bIsDeleteMainLayer = false;
    m_bIsNewReply = false;
}

// The controls let go of their rows before the shared lists are emptied. The count given to the
// caller is read from the book's own data, so emptying the lists does not change it.
void UICommentBookWindow::Hide() {
    UIWindow::Hide();
    HotControl()->ReLoadData({});
    NewControl()->ReLoadData({});
    controlReply->ClearData();
    Comments().ClearAll();
    const auto book = BookData().GetBookDataById(m_iCurBookId, true);
    if (m_CommentCount && book) m_CommentCount(book->m_iCommentCount);
}

// State 0: a row's vote was tapped; 1: a vote request has ended.
void UICommentBookWindow::OnLikeChange(int state) {
    if (state == VoteTapped) {
        m_bIsWaitLikeReq = true;
        return;
    }
    m_bIsWaitLikeReq = false;
    // The stored call is taken out before it runs, so it is made once, and a request stored during
    // the call is not lost.
    if (const Action<> call = std::exchange(m_likeReqEndCall, nullptr)) call();
}

// The marker never shows over the reply view, whatever the caller asks, and a call with isReply
// set changes nothing.
void UICommentBookWindow::NullIconVisible(bool visible, bool isReply) {
    if (isReply) return;
    const bool shown = visible && !panelReply->IsActiveSelf();
    if (objNull->IsActiveSelf() != shown) objNull->SetActive(shown);
}

} // namespace Zandrel
