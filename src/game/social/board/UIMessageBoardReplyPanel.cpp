/*
 * Shows the replies under one board comment as rows, loads further ones page by page, and lets
 * each row be answered or deleted. The panel keeps the rows in m_replyList and their ids in
 * m_replyIdSet, and the two must change together. A page travels from GetMore through
 * TimeControler, which holds it until the spinner has turned long enough, to AddReply. An answer
 * to a row goes to its comment row, while a deletion comes back from the menu window to
 * DeleteReply. Changes to the rows are followed by RefreshPanelHeight, which lays out the whole
 * board list again.
 */
#include "game/social/board/UIMessageBoardReplyPanel.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Label.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/HttpResultCode.h"
#include "game/net/records/social/ProfileRecords.h"
#include "game/profile/UIHeadPanel.h"
#include "game/social/board/UIMessageBoardMenuWindow.h"
#include "game/social/board/UIMessageBoardWindow.h"
#include "game/ui/UI.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {

REGISTER_COMPONENT(UIMessageBoardReply)
REGISTER_COMPONENT(UIMessageBoardReplyPanel)

namespace {

// Added on each frame without regard to frame time, so the spinner turns faster at a higher frame
// rate.
constexpr float TurnEachFrame = -10.f;

} // namespace

// A reply row

void UIMessageBoardReply::OnCreated() {
    btnReply->onClick.Add(this, &UIMessageBoardReply::OnClickReply);
    btnMenu->onClick.Add(this, &UIMessageBoardReply::OnClickMenu);
    btnHead->onClick.Add(this, &UIMessageBoardReply::OnClickHead);
}

void UIMessageBoardReply::InitShow(Ref<UIMessageBoardReplyPanel> panel, Ref<UIMessageBoardComment> commentRow,
                                   BoardReply reply, int index) {
    m_uiMessageBoardReplyPanel = std::move(panel);
    m_uiMessageBoardComment = std::move(commentRow);
    m_boardReply = std::move(reply);
    const BoardReply& r = m_boardReply;
    ShowAuthor(r.userId, r.nickName, r.exp, r.headFrame, r.headIcon, r.title, r.medal, r.time, r.content, false);
    // The first row has no row above it to be parted from, so it gets no line.
    SetLineShow(index != 0);
}

void UIMessageBoardReply::SetLineShow(bool show) {
    objImgLine->SetActive(show);
}

void UIMessageBoardReply::OnClickReply() {
    if (m_uiMessageBoardComment) OpenAnswer(m_uiMessageBoardComment->Window()->BoardUserId(), m_boardReply.nickName);
}

bool UIMessageBoardReply::InputCallback(const std::string& text) {
    const std::string content = AnswerContent(m_boardReply.nickName, text);
    if (!m_uiMessageBoardComment) return false;
    if (content.empty()) return NothingWritten();
    const Ref<UIMessageBoardComment> commentRow = m_uiMessageBoardComment;
    // A post whose answer was lost may have been written: it goes once more for the service's first answer, so it
    // shows once and is never written twice.
    SendAgainWhenLost(HttpMsgReq::SendBoardSendReq(
                          commentRow->Window()->BoardUserId(), commentRow->GetMsgID(), m_boardReply.id, content,
                          {this,
                           [this, commentRow](const BoardSendReqDef& req, const BoardSendResDef& res) {
                               if (commentRow) commentRow->SendRes(req, res);
                               // The draft is cleared when the answer comes, not on sending, so
                               // the typed text is kept until then.
                               m_cacheInputText.clear();
                               m_hasCache = false;
                           }}),
                      HttpMsgId::BOARD_SEND);
    return true;
}

void UIMessageBoardReply::OnClickMenu() {
    if (!m_uiMessageBoardComment) return;
    const Ref<UIMessageBoardReply> row = this;
    const Ref<UIMessageBoardReplyPanel> panel = m_uiMessageBoardReplyPanel;
    UI::Get()->GetWindow<UIMessageBoardMenuWindow>()->ShowWindow(m_uiMessageBoardComment->Window()->BoardUserId(),
                                                                 m_boardReply.id, m_boardReply.userId,
                                                                 {this, [row, panel](MenuType type) {
                                                                      // A report leaves the row in place. Row and panel
                                                                      // are captured by value, because DeleteReply still
                                                                      // uses the row after the list has dropped it.
                                                                      if (type == MenuType::Delete && panel)
                                                                          panel->DeleteReply(row);
                                                                  }});
}

// The panel

void UIMessageBoardReplyPanel::OnCreated() {
    objBtnMore->onClick.Add(this, &UIMessageBoardReplyPanel::OnClickMore);
    objBtnCollapse->onClick.Add(this, &UIMessageBoardReplyPanel::OnClickCollapse);
}

void UIMessageBoardReplyPanel::InitShow(Ref<UIMessageBoardWindow> window, Ref<UIMessageBoardComment> commentRow,
                                        const List<BoardReply>& replies) {
    m_window = std::move(window);
    m_commentRow = std::move(commentRow);
    for (const BoardReply& reply : replies) AddRow(reply);
    // ChildCount includes the button strip itself, so the last index is the count minus one. New
    // rows are cloned in behind the strip, hence this move after rows are added.
    objPanelBtn->SetSiblingIndex(transBg->ChildCount() - 1);
    // More shows while the comment counts more replies than came with it: 2 of 7 shows it, 2 of 2
    // does not.
    objBtnMore->GetNode()->SetActive(replies.Count() < m_commentRow->Comment()->replyCount);
    objLoading->SetActive(false);
    objBtnCollapse->GetNode()->SetActive(false);
    RefreshPanelHeight();
}

void UIMessageBoardReplyPanel::AddRow(const BoardReply& reply) {
    const Ref<Node> node = prefUIMessageBoardReply->Clone(transBg);
    node->SetActive(true);
    const Ref<UIMessageBoardReply> row = node->Get<UIMessageBoardReply>();
    // Runs before the push, so the count is this row's index and the first row gets 0.
    row->InitShow(this, m_commentRow, reply, m_replyList.Count());
    m_replyList.push_back(row);
    m_replyIdSet.insert(reply.id);
}

void UIMessageBoardReplyPanel::SendRes(const BoardReply& reply) {
    AddRow(reply);
    objPanelBtn->SetSiblingIndex(transBg->ChildCount() - 1);
    RefreshCollapseShowState();
    RefreshPanelHeight();
}

void UIMessageBoardReplyPanel::OnClickMore() {
    GetMore();
}

void UIMessageBoardReplyPanel::GetMore() {
    objBtnMore->GetNode()->SetActive(false);
    objLoading->SetActive(true);
    m_loadingTime = 0;
    RefreshPanelHeight();
    // The first More asks for page 1 even when replies came with the comment. A failed page leaves
    // m_replyReq alone, so the next More asks for the same page again.
    const int page = m_replyReq ? m_replyReq->page + 1 : 1;
    HttpMsgReq::SendBoardGetReplyListReq(
        m_window->BoardUserId(), m_commentRow->GetMsgID(), page, PageCount,
        {this, [this](const BoardGetReplyListReqDef& req, const BoardGetReplyListResDef& res) {
             TimeControler({this, [this, req, res] { AddReply(req, res); }});
         }});
}

void UIMessageBoardReplyPanel::OnFrame() {
    if (!objLoading->IsActiveSelf()) return;
    imgLoading->SetAngle(imgLoading->LocalRotation().z + TurnEachFrame);
    m_loadingTime += Time::Delta();
}

// Delays a page that came too fast: after 0.3 s of spinning it waits 0.7 s more, after 1.2 s it
// runs at once. A second call replaces a continuation still waiting.
void UIMessageBoardReplyPanel::TimeControler(Action<> continuation) {
    m_continuation = std::move(continuation);
    m_wait.Cancel();
    if (m_loadingTime >= MIN_TIME)
        ToCallback();
    else
        m_wait = Delay::After(MIN_TIME - m_loadingTime, {this, &UIMessageBoardReplyPanel::ToCallback});
}

void UIMessageBoardReplyPanel::ToCallback() {
    if (const Action<> continuation = std::exchange(m_continuation, nullptr)) continuation();
}

// Replies already shown come again on a first page and are passed over by id.
void UIMessageBoardReplyPanel::AddReply(const BoardGetReplyListReqDef& req, const BoardGetReplyListResDef& res) {
    if (res.code != HttpResultCode::SUCCESS) {
        objBtnMore->GetNode()->SetActive(true);
        objLoading->SetActive(false);
        return;
    }
    m_replyReq = req;
    objLoading->SetActive(false);
    if (res.replyList.empty()) {
        // Nothing came and nothing is shown, so the comment row lets go of the panel and the panel
        // is destroyed.
        if (m_replyList.empty()) {
            if (m_commentRow) m_commentRow->SetPanel({});
            GetNode()->Destroy();
            return;
        }
        objBtnMore->GetNode()->SetActive(false);
    } else {
        for (const BoardReply& reply : res.replyList)
            if (!m_replyIdSet.contains(reply.id)) AddRow(reply);
        objPanelBtn->SetSiblingIndex(transBg->ChildCount() - 1);
        // The size of the answer counts, not the rows added: 5 of 5 may have a page after it, 4 of
        // 5 is the last. If 5 was the end after all, the next page comes empty and hides More.
        objBtnMore->GetNode()->SetActive(res.replyList.Count() == req.count);
        RefreshCollapseShowState();
    }
    RefreshPanelHeight();
}

void UIMessageBoardReplyPanel::RefreshCollapseShowState() {
    objBtnCollapse->GetNode()->SetActive(m_replyList.Count() > KeptOnCollapse);
}

// Back to the first two; the next "more" starts again at page 1.
void UIMessageBoardReplyPanel::OnClickCollapse() {
    // The ids must go with their rows: were they kept, the pages loaded again from 1 would pass
    // these replies over and they would not come back.
    while (m_replyList.Count() > KeptOnCollapse) {
        const Ref<UIMessageBoardReply> row = m_replyList.back();
        m_replyList.RemoveAt(m_replyList.Count() - 1);
        m_replyIdSet.erase(row->GetMsgId());
        row->GetNode()->SetActive(false);
        row->GetNode()->Destroy();
    }
    m_replyReq.reset();
    objBtnMore->GetNode()->SetActive(true);
    objBtnCollapse->GetNode()->SetActive(false);
    RefreshPanelHeight();
    if (m_window) m_window->Scroll()->Reveal(GetNode());
}

// Takes a deleted reply off the panel and off both counts. Pass a Ref of your own, not the element
// in m_replyList: the row is still used after Remove has taken that element out.
void UIMessageBoardReplyPanel::DeleteReply(const Ref<UIMessageBoardReply>& row) {
    if (!row) return;
    if (m_commentRow) m_commentRow->ChangeReplyShow(-1);
    if (m_window) UIMessageBoardWindow::CountOnProfile(m_window->BoardUserId(), -1);
    row->GetNode()->SetActive(false);
    m_replyList.Remove(row);
    m_replyIdSet.erase(row->GetMsgId());
    RefreshCollapseShowState();
    row->GetNode()->Destroy();
    RefreshPanelHeight();
    if (!m_replyList.empty()) {
        // The row now in front may have been the second one, which was drawn with a line.
        m_replyList.front()->SetLineShow(false);
    } else if (objBtnMore->GetNode()->IsActiveSelf()) {
        // No row is left but More still shows, so the next page is loaded without a click; with no
        // More either, the panel goes.
        GetMore();
    } else {
        if (m_commentRow) m_commentRow->SetPanel({});
        GetNode()->Destroy();
    }
}

void UIMessageBoardReplyPanel::RefreshPanelHeight() {
    // The strip is shown or hidden first, so that the rebuild works with its final state.
    RefreshBtnPanelShowState();
    if (m_window) Layout::RebuildNow(m_window->ContentNode());
}

void UIMessageBoardReplyPanel::RefreshBtnPanelShowState() {
    objPanelBtn->SetActive(objBtnMore->GetNode()->IsActiveSelf() || objBtnCollapse->GetNode()->IsActiveSelf() ||
                           objLoading->IsActiveSelf());
}

} // namespace Zandrel
