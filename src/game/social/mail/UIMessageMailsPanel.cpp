/*
 * Builds the rows of the mails page and settles claims, for one mail or for all of them. The
 * window owns the list of mails; the panel looks it up on each use and keeps the list, the mail
 * count, the empty page and the red dots in step whenever a mail goes. A single claim runs from a
 * row through the reward pop-up and back to the row's close action. A claim of all remembers what
 * was asked for, and its reply is worked off id by id before the rows are rebuilt.
 */
#include "game/social/mail/UIMessageMailsPanel.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/RedDotLogic.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/HttpMsgId.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/resources/ResLoader.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/social/mail/UIMailRewardWindow.h"
#include "game/social/mail/UIMessageWindow.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {

REGISTER_COMPONENT(UIMessageMailItem)
REGISTER_COMPONENT(UIMessageMailsPanel)

namespace {

constexpr auto ExpiryFormat = " yyyy/MM/dd";

Ref<UIMessageWindow> OpenWindow() {
    return UI::Get() ? UI::Get()->FindWindow<UIMessageWindow>() : nullptr;
}

/// An answer lost or garbled on its way back may follow a grant: while `owed` says the claim has not been settled
/// here, it goes once more as it went, and the service answers the repeat with its first reply.
void SendAgainIfLost(const Ref<UIMessageMailsPanel>& owner, const SentRequest& sent, int msgType,
                     std::function<bool()> owed) {
    if (!sent) return;
    // The record is copied into the failure handler, which runs later and needs the request
    // exactly as it was sent.
    const RequestRecord record = sent.Record();
    sent.OnFailure({owner, [record, msgType, owed](std::optional<int> code) {
                        // A code means that the service did answer, so the request is repeated
                        // only when there is none. No failure handler is attached to the repeat
                        // here.
                        if (!code && owed()) HttpMsgReq::HttpSendAgain(msgType, record, true);
                    }});
}

void RefreshMailDots() {
    const auto dots = LogicMgr::Get()->m_RedDotLogic;
    dots->RefreshMessageMailRedDot();
    dots->RefreshLobbyWindowRedDot();
}

} // namespace

// A row

void UIMessageMailItem::OnCreated() {
    // The whole row is the button.
    OwnNode().Get<Button>()->onClick.Add(this, &UIMessageMailItem::OnClickItem);
}

// A mail with rewards shows its expiry, or its sending time if it has none. A mail without rewards
// shows its sending time as long as its key is not among the read ones.
void UIMessageMailItem::InitShow(const MailInfo& mail, Ref<UIMessageMailsPanel> panel) {
    m_Mail = mail;
    m_MailPanel = std::move(panel);
    title->SetLiteralText(mail.sendNickName);
    const bool rewarded = !mail.awardStr.empty();
    SetIcon(rewarded);
    if (rewarded) {
        if (mail.expireDate != 0)
            SetMailExpireDate(mail, date);
        else
            SetMailTime(mail, date);
    } else if (!UIMessageMailsPanel::m_haveReadMails.contains(UIMessageMailsPanel::KeyOf(mail))) {
        SetMailTime(mail, date);
    }
}

void UIMessageMailItem::SetIcon(bool rewarded) {
    icon->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(rewarded ? RewardIcon : LetterIcon, EAtlasType::Lobby));
}

void UIMessageMailItem::SetMailTime(const MailInfo& mail, const Ref<Label>& dateText) {
    dateText->SetLiteralText(UtilTime::GetCountDownTime(mail.sendDate));
}

void UIMessageMailItem::SetMailExpireDate(const MailInfo& mail, const Ref<Label>& dateText) {
    dateText->SetLiteralText(Text("^text_diamond_expires_in") +
                             UtilTime::ConvertToLocalDateTime(mail.expireDate).ToString(ExpiryFormat));
}

void UIMessageMailItem::OnFrame() {
    // A mail with expiry 0 stays. One that expires at 1000 goes at 1001, and the panel destroys
    // this row along with the list entry.
    if (m_Mail.expireDate == 0 || m_Mail.expireDate >= UtilTime::GetServerTime() || !m_MailPanel) return;
    m_MailPanel->RemoveReadMail(m_Mail, GetNode());
}

void UIMessageMailItem::OnClickItem() {
    Log::Info("Open Mail: {}", m_Mail.sendNickName);
    const int id = m_Mail.id;
    // The callbacks run later, when this row may already be destroyed, so they capture copies of
    // the mail, the node and the panel instead of `this`.
    const MailInfo mail = m_Mail;
    const Ref<Node> row = GetNode();
    const Ref<UIMessageMailsPanel> panel = m_MailPanel;
    UI::Get()->GetWindow<UIMailRewardWindow>()->ShowWindow(
        mail.sendNickName, mail.content, mail.awardStr, mail.expireDate,
        {panel,
         [id, panel] {
             // The claim counts as owed while the reward pop-up is visible, since a settled claim
             // ends with that pop-up hidden.
             SendAgainIfLost(panel, HttpMsgReq::SendGetMailRewardReq(id), HttpMsgId::HANDLE_GET_SYSTEM_LETTER_AWARD,
                             [] { return UI::Get() && UI::Get()->FindVisibleWindow<UIMailRewardWindow>(); });
         }},
        {panel, [panel, mail, row] {
             // The mail has to leave the list first, because `ListAgainIfMore` compares the count
             // with what is left in it.
             panel->RemoveReadMail(mail, row);
             panel->ListAgainIfMore();
         }});
    // Opening is enough to mark a mail as read; it need not be claimed.
    UIMessageMailsPanel::m_haveReadMails.insert(UIMessageMailsPanel::KeyOf(mail));
    // The date stays just for a mail with rewards and an expiry, where it still tells how long the
    // claim is open.
    if (mail.awardStr.empty() || mail.expireDate == 0) date->SetActive(false);
    if (mail.awardStr.empty()) SetIcon(false);
}

// The page

std::string UIMessageMailsPanel::KeyOf(const MailInfo& mail) {
    // `OnAllMailsRes` builds the same key by hand from the bare id, so the two must change
    // together.
    return Concat(mail.id, UserData().m_iUserID);
}

void UIMessageMailsPanel::OnCreated() {
    btnClaim->onClick.Add(this, &UIMessageMailsPanel::OnClickClaim);
    mailBlueprint->SetActive(false);
}

void UIMessageMailsPanel::Load(const List<MailInfo>& mails) {
    SetMailPageState(!mails.empty());
    if (mails.empty()) return DelMails();
    InitMails(mails);
}

void UIMessageMailsPanel::SetMailPageState(bool hasMail) {
    mailScroll->SetActive(hasMail);
    mailBG->SetActive(!hasMail);
    btnClaim->SetActive(hasMail);
}

void UIMessageMailsPanel::InitMails(const List<MailInfo>& mails) {
    DelMails();
    for (const MailInfo& mail : mails) {
        const Ref<Node> row = mailBlueprint->Clone(mailContent);
        row->SetActive(true);
        row->Get<UIMessageMailItem>()->InitShow(mail, this);
    }
}

void UIMessageMailsPanel::DelMails() {
    for (const Ref<Node>& row : mailContent->Children()) ResLoader::DestroyObject(row);
}

// The pointer leads into the window's own list, so it must not be used after a mail has been added
// or removed.
MailInfo* UIMessageMailsPanel::FindMail(int id) {
    const auto window = OpenWindow();
    if (!window) return nullptr;
    for (MailInfo& mail : window->mailList)
        if (mail.id == id) return &mail;
    return nullptr;
}

void UIMessageMailsPanel::RemoveReadMail(const MailInfo& mail, const Ref<Node>& row) {
    if (row) ResLoader::DestroyObject(row);
    const auto window = OpenWindow();
    if (!window) return;
    const int at = window->mailList.FindIndex([&](const MailInfo& listed) { return listed.id == mail.id; });
    // The count drops only if the mail was still listed, so a second call for the same mail does
    // not lower it twice. It is held at zero or above.
    if (at >= 0) {
        window->mailList.RemoveAt(at);
        UserData().m_iMailsCount = std::max(0, UserData().m_iMailsCount - 1);
    }
    SetMailPageState(!window->mailList.empty());
    RefreshMailDots();
}

void UIMessageMailsPanel::OnClickClaim() {
    const auto window = OpenWindow();
    if (!window) return;
    List<int> ids;
    // The awards are noted at sending, because the panel gets no rewards from the reply, just its
    // time. Clearing first drops whatever an earlier claim left behind.
    m_claimedRewards.clear();
    for (const MailInfo& mail : window->mailList) {
        if (mail.awardStr.empty()) continue;
        ids.push_back(mail.id);
        m_claimedRewards.Set(mail.id, mail.awardStr);
    }
    if (ids.empty()) return;
    // The claim is owed while any of its ids is still in `m_claimedRewards`; `OnAllMailsRes` takes
    // them out one by one.
    SendAgainIfLost(this, HttpMsgReq::SendGetSystemLetterAllAwardReq(ids),
                    HttpMsgId::HANDLE_GET_SYSTEM_LETTER_ALL_AWARD,
                    [this, ids] { return ids.Any([this](int id) { return m_claimedRewards.Contains(id); }); });
}

void UIMessageMailsPanel::GetMailRewardRes(int propTime) {
    if (const auto reward = UI::Get()->FindWindow<UIMailRewardWindow>()) reward->OnWindowClosed(propTime);
    Log::Info("领取邮件奖励完成");
}

void UIMessageMailsPanel::OnAllMailsRes(const GetSystemLetterAllAwardReqDef& request, int propTime) {
    for (const int id : request.ids) m_haveReadMails.insert(Concat(id, UserData().m_iUserID));
    std::string rewards;
    for (const int id : request.ids) {
        MailInfo* mail = FindMail(id);
        // The listed mail comes first; the noted award stands in for a mail that has left the list
        // since the request. Awards A and B are joined as "A|B" and shown together.
        const std::string award = mail ? mail->awardStr : m_claimedRewards.Get(id);
        m_claimedRewards.Remove(id);
        if (!award.empty()) rewards += (rewards.empty() ? "" : "|") + award;
        if (!mail) continue;
        mail->awardStr.clear();
        // `RemoveReadMail` erases the entry that `mail` points to, so it is given a copy. It gets
        // no row, as the rows are rebuilt after the loop.
        const MailInfo copy = *mail;
        RemoveReadMail(copy, {});
    }
    UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(UtilString::SplitStrToIntArr2(rewards), propTime);
    if (const auto window = OpenWindow()) InitMails(window->mailList);
    ListAgainIfMore();
}

// The service counts the live mails, and lists only so many of them at a time.
void UIMessageMailsPanel::ListAgainIfMore() {
    const auto window = OpenWindow();
    // With a count of 120 and an emptied list the page asks again; with 30 counted and 30 listed
    // it does not. The answer comes back through `HandleGetMailListRes`, which reloads the window.
    if (window && UserData().m_iMailsCount > window->mailList.Count()) HttpMsgReq::SendGetMailListReq();
}

} // namespace Zandrel
