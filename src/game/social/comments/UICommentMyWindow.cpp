/*
 * Runs the window with the player's own comments and its two tabs, New and History. OnChangeTop
 * switches tabs: it hides the old scroller, records the option, recolours the captions, swaps the
 * panels and shows the new scroller. Both panels draw from lists held in the shared
 * DataCenterComment, asking the service for pages and redrawing when the answer calls their
 * refresh method. Deletes and returns from a reply view change those lists first and redraw
 * afterwards. The New tab also keeps the user's m_iCommentPoint in step and refreshes the red dot
 * when it falls below 1.
 */
#include "game/social/comments/UICommentMyWindow.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"
#include "engine/templates/Theme.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/RedDotLogic.h"
#include "game/net/HttpMsgReq.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/social/comments/DataCenterComment.h"
#include "game/social/comments/UICommentScrollerControl.h"
#include "game/ui/UI.h"
#include "game/widgets/tabs/UITweenerLine.h"

namespace Zandrel {

REGISTER_COMPONENT(UICommentNewPanel)
REGISTER_COMPONENT(UICommentHistoryPanel)
REGISTER_COMPONENT(UICommentMyWindow)

namespace {

using Comment = Shared<DataComment>;
// Positions in the underline's list, and not the NEW_OPTION_INDEX (1) and HISTORY_OPTION_INDEX (2)
// that m_iCurOption holds.
constexpr int NewTab = 0, HistoryTab = 1;
/// How long the tabs' underline takes to glide to the chosen one.
constexpr float TabLineSeconds = 0.2f;
/// How much the chosen tab's ground is lit.
constexpr float ChosenTabGround = 0.06f;

DataCenterComment& Comments() {
    return *DataCenter::Get()->m_dataCenterComment;
}

void RefreshRedDot() {
    LogicMgr::Get()->m_RedDotLogic->RefreshNavigationWindowRedDot();
}

// Empty when there is no UI, no such window or the window is not visible, so callers need a single
// null test.
Ref<UICommentMyWindow> VisibleWindow() {
    const auto window = UI::Get() ? UI::Get()->FindWindow<UICommentMyWindow>() : Ref<UICommentMyWindow>();
    return window && UI::IsWindowVisible(window) ? window : Ref<UICommentMyWindow>();
}

} // namespace

// New tab

void UICommentNewPanel::OnCreated() {
    // The second callback, which History uses for pulling up, stays empty: this tab asks for one
    // page only.
    controlNew->InitScrollerCtrl({this, &UICommentNewPanel::ShowNewList}, {},
                                 {this, &UICommentNewPanel::OnDeleteComment}, {}, {}, 0);
    btnIgnoreAll->onClick.Add(this, &UICommentNewPanel::OnIgnoreAllClick);
}

void UICommentNewPanel::ShowNewList() {
    const int now = UtilTime::GetServerTime();
    // With the last ask at 1000, a call at 1060 still shows the held list and one at 1061 asks
    // again. lastReqNewTime starts at 0, so the first call asks.
    if (now - lastReqNewTime > MIN) {
        // Noted at the ask and not at the answer, so calls made while the answer is pending do not
        // send another.
        lastReqNewTime = now;
        ReqNewListFirstPageData();
        return;
    }
    controlNew->ReLoadData(Comments().m_listMyNewComments);
    NullIconVisible(Comments().m_listMyNewComments.empty());
}

void UICommentNewPanel::ReqNewListFirstPageData() {
    Comments().SendGetMineCommentListReq(ECommentMineType::New, 1, MY_COMMENT_NEW_MAX,
                                         {this, &UICommentNewPanel::RefreshNewList});
}

// The rows come from the held list; addComment is only handed on to the scroller.
void UICommentNewPanel::RefreshNewList(int addComment) {
    controlNew->LoadData(Comments().m_listMyNewComments, addComment, false);
    NullIconVisible(Comments().m_listMyNewComments.empty());
}

void UICommentNewPanel::NullIconVisible(bool visible) {
    if (objNull->IsActiveSelf() != visible) objNull->SetActive(visible);
}

// Only sends the request, and only when there is something to ignore; the tab itself is cleared in
// IgnoreAllNewReplyFinished.
void UICommentNewPanel::OnIgnoreAllClick() {
    if (!Comments().m_listMyNewComments.empty()) HttpMsgReq::SendCommentIgnoreAllReplyReq();
}

void UICommentNewPanel::IgnoreAllNewReplyFinished() {
    controlNew->ResetCurIndex();
    controlNew->ClearData();
    RefreshNewList(0);
}

// A deleted comment's unread replies are gone with it, counted as one.
void UICommentNewPanel::OnDeleteComment(Comment comment) {
    // Done before the window is checked: the service's answer may come after the player has closed
    // the window or changed tabs, and the held list must lose the comment even then.
    Comments().RemoveMyComment(comment);
    const auto window = VisibleWindow();
    if (!window || window->GetCurOption() != UICommentMyWindow::NEW_OPTION_INDEX) return;
    DataCenterUser& user = UserData();
    --user.m_iCommentPoint;
    if (user.m_iCommentPoint < 1) RefreshRedDot();
    controlNew->ReLoadData(Comments().m_listMyNewComments);
    NullIconVisible(Comments().m_listMyNewComments.empty());
}

// Takes the comment's unread replies off the user's count: 5 with 3 new leaves 2 and the dot
// alone, while 3 with 3 new leaves 0 and refreshes it. An id that is not held, or has no new
// replies, changes no data, but the list is still redrawn.
void UICommentNewPanel::DeleteNewComment(int replyId) {
    const Comment comment = Comments().GetMyNewCommentById(replyId);
    if (comment && comment->m_iNewReplyCount > 0) {
        DataCenterUser& user = UserData();
        user.m_iCommentPoint -= comment->m_iNewReplyCount;
        Comments().RemoveMyComment(comment);
        if (user.m_iCommentPoint < 1) RefreshRedDot();
    }
    NullIconVisible(Comments().m_listMyNewComments.empty());
    controlNew->ReLoadData(Comments().m_listMyNewComments);
}

// History tab

void UICommentHistoryPanel::OnCreated() {
    controlHistory->InitScrollerCtrl({this, &UICommentHistoryPanel::ShowHistoryList},
                                     {this, &UICommentHistoryPanel::HistoryListPullUp},
                                     {this, &UICommentHistoryPanel::OnDeleteComment}, {}, {}, 0);
}

void UICommentHistoryPanel::ShowHistoryList() {
    // A list shorter than one page goes by way of the request, which has its own rest; with ten or
    // more held, the tab shows them without asking.
    if (Comments().m_listMyHistoryComments.Count() < PageCount) return ReqHistoryListFirstPageData();
    controlHistory->ReLoadData(Comments().m_listMyHistoryComments);
    NullIconVisible(false);
}

// Within the rest the tab shows what is held, drawn anew, since a comment deleted on the New tab has left the list.
void UICommentHistoryPanel::ReqHistoryListFirstPageData() {
    const int now = UtilTime::GetServerTime();
    // With the last ask at 1000, a call at 1060 shows what is held and one at 1061 asks.
    if (now - lastReqHistoryTime < FirstPageRest) {
        controlHistory->ReLoadData(Comments().m_listMyHistoryComments);
        return NullIconVisible(Comments().m_listMyHistoryComments.empty());
    }
    lastReqHistoryTime = now;
    Comments().SendGetMineCommentListReq(ECommentMineType::History, 1, PageCount,
                                         {this, &UICommentHistoryPanel::RefreshHistoryList});
}

void UICommentHistoryPanel::RefreshHistoryList(int addComment) {
    controlHistory->LoadData(Comments().m_listMyHistoryComments, addComment, false);
    NullIconVisible(Comments().m_listMyHistoryComments.empty());
}

// With a full last page the next one is asked; after a short one, the same page again.
void UICommentHistoryPanel::HistoryListPullUp() {
    // Whole-number division counts full pages only. With 20 held at page 2, 20 / 10 = 2 reaches
    // the page and 3 is asked; with 25 held at page 3, 25 / 10 = 2 does not, so page 3 is asked
    // again.
    if (Comments().m_listMyHistoryComments.Count() / PageCount >= m_iHistoryCurrentPage) ++m_iHistoryCurrentPage;
    Comments().SendGetMineCommentListReq(ECommentMineType::History, m_iHistoryCurrentPage, PageCount,
                                         {this, &UICommentHistoryPanel::RefreshHistoryList});
}

void UICommentHistoryPanel::NullIconVisible(bool visible) {
    if (visible) mulTextNull->SetText("^text_my_history_comment_null");
    if (objNull->IsActiveSelf() != visible) objNull->SetActive(visible);
}

// As on the New tab, the held list changes whatever is on screen, and the redraw waits for this
// tab to be the one shown.
void UICommentHistoryPanel::OnDeleteComment(Comment comment) {
    Comments().RemoveMyComment(comment);
    const auto window = VisibleWindow();
    if (!window || window->GetCurOption() != UICommentMyWindow::HISTORY_OPTION_INDEX) return;
    controlHistory->ReLoadData(Comments().m_listMyHistoryComments);
    NullIconVisible(Comments().m_listMyHistoryComments.empty());
}

void UICommentHistoryPanel::DeleteHistoryComment(const List<Comment>& deleted) {
    // Matched by id, so that the entry removed is the one this list holds; ids it does not hold
    // are skipped.
    for (const Comment& comment : deleted)
        if (const Comment held = Comments().GetMyHistoryCommentById(comment->m_iId)) Comments().RemoveMyComment(held);
    controlHistory->ReLoadData(Comments().m_listMyHistoryComments);
    NullIconVisible(Comments().m_listMyHistoryComments.empty());
}

// The window

void UICommentMyWindow::OnCreated() {
    UIWindow::OnCreated();
    // The order of these two calls must match NewTab (0) and HistoryTab (1), which JumpTo uses to
    // find its target.
    uITweenerLine->Add(imgNewToggle);
    uITweenerLine->Add(imgHistoryToggle);
    btnNew->onClick.Add(this, &UICommentMyWindow::OnNewOptionClick);
    btnHistory->onClick.Add(this, &UICommentMyWindow::OnHistoryOptionClick);
    btnBack->onClick.Add(this, &UICommentMyWindow::OnBackBtnClick);
}

void UICommentMyWindow::ShowWindow() {
    Show();
    // 0 is neither option, so OnChangeTop does not hide the History scroller left from an earlier
    // visit, and the window opens on New.
    m_iCurOption = 0;
    OnChangeTop(0);
}

// 0 is the New card, 1 the History card.
void UICommentMyWindow::OnChangeTop(int index) {
    // The index is 0 or 1 while m_iCurOption becomes 1 or 2; another index does nothing. The hide
    // must come before m_iCurOption is overwritten, as that value tells which scroller was
    // showing.
    if (index == 1) {
        if (m_iCurOption == NEW_OPTION_INDEX) uICommentNewPanel->controlNew->HideScroller();
        m_iCurOption = HISTORY_OPTION_INDEX;
        OnChangeToHistory();
        uICommentNewPanel->GetNode()->SetActive(false);
        uICommentHistoryPanel->GetNode()->SetActive(true);
        // Shown last, when its panel is active and m_iCurOption already names this tab.
        uICommentHistoryPanel->controlHistory->ShowScroller();
    } else if (index == 0) {
        if (m_iCurOption == HISTORY_OPTION_INDEX) uICommentHistoryPanel->controlHistory->HideScroller();
        m_iCurOption = NEW_OPTION_INDEX;
        OnChangeToNew();
        uICommentHistoryPanel->GetNode()->SetActive(false);
        uICommentNewPanel->GetNode()->SetActive(true);
        uICommentNewPanel->controlNew->ShowScroller();
    }
}

// The theme's text colours stand for the tab captions' two colours, as in the book comment window.
void UICommentMyWindow::OnChangeToNew() {
    txtNew->SetColor(Theme::ColorOf("gold"));
    txtHistory->SetColor(Theme::ColorOf("textFaint"));
    imgNewBg->SetAlpha(ChosenTabGround);
    imgHistoryBg->SetAlpha(0);
    uITweenerLine->JumpTo(NewTab, TabLineSeconds);
}

void UICommentMyWindow::OnChangeToHistory() {
    txtNew->SetColor(Theme::ColorOf("textFaint"));
    txtHistory->SetColor(Theme::ColorOf("gold"));
    imgNewBg->SetAlpha(0);
    imgHistoryBg->SetAlpha(ChosenTabGround);
    uITweenerLine->JumpTo(HistoryTab, TabLineSeconds);
}

// The New tab needs only the comment whose replies were opened, as these now count as read;
// History needs the list of what was deleted.
void UICommentMyWindow::ReturnFormReply(int replyId, const List<Comment>& deleted) {
    if (m_iCurOption == NEW_OPTION_INDEX)
        uICommentNewPanel->DeleteNewComment(replyId);
    else
        uICommentHistoryPanel->DeleteHistoryComment(deleted);
}

void UICommentMyWindow::OnNewOptionClick() {
    // A tap on the tab already open is dropped, which spares a reload of its scroller.
    if (m_iCurOption != NEW_OPTION_INDEX) OnChangeTop(0);
}

void UICommentMyWindow::OnHistoryOptionClick() {
    if (m_iCurOption != HISTORY_OPTION_INDEX) OnChangeTop(1);
}

void UICommentMyWindow::OnBackBtnClick() {
    Hide();
}

void UICommentMyWindow::HandleEscape() {
    OnBackBtnClick();
}

} // namespace Zandrel
