/*
 * Runs the window of one player's message board: it lists comments in a chosen order, adds pages
 * as the list is pulled, and posts and removes comments. Opening the board or changing the order
 * leads to InitComment, which empties the list and asks for page 1; SendPage asks for later ones.
 * Both hand the answer to the loading row, which passes it to AddComment after its minimum time.
 * m_req and m_res keep the last successful page and decide whether another may follow. Comments,
 * reply panels and the loading row are all children of transContent.
 */
#include "game/social/board/UIMessageBoardWindow.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Label.h"
#include "engine/templates/Theme.h"
#include "game/config/Config.h"
#include "game/config/WorldParam.h"
#include "game/config/profile/ConfigPlayerLevel.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/HttpResultCode.h"
#include "game/net/records/social/AchievementRecords.h"
#include "game/net/records/social/ProfileRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/profile/PlayerLevelLogic.h"
#include "game/social/board/UIMessageBoardComment.h"
#include "game/social/board/UIMessageBoardLoad.h"
#include "game/social/board/UIMessageBoardReplyPanel.h"
#include "game/ui/UI.h"
#include "game/widgets/input/UIInputWindow.h"

namespace Zandrel {

REGISTER_COMPONENT(UIMessageBoardWindow)

namespace {

constexpr int DefaultTextLimit = 450;

// Returns a reference, so CountOnProfile changes the shared player data itself.
PlayerInfoData& MyInfo() {
    return LogicMgr::Get()->m_PlayerInfoLogic->GetPlayerInfoData();
}

} // namespace

bool UIMessageBoardWindow::MayWrite(int boardUserId) {
    return boardUserId == UserData().m_iUserID ||
           Config::Get()->player_level_unlock->IsNormalFuncUnlock(NormalFunctionId::MessageBoard);
}

void UIMessageBoardWindow::CountOnProfile(int boardUserId, int delta) {
    if (boardUserId == UserData().m_iUserID) MyInfo().boardMsgCount += delta;
}

int UIMessageBoardWindow::TextLimit() {
    return Config::Get()->world_param->GetParamValue("board_msg_limit", DefaultTextLimit);
}

void UIMessageBoardWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnOrderLike->onClick.Add(this, [this] { OnClickOrder(int(OrderType::Like)); });
    btnOrderNew->onClick.Add(this, [this] { OnClickOrder(int(OrderType::New)); });
    btnOrderOld->onClick.Add(this, [this] { OnClickOrder(int(OrderType::Old)); });
    btnInput->onClick.Add(this, &UIMessageBoardWindow::OnClickInput);
    scroll->onValueChanged.Add(this, &UIMessageBoardWindow::OnScrollChange);
    scroll->onEndDrag.Add(this, &UIMessageBoardWindow::OnEndDrag);
}

void UIMessageBoardWindow::ShowWindow(int boardUserId, Action<> hideCallback) {
    Show();
    m_boardUserId = boardUserId;
    m_hideCallback = std::move(hideCallback);
    const bool mayWrite = MayWrite(boardUserId);
    panelBottom1->SetActive(mayWrite);
    panelBottom2->SetActive(!mayWrite);
    if (!mayWrite) {
        const auto row = Config::Get()->player_level_unlock->GetConfig(ConfigPlayerLevelUnlock::NormalFunction,
                                                                       int(NormalFunctionId::MessageBoard));
        Placeholder2->SetText("^text_board_lock", row ? row->unlockLevel : 0);
    }
    // Called directly, since OnClickOrder returns early when the order is unchanged: m_selectOrder
    // starts as Like, so a first opening through it would load nothing.
    SelectOrder(OrderType::Like);
    InitComment();
}

void UIMessageBoardWindow::OnClickOrder(int order) {
    if (order == int(m_selectOrder)) return;
    SelectOrder(OrderType(order));
    InitComment();
}

void UIMessageBoardWindow::SelectOrder(OrderType order) {
    m_selectOrder = order;
    imgLike->SetActive(order == OrderType::Like);
    imgNew->SetActive(order == OrderType::New);
    imgOld->SetActive(order == OrderType::Old);
    RefreshBtnTxtColor();
}

// The theme's two text colours stand for the tabs' selected and other colours.
void UIMessageBoardWindow::RefreshBtnTxtColor() {
    const auto colour = [this](OrderType order) {
        return Theme::ColorOf(order == m_selectOrder ? "gold" : "textFaint");
    };
    txtLike->SetColor(colour(OrderType::Like));
    txtNew->SetColor(colour(OrderType::New));
    txtOld->SetColor(colour(OrderType::Old));
}

// Starts the list again from page 1. The ids are cleared with the rows, or comments shown in the
// old order would be passed over in the new one. The loading row goes with the other children, so
// a new one is cloned here.
void UIMessageBoardWindow::InitComment() {
    m_commentIdSet.clear();
    DestoryComment();
    const Ref<Node> load = prefUIMessageBoardLoad->Clone(transContent);
    load->SetActive(true);
    uiMessageBoardLoad = load->Get<UIMessageBoardLoad>();
    uiMessageBoardLoad->InitShow();
    uiMessageBoardLoad->SetIsLoading(true);
    HttpMsgReq::SendBoardGetListReq(m_boardUserId, int(m_selectOrder), 1, PageCount,
                                    {this, [this](const BoardGetListReqDef& req, const BoardGetListResDef& res) {
                                         // Hide empties this Ref, so an answer that finds the
                                         // window closed is dropped.
                                         if (!uiMessageBoardLoad) return;
                                         uiMessageBoardLoad->LoadFinishCall({this, [this, req, res] {
                                                                                 AddComment(req, res);
                                                                                 // 1 is the top of the list. Only the first page
                                                                                 // moves the view there; later pages leave it where
                                                                                 // the player has scrolled.
                                                                                 scroll->SetVerticalPosition(1);
                                                                             }});
                                     }});
}

// Needs m_req and a loading row, which OnEndDrag checks before it calls. The page size is that of
// the last request, so page 2 at size 10 follows straight on from page 1.
void UIMessageBoardWindow::SendPage(int page) {
    uiMessageBoardLoad->SetIsLoading(true);
    HttpMsgReq::SendBoardGetListReq(
        m_req->fromUserId, int(m_selectOrder), page, m_req->count,
        {this, [this](const BoardGetListReqDef& req, const BoardGetListResDef& res) {
             if (!uiMessageBoardLoad) return;
             uiMessageBoardLoad->LoadFinishCall({this, [this, req, res] { AddComment(req, res); }});
         }});
}

Ref<UIMessageBoardComment> UIMessageBoardWindow::MakeRow(const Shared<BoardComment>& comment) {
    const Ref<Node> node = prefUIMessageBoardComment->Clone(transContent);
    node->SetActive(true);
    const Ref<UIMessageBoardComment> row = node->Get<UIMessageBoardComment>();
    m_commentIdSet.insert(comment->id);
    // m_req is empty until a first page has come; a row made before that, for the player's own
    // post, gets a default request.
    row->InitShow(this, m_req.value_or(BoardGetListReqDef{}), comment);
    return row;
}

// Gives back a panel at its place in the list but not yet filled: the caller still has to call its
// InitShow.
Ref<UIMessageBoardReplyPanel> UIMessageBoardWindow::MakeReplyPanel(int siblingIndex) {
    const Ref<Node> node = prefUIMessageBoardReplyPanel->Clone(transContent);
    node->SetActive(true);
    node->SetSiblingIndex(siblingIndex);
    return node->Get<UIMessageBoardReplyPanel>();
}

// A failed page changes nothing here, so the next pull asks for the same page again. An empty page
// is stored before the return, because its count of 0 is what ends the paging: with 20 comments,
// page 3 comes empty and no page 4 is asked for.
void UIMessageBoardWindow::AddComment(const BoardGetListReqDef& req, const BoardGetListResDef& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    m_req = req;
    m_res = res;
    if (res.commentList.empty()) return;
    for (const BoardComment& comment : res.commentList)
        if (!m_commentIdSet.contains(comment.id)) MakeRow(MakeShared<BoardComment>(comment));
    // The new rows were cloned in behind the loading row, so it moves back to the end.
    if (uiMessageBoardLoad) uiMessageBoardLoad->GetNode()->SetSiblingIndex(transContent->ChildCount() - 1);
    Layout::RebuildNow(transContent);
}

// Takes reply panels and the loading row along with the comments. The ids stay in m_commentIdSet
// until InitComment clears them.
void UIMessageBoardWindow::DestoryComment() {
    for (const Ref<Node>& child : transContent->Children()) child->Destroy();
    uiMessageBoardLoad = {};
}

// The end of the list counts from the bottom of the view: pulled past it, the content's bottom is above the view's.
float UIMessageBoardWindow::Overshoot() const {
    // The position is 1 at the top and 0 at the end, and turns negative past it: -0.15 with 1000
    // hidden gives an overshoot of 150.
    const float position = scroll->VerticalPosition();
    const float hidden = scroll->HiddenSize().y;
    // The whole list fits in the view, so a pull counts as 0 and loads no page.
    if (hidden <= 0) return 0;
    return -position * hidden;
}

// Paging waits for a full last page and a loading row at rest.
void UIMessageBoardWindow::OnScrollChange(Vec2) {
    if (!m_req || !m_res || m_res->commentList.Count() != m_req->count) return;
    if (!uiMessageBoardLoad || uiMessageBoardLoad->IsLoading()) return;
    const float overshoot = Overshoot();
    if (overshoot <= 0) return;
    // The spinner fades in between 100 and 200: a pull of 120 gives 0.2, 150, where a release
    // loads, gives 0.5, and 200 gives 1.
    uiMessageBoardLoad->SetAlpha(std::clamp((overshoot - PullShows) / PullShows, 0.f, 1.f));
}

// A page loads when the finger lets go of a list pulled far enough past its end.
void UIMessageBoardWindow::OnEndDrag(const PointerEvent&) {
    if (!m_req || !m_res || m_res->commentList.Count() != m_req->count) return;
    if (!uiMessageBoardLoad || uiMessageBoardLoad->IsLoading()) return;
    if (Overshoot() >= PullLoads) SendPage(m_req->page + 1);
}

void UIMessageBoardWindow::OnClickInput() {
    if (!MayWrite(m_boardUserId)) return;
    // The last callback stores the typed text, and the next opening hands it back, so an unsent
    // draft is kept.
    UI::Get()->GetWindow<UIInputWindow>()->ShowWindow(
        m_cacheInputText, ELineMode::MultiLineSubmit, TextLimit(), this,
        [this](const std::string& text) { return InputCallback(text); },
        {this, [this](const std::string& text) { m_cacheInputText = text; }});
}

// A new comment sends 0 in the two places where an answer to a reply sends the ids of the comment
// and the reply. The draft is cleared when the answer comes, not on sending.
bool UIMessageBoardWindow::InputCallback(const std::string& text) {
    if (text.empty()) return UIMessageBoardEntry::NothingWritten();
    // A post whose answer was lost may have been written: it goes once more for the service's first answer, so it
    // shows once and is never written twice.
    SendAgainWhenLost(HttpMsgReq::SendBoardSendReq(m_boardUserId, 0, 0, text,
                                                   {this,
                                                    [this](const BoardSendReqDef& req, const BoardSendResDef& res) {
                                                        SendRes(req, res);
                                                        m_cacheInputText.clear();
                                                    }}),
                      HttpMsgId::BOARD_SEND);
    return true;
}

/// The player's own entry, as the board will show it: built here, not asked of the service.
void UIMessageBoardWindow::SendRes(const BoardSendReqDef& req, const BoardSendResDef& res) {
    const DataCenterUser& user = UserData();
    const PlayerInfoData& info = MyInfo();
    const auto comment = MakeShared<BoardComment>();
    comment->id = res.commentId;
    comment->userId = user.m_iUserID;
    comment->nickName = user.m_sNickName;
    comment->headFrame = user.m_iHeadFrameId;
    comment->headIcon = user.m_iAvatarId;
    comment->exp = LogicMgr::Get()->m_PlayerLevelLogic->GetPlayerLevelData().e;
    comment->title = info.title;
    if (!info.medal.empty()) comment->medal = Json::Write(info.medal);
    comment->time = UtilTime::GetServerTime();
    comment->content = req.content;
    // MakeRow also enters the new id in the set, so a later page that holds this comment does not
    // show it twice. The row then moves to the top, whatever order is selected, and the view goes
    // there with it.
    const Ref<UIMessageBoardComment> row = MakeRow(comment);
    row->GetNode()->SetSiblingIndex(0);
    Layout::RebuildNow(transContent);
    scroll->SetVerticalPosition(1);
    CountOnProfile(req.fromUserId, 1);
}

// The count goes down before the row is checked, so it moves even when the row is already gone; a
// comment with three replies takes off 4. The reply panel is a child of the content beside its
// row, not inside it, so it has to be removed separately.
void UIMessageBoardWindow::DeleteComment(const Ref<UIMessageBoardComment>& row,
                                         const Ref<UIMessageBoardReplyPanel>& panel, int decrement) {
    CountOnProfile(m_boardUserId, -decrement);
    if (!row) return;
    m_commentIdSet.erase(row->GetMsgID());
    // Made inactive before it is destroyed, so the row is already out of view when the layout is
    // rebuilt below.
    row->GetNode()->SetActive(false);
    row->GetNode()->Destroy();
    if (panel) {
        panel->GetNode()->SetActive(false);
        panel->GetNode()->Destroy();
    }
    Layout::RebuildNow(transContent);
}

void UIMessageBoardWindow::OnClickClose() {
    Hide();
}

void UIMessageBoardWindow::HandleEscape() {
    Hide();
}

// The callback is taken out before it runs, so a second Hide does not call it again. It runs while
// the window is still up, and the rows are destroyed last.
void UIMessageBoardWindow::Hide() {
    if (const Action<> callback = std::exchange(m_hideCallback, nullptr)) callback();
    UIPopupWindow::Hide();
    DestoryComment();
}

} // namespace Zandrel
