/*
 * Plants mails through control lines, claims and lists them as the signed-in player, and checks
 * the wallet after the replies. The ids given back when a mail is planted are what the claims and
 * lists are checked against. The service clock moves by control lines, which is how mails expire
 * here. One test calls the player rows functions directly inside transactions and reads the
 * outcome through the mail list.
 */
#include "standin/service/handlers/social/PlayerRows.h"
#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

constexpr int UserInfo = 6;
constexpr int HeartBeat = 105;
constexpr int MailList = 64;
constexpr int ClaimOne = 65;
constexpr int ClaimAll = 66;

/// The player's mails and another's: each claim is granted once, to the mail's owner, while it lives.
class MailRules : public LocalServiceTest {
protected:
    void SetUp() override {
        LocalServiceTest::SetUp();
        Control("player ava");
    }
    /// Gives the new mail's id.
    int Mail(const std::string& owner, List<std::string> fields) {
        // The owner and each field stay separate list items, so no line has to be split at blanks.
        // A reply that is no number gives the id 0.
        fields.insert(fields.begin(), {"mail", owner});
        return Numbers::ParseInt(Strings::Trim(m_service->Control(fields))).value_or(0);
    }
    Json ClaimAllOf(const List<int>& ids, const std::string& conditions = {}) {
        std::string listed;
        // Ids 4 and 7 are sent as [4,7], and an empty list as [].
        for (const int id : ids) listed += Concat(listed.empty() ? "" : ",", id);
        return Check(ClaimAll, Format("'ids':[{}]", listed), conditions);
    }
};

TEST_F(MailRules, AMailIsGrantedOnceToItsOwnerWhileItLives) {
    // An award is a row of kind,count pairs apart by a bar. This one pays 10 diamonds and 3
    // tickets, taking the wallet from 100 and 2 to 110 and 5.
    const int mine = Mail("user", {"awardStr=1,10|2,3"});
    const int letter = Mail("user", {});
    const int expired = Mail("user", {"awardStr=1,5", "expireDate=now+1h"});
    const int others = Mail("ava", {"awardStr=1,50"});
    const int notification = Mail("user", {"msgType=2", "InfoType=7"});

    const struct {
        int id;
        const char* why;
    } refused[] = {{others, "another player's"}, {notification, "a notification"}, {999999, "unknown"}};
    // The balance is read after each refusal, so a refusal that still paid shows up at the mail
    // that caused it.
    for (const auto& mail : refused) {
        Check(ClaimOne, Format("'id':{}", mail.id), "code=98");
        Expect("user.diamond=100");
    }

    Check(ClaimOne, Format("'id':{}", mine));
    Expect("user.diamond=110 user.ticket=5");
    Check(ClaimOne, Format("'id':{}", mine), "code=98");
    Expect("user.diamond=110 user.ticket=5");

    // A letter without a reward grants nothing and closes.
    Check(ClaimOne, Format("'id':{}", letter));
    Expect("user.diamond=110");

    // Two hours outlast the mail's one hour. The claimed mails are closed and the expired one is
    // gone, so the list holds just the notification.
    Control("clock +2h");
    Check(ClaimOne, Format("'id':{}", expired), "code=98");
    Expect("user.diamond=110 user:ava.diamond=100");
    Check(MailList, "'gameMessageType':1,'page':1,'count':5,'v':1",
          Format("mailList.size=1 mailList.0.id={}", notification));
}

TEST_F(MailRules, ClaimingAllIsAllOrNothing) {
    const int first = Mail("user", {"awardStr=1,10"});
    const int second = Mail("user", {"awardStr=2,3"});
    const int others = Mail("ava", {"awardStr=1,50"});

    // One bad id refuses the whole list, whether it is another player's or a repeated one. The
    // first mail stays unclaimed, which the valid claim below depends on.
    ClaimAllOf({first, others}, "code=98");
    ClaimAllOf({first, first}, "code=98");
    Expect("user.diamond=100 user.ticket=2");

    ClaimAllOf({first, second});
    Expect("user.diamond=110 user.ticket=5");
    ClaimAllOf({first, second}, "code=98");
    ClaimAllOf({}, "code=98");
    Expect("user.diamond=110 user.ticket=5");
}

TEST_F(MailRules, CountsAreLiveMailsAndNotificationsSinceTheLastList) {
    Mail("user", {"awardStr=1,10"});
    Mail("user", {"expireDate=now+1h"});
    Mail("user", {"msgType=2"});
    Check(HeartBeat, "", "pMail=2 pInfo=1");
    Check(MailList, "'gameMessageType':1,'page':1,'count':5,'v':1", "mailList.size=3");
    // Listing clears the count of notifications but not that of mails, which still wait to be
    // claimed.
    Check(HeartBeat, "", "pMail=2 pInfo=0");
    Mail("user", {"msgType=2"});
    Control("clock +2h");
    Check(UserInfo, "", "pMail=1 pInfo=1");
}

} // namespace
} // namespace Zandrel::Service

namespace Zandrel::Service {
namespace {

/// What the hook does for mail: a removed player's mails go with them, a moved player's come along.
TEST_F(MailRules, ThePlayerRowsHookMovesAndRemovesMail) {
    const int own = Mail("user", {"awardStr=1,10"});
    const int avas = Mail("ava", {"awardStr=2,3"});
    World& world = m_service->GetWorld();
    const int ava = world.store.FindCredential(EChannel::Seed, "ava")->userId;
    // The later mail is listed first, so ava's moved one comes before the player's own.
    world.Transact([&] { PlayerRows::MoveAll(world.store.Sql(), ava, m_player.userId); });
    Check(MailList, "'gameMessageType':1,'page':1,'count':5,'v':1",
          Format("mailList.size=2 mailList.0.id={} mailList.1.id={}", avas, own));
    world.Transact([&] { PlayerRows::RemoveAll(world.store.Sql(), m_player.userId); });
    Check(MailList, "'gameMessageType':1,'page':1,'count':5,'v':1", "mailList.size=0");
}

} // namespace
} // namespace Zandrel::Service
