#pragma once

#include <unordered_set>

#include "game/kernel/Prelude.h"
#include "game/net/records/social/MailRecords.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

class UIMessageMailsPanel;
struct GetSystemLetterAllAwardReqDef;

/// One mail of the list: who sent it, and when it was sent or when it expires. It goes from the list by itself once
/// it has expired.
class UIMessageMailItem : public Component {
public:
    static constexpr auto RewardIcon = "message_img_icon02";
    static constexpr auto LetterIcon = "message_img_icon01";

    void InitShow(const MailInfo& mail, Ref<UIMessageMailsPanel> panel);
    void OnClickItem();
    const MailInfo& Mail() const { return m_Mail; }

private:
    void OnCreated() override;
    void OnFrame() override;
    void SetMailTime(const MailInfo& mail, const Ref<Label>& dateText);
    void SetMailExpireDate(const MailInfo& mail, const Ref<Label>& dateText);
    void SetIcon(bool rewarded);

    Ref<Image> icon;
    Ref<Label> title, date;
    FIELDS(UIMessageMailItem, icon, title, date)

    MailInfo m_Mail;
    Ref<UIMessageMailsPanel> m_MailPanel;
};

/// The mails page: the rows, the empty page, and the claim-all button.
class UIMessageMailsPanel : public Component {
public:
    /// The mails opened or claimed in this run, as "{mail id}{user id}"; it is never saved.
    static inline std::unordered_set<std::string> m_haveReadMails;
    static std::string KeyOf(const MailInfo& mail);

    void Load(const List<MailInfo>& mails);
    void SetMailPageState(bool hasMail);
    void InitMails(const List<MailInfo>& mails);
    void DelMails();
    /// Takes the mail from the list and its row from the page. A mail no longer listed changes nothing, as the close
    /// action may come twice for one claim.
    void RemoveReadMail(const MailInfo& mail, const Ref<Node>& row);
    void OnClickClaim();
    void GetMailRewardRes(int propTime);
    void OnAllMailsRes(const GetSystemLetterAllAwardReqDef& request, int propTime);
    /// The list holds only the newest mails: once claims have taken those, the page asks for the ones behind them.
    void ListAgainIfMore();
    /// The first mail of the window's list with that id, or none.
    MailInfo* FindMail(int id);

private:
    void OnCreated() override;

    Ref<Node> mailBG, mailScroll, mailContent, mailBlueprint;
    Ref<Button> btnClaim;
    FIELDS(UIMessageMailsPanel, mailBG, mailScroll, mailContent, mailBlueprint, btnClaim)

    /// What each mail of the last claim-all carried, by id, until its answer has been shown: a mail that expires while
    /// the answer is on its way leaves the list, and the service has granted it all the same. A lost answer is asked
    /// again while any of them is owed, also once every mail has gone from the list.
    Dict<int, std::string> m_claimedRewards;
};

} // namespace Zandrel
