/*
 * Fills the parts that comment and reply rows share, and runs a comment row's likes, answers and
 * menu. InitShow must come before any tap, because the handlers work on the record it keeps; that
 * record is shared and edited in place. A like changes the record first and reaches the service
 * later through SyncLike, which undoes it on refusal. An answer goes from OpenAnswer through
 * InputCallback to the service, and SendRes then adds it to the reply panel under the row.
 */
#include "game/social/board/UIMessageBoardComment.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/Icon.h"
#include "engine/canvas/text/Label.h"
#include "engine/templates/Theme.h"
#include "engine/text/RichText.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/profile/ConfigPlayerLevel.h"
#include "game/config/profile/ConfigProp.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/social/AchievementRecords.h"
#include "game/net/records/social/ProfileRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/profile/PlayerLevelLogic.h"
#include "game/profile/ProfileLogic.h"
#include "game/profile/UIHeadPanel.h"
#include "game/social/board/UIMessageBoardMenuWindow.h"
#include "game/social/board/UIMessageBoardReplyPanel.h"
#include "game/social/board/UIMessageBoardWindow.h"
#include "game/ui/UI.h"
#include "game/widgets/input/UIInputWindow.h"
#include "game/widgets/notices/UILittleAlertWindow.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {

REGISTER_COMPONENT(UIMessageBoardComment)

namespace {

// AnswerContent writes these two marks and ContentMarkup looks for them, so both must change
// together; messages already stored with the old marks would then show their tags as plain text.
constexpr std::string_view MentionStart = "<color=white>@";
constexpr std::string_view MentionEnd = "</color> ";
constexpr const char* Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int TitleSizeComment = 130, TitleSizeReply = 114;
constexpr int MedalSizeComment = 118, MedalSizeReply = 88;
constexpr int Loaded = 1;

PlayerInfoData& MyInfo() {
    return LogicMgr::Get()->m_PlayerInfoLogic->GetPlayerInfoData();
}

} // namespace

std::string UIMessageBoardEntry::DateText(int time) {
    const DateTime date = UtilTime::ConvertToUtcDateTime(time);
    // Months count from 1 and the table from 0, so March, 3, reads index 2. The clamp keeps the
    // index inside the table.
    return Format("{0} {1},{2}", Months[std::clamp(date.Month(), 1, 12) - 1], date.Day(), date.Year());
}

std::string UIMessageBoardEntry::ContentMarkup(const std::string& content) {
    // Only a mention at the very start that also has its closing mark keeps its colour. In
    // "<color=white>@Ann</color> <b>hi" the tags around @Ann stay markup, while the name and
    // "<b>hi" are escaped. Without the closing mark the whole text is escaped.
    if (content.starts_with(MentionStart)) {
        const size_t end = content.find(MentionEnd, MentionStart.size());
        if (end != std::string::npos) {
            const std::string name = content.substr(MentionStart.size(), end - MentionStart.size());
            return Concat(MentionStart, RichText::Escape(name), MentionEnd,
                          RichText::Escape(std::string_view(content).substr(end + MentionEnd.size())));
        }
    }
    return RichText::Escape(content);
}

List<int> UIMessageBoardEntry::KnownMedals(const std::string& medalJson) {
    List<int> known;
    if (medalJson.empty()) return known;
    List<int> medals;
    // Medal text that cannot be read costs the row only its medals; the error must not leave here,
    // or ShowAuthor would stop before the date and the text.
    try {
        medals = Json::Read<List<int>>(medalJson);
    } catch (const Error&) {
        return known;
    }
    for (int medal : medals)
        if (Config::Get()->prop->GetPropByPropType(medal)) known.push_back(medal);
    return known;
}

void UIMessageBoardEntry::ShowAuthor(int userId, const std::string& nickName, int exp, int headFrame, int headIcon,
                                     int title, const std::string& medal, int time, const std::string& content,
                                     bool isComment) {
    m_authorId = userId;
    uIHeadPanel->RefreshShow(headFrame, headIcon, userId);
    txtNickname->SetLiteralText(nickName);
    txtLv->SetLiteralText(Format("Lv{0}", Config::Get()->player_level->GetCurPlayerLevel(exp)));
    RefreshTitle(title, isComment);
    RefreshMedal(medal, isComment);
    txtDate->SetLiteralText(DateText(time));
    txtContent->SetMarkup(ContentMarkup(content));
}

void UIMessageBoardEntry::RefreshTitle(int title, bool isComment) {
    // Hidden until the new picture reports that it has loaded, so a title of 0, an unknown one or
    // a failed load leaves no title showing.
    imgTitle->GetNode()->SetActive(false);
    const auto prop = title != 0 ? Config::Get()->prop->GetPropByPropType(title) : nullptr;
    if (!prop) return;
    const Ref<Node> node = imgTitle->GetNode();
    imgTitle->RefreshShow(prop->propNumber,
                          {this,
                           [node](int result) {
                               // The load may end after the node is gone, hence the check.
                               if (result == Loaded && node) node->SetActive(true);
                           }},
                          isComment ? TitleSizeComment : TitleSizeReply);
}

// Medals that the prop table lacks leave no gap: the known ones fill the slots from the first.
void UIMessageBoardEntry::RefreshMedal(const std::string& medal, bool isComment) {
    const List<int> known = KnownMedals(medal);
    const List<Ref<UIPropIcon>> slots = medalGroup->GetAllInChildren<UIPropIcon>(true);
    for (int i = 0; i < slots.Count(); ++i) {
        const Ref<Node> holder = slots[i]->GetNode();
        holder->SetActive(false);
        // With three slots and two known medals, slots 0 and 1 load and slot 2 stays hidden. Known
        // medals beyond the last slot are not shown.
        if (i >= known.Count()) continue;
        slots[i]->RefreshShow(known[i],
                              {this,
                               [holder](int result) {
                                   if (result == Loaded && holder) holder->SetActive(true);
                               }},
                              isComment ? MedalSizeComment : MedalSizeReply);
    }
}

void UIMessageBoardEntry::OnClickHead() {
    // The id is 0 until ShowAuthor has run, and then the tap does nothing.
    if (m_authorId > 0) LogicMgr::Get()->m_ProfileLogic->ShowProfileDetailWindow(m_authorId);
}

void UIMessageBoardEntry::OpenAnswer(int boardUserId, const std::string& authorName) {
    if (!UIMessageBoardWindow::MayWrite(boardUserId)) return;
    // The flag decides, not the text, so a draft that the player emptied opens empty again instead
    // of with the mention.
    const std::string start = m_hasCache ? m_cacheInputText : "@" + authorName + " ";
    UI::Get()->GetWindow<UIInputWindow>()->ShowWindow(
        start, ELineMode::MultiLineSubmit, UIMessageBoardWindow::TextLimit(), this,
        [this](const std::string& text) { return InputCallback(text); }, {this, [this](const std::string& text) {
                                                                              m_cacheInputText = text;
                                                                              m_hasCache = true;
                                                                          }});
}

// The typed mention is the client's to style: it goes as the tagged mention, and what follows it stays as typed.
std::string UIMessageBoardEntry::AnswerContent(const std::string& authorName, const std::string& text) {
    const std::string mention = "@" + authorName;
    // The bare mention counts as nothing written.
    if (text.empty() || text == mention) return {};
    // The mention is put in front even if the player removed it: for the author Ann, "hi" is sent
    // as "<color=white>@Ann</color> hi".
    const std::string rest = text.starts_with(mention) ? text.substr(mention.size()) : text;
    return Concat(MentionStart, mention.substr(1), MentionEnd, rest);
}

bool UIMessageBoardEntry::NothingWritten() {
    UI::Get()->GetWindow<UILittleAlertWindow>()->ShowWindow(Text("^text_comment_input_null"));
    return false;
}

// A comment row

void UIMessageBoardComment::OnCreated() {
    btnLike->onClick.Add(this, &UIMessageBoardComment::OnClickLike);
    btnReply->onClick.Add(this, &UIMessageBoardComment::OnClickReply);
    btnMenu->onClick.Add(this, &UIMessageBoardComment::OnClickMenu);
    btnHead->onClick.Add(this, &UIMessageBoardComment::OnClickHead);
}

void UIMessageBoardComment::InitShow(Ref<UIMessageBoardWindow> window, const BoardGetListReqDef& req,
                                     Shared<BoardComment> comment) {
    m_window = std::move(window);
    m_req = req;
    m_comment = std::move(comment);
    const BoardComment& c = *m_comment;
    ShowAuthor(c.userId, c.nickName, c.exp, c.headFrame, c.headIcon, c.title, c.medal, c.time, c.content, true);
    // The like as the service knows it, against which SyncLike decides whether there is anything
    // to send.
    m_serverLike = c.like;
    RefreshLikeShow();
    RefreshReplyShow();
    InitReply();
}

void UIMessageBoardComment::InitReply() {
    // A comment without replies has no panel; SendRes makes one for the first reply.
    if (m_comment->reply.empty()) return;
    // One past the row's own index places the panel directly beneath its comment.
    const Ref<UIMessageBoardReplyPanel> panel = m_window->MakeReplyPanel(GetNode()->SiblingIndex() + 1);
    m_panel = panel;
    panel->InitShow(m_window, this, m_comment->reply);
}

void UIMessageBoardComment::RefreshLikeShow() {
    txtLike->SetLiteralText(std::to_string(m_comment->likeCount));
    const bool liked = m_comment->like == 1;
    iconLike->SetIcon(liked ? "favorite" : "favorite_border");
    iconLike->SetColor(Theme::ColorOf(liked ? LIKE_COLOR : NO_LIKE_COLOR));
    txtLike->SetColor(Theme::ColorOf(liked ? LIKE_COLOR : NO_LIKE_COLOR));
}

void UIMessageBoardComment::RefreshReplyShow() {
    txtReplyCount->SetLiteralText(UtilString::GetSimpleNumber(m_comment->replyCount));
}

void UIMessageBoardComment::ChangeReplyShow(int delta) {
    m_comment->replyCount += delta;
    RefreshReplyShow();
}

void UIMessageBoardComment::OnClickLike() {
    BoardComment& comment = *m_comment;
    // Flag and count move together: from not liked with 4, a tap gives liked with 5, and a second
    // tap gives 4 again.
    comment.like = comment.like == 1 ? 0 : 1;
    comment.likeCount += comment.like == 1 ? 1 : -1;
    RefreshLikeShow();
    m_waitSyncLike = true;
    // Each tap restarts the wait, so a burst of taps is settled once, by its last state. Two quick
    // taps end where they began and send nothing.
    m_sync.Cancel();
    m_sync = Delay::After(LikeRest, {this, &UIMessageBoardComment::SyncLike});
}

// The request and its answer are the record's, not the row's: a row gone by then changes only the record.
void UIMessageBoardComment::SyncLike() {
    // OnDestroyed calls this too, ahead of the timer, so a pending run is dropped first.
    m_sync.Cancel();
    m_waitSyncLike = false;
    const Shared<BoardComment> comment = m_comment;
    if (!comment || comment->like == m_serverLike) return;
    const Ref<UIMessageBoardComment> row = this;
    // Set before the answer arrives, so that a tap made meanwhile is compared with what was sent.
    m_serverLike = comment->like;
    // Holds the record itself but only a reference to the row, and the requests have no owner, so
    // a refusal is still applied once the row is gone. A refused like at a count of 5 leaves 4 and
    // not liked; a refused cancel adds one and sets the like.
    const auto settle = [comment, row](bool ok, int liked) {
        if (ok) return;
        comment->like = liked ? 0 : 1;
        comment->likeCount += liked ? -1 : 1;
        if (row) {
            row->m_serverLike = comment->like;
            row->RefreshLikeShow();
        }
    };
    if (comment->like == 1)
        HttpMsgReq::SendBoardGiveLikeReq(
            m_req.fromUserId, comment->id,
            {Owner::None(), [settle](const BoardGiveLikeResDef& res) { settle(res.code == 0, 1); }});
    else
        HttpMsgReq::SendBoardCancelLikeReq(
            m_req.fromUserId, comment->id,
            {Owner::None(), [settle](const BoardCancelLikeResDef& res) { settle(res.code == 0, 0); }});
}

void UIMessageBoardComment::OnDestroyed() {
    if (m_waitSyncLike) SyncLike();
}

void UIMessageBoardComment::OnClickReply() {
    OpenAnswer(m_req.fromUserId, m_comment->nickName);
}

bool UIMessageBoardComment::InputCallback(const std::string& text) {
    const std::string content = AnswerContent(m_comment->nickName, text);
    if (content.empty()) return NothingWritten();
    // A post whose answer was lost may have been written: it goes once more for the service's first answer, so it
    // shows once and is never written twice.
    SendAgainWhenLost(HttpMsgReq::SendBoardSendReq(m_req.fromUserId, m_comment->id, 0, content,
                                                   {this,
                                                    [this](const BoardSendReqDef& req, const BoardSendResDef& res) {
                                                        // Runs only after a success, since the reply handler
                                                        // drops failures; a refused post therefore leaves
                                                        // the kept draft for the next try.
                                                        SendRes(req, res);
                                                        m_cacheInputText.clear();
                                                        m_hasCache = false;
                                                    }}),
                      HttpMsgId::BOARD_SEND);
    return true;
}

void UIMessageBoardComment::SendRes(const BoardSendReqDef& req, const BoardSendResDef& res) {
    const DataCenterUser& user = UserData();
    const PlayerInfoData& info = MyInfo();
    BoardReply reply;
    // The answer is used only for the new id. The rest comes from the player's own data and the
    // request, so the reply shows without fetching the list again.
    reply.id = res.commentId;
    reply.userId = user.m_iUserID;
    reply.nickName = user.m_sNickName;
    reply.headFrame = user.m_iHeadFrameId;
    reply.headIcon = user.m_iAvatarId;
    reply.exp = LogicMgr::Get()->m_PlayerLevelLogic->GetPlayerLevelData().e;
    reply.title = info.title;
    // The record carries medals as JSON text, the form that KnownMedals reads back.
    if (!info.medal.empty()) reply.medal = Json::Write(info.medal);
    reply.time = UtilTime::GetServerTime();
    reply.content = req.content;
    // The first reply creates the panel with itself as the only entry; later ones join the panel
    // that is there.
    if (!m_panel) {
        m_panel = m_window->MakeReplyPanel(GetNode()->SiblingIndex() + 1);
        m_panel->InitShow(m_window, this, {reply});
    } else {
        m_panel->SendRes(reply);
    }
    ChangeReplyShow(1);
    // Adds the new message to the count on the board owner's profile, apart from the row's own
    // reply count.
    UIMessageBoardWindow::CountOnProfile(req.fromUserId, 1);
}

void UIMessageBoardComment::OnClickMenu() {
    const Ref<UIMessageBoardComment> row = this;
    UI::Get()->GetWindow<UIMessageBoardMenuWindow>()->ShowWindow(
        m_req.fromUserId, m_comment->id, m_comment->userId, {this, [row](MenuType type) {
                                                                 // A report changes nothing in the list, and the row
                                                                 // may have gone while the menu was open. The number
                                                                 // passed on deletion covers the comment and its
                                                                 // replies: 3 replies make 4.
                                                                 if (type != MenuType::Delete || !row) return;
                                                                 row->Window()->DeleteComment(
                                                                     row, row->Panel(), row->Comment()->replyCount + 1);
                                                             }});
}

} // namespace Zandrel
