/*
 * Checks invites from both sides: the player as a new guest who enters a friend's code, and as an
 * inviter whose friends earn rewards. The fixture creates the inviter before the code, since the
 * code belongs to that account. Claims name a kind, an id and the number of the claim, and the
 * heartbeat's counters show what is still waiting. One test calls the player rows functions
 * directly inside transactions and reads the outcome through messages.
 */
#include "standin/service/handlers/social/PlayerRows.h"
#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

constexpr int UserInfo = 6;
constexpr int HeartBeat = 105;
constexpr int Share = 300;
constexpr int RoleInfo = 304;
constexpr int Friends = 305;
constexpr int Reward = 306;
constexpr int EnterCode = 307;

/// The player of the test and an inviter with the code ABCD2345; milestones at 1, 3, 5 and 10 friends, a task for
/// each friend who joins (a ticket) and one for each who has read five chapters.
class InviteRules : public LocalServiceTest {
protected:
    void SetUp() override {
        LocalServiceTest::SetUp();
        Control("player inviter");
        Control("invite code inviter ABCD2345");
    }
    int IdOf(const std::string& seed) {
        return m_service->GetWorld().store.FindCredential(EChannel::Seed, seed)->userId;
    }
    /// The player of the test invites these new players, the first earliest.
    void Invite(const List<std::string>& friends) {
        Control("invite code user QRST6789");
        // The last number falls with each friend, 100 and then 99, which orders them in time: the
        // friend list puts tam before obe.
        for (int i = 0; i < friends.Count(); ++i) {
            Control(Concat("player ", friends[i]));
            Control(Concat("invite link ", friends[i], " user ", 100 - i));
        }
    }
    Json Claim(int type, int id, int gotNum, const std::string& conditions = {}) {
        return Check(Reward, Format("'rewardType':{},'rewardId':{},'gotNum':{}", type, id, gotNum), conditions);
    }
};

TEST_F(InviteRules, ACodeIsTakenOnceByANewGuestAndPaysOnce) {
    const std::string own = Check(RoleInfo, "")["inviteCode"].AsString();
    // Eight capitals or digits, without I, O, 0 and 1.
    EXPECT_THAT(own, testing::MatchesRegex("[A-HJ-NP-Z2-9]{8}"));
    EXPECT_EQ(Check(RoleInfo, "")["inviteCode"].AsString(), own) << "made once";

    // The player's own code gets the same answer as an unknown one, as do a code that is one
    // character off and an empty one.
    for (const std::string& wrong : {own, std::string("NOSUCH"), std::string("ABCD2346"), std::string("")})
        Check(EnterCode, Format("'inviteCode':'{}'", wrong), "code=208");
    Expect("user.diamond=100 user.isInvited=0");

    // Case and surrounding blanks don't matter. The reward of 20 diamonds and 2 tickets takes the
    // wallet from 100 and 2 to 120 and 4.
    Check(EnterCode, "'inviteCode':' abcd2345 '", "rewardStr=1,20|2,2");
    Expect("user.diamond=120 user.ticket=4 user.isInvited=1");
    Check(EnterCode, "'inviteCode':'ABCD2345'", "code=103");
    Expect("user.diamond=120");
}

TEST_F(InviteRules, OnlyAGuestInTheFirstWeekMayEnterACode) {
    // Seven login days are too many and six are still allowed. The refused try doesn't use up the
    // chance to enter the code.
    Control("set user.loginDays=7");
    Check(EnterCode, "'inviteCode':'ABCD2345'", "code=103");
    Control("set user.loginDays=6");
    Check(EnterCode, "'inviteCode':'ABCD2345'");
    Expect("user.isInvited=1");
}

TEST_F(InviteRules, MilestonesPayOnceWhenReachedAndTasksOncePerEarning) {
    Invite({"tam", "obe"});
    // Two friends reach the milestone at one friend but not the one at three. The heartbeat's
    // three rewards are that milestone and a joining ticket for each friend.
    Check(RoleInfo, "", "inviteNum=2 inviteCode=QRST6789 inviteRewardIds=[] targetArrived=[1]");
    Check(HeartBeat, "", "pInviteRewards=3");

    const struct {
        int type, id, gotNum;
        int code;
        const char* why;
    } refused[] = {{1, 2, 1, 98, "three friends needed"},
                   {1, 1, 2, 103, "a milestone is claimed as the first"},
                   {1, 99, 1, 103, "unknown"},
                   {2, 1, 2, 98, "the first claim comes first"},
                   {2, 2, 1, 98, "no friend has read five chapters"},
                   {3, 1, 1, 103, "no such kind"}};
    for (const auto& claim : refused) {
        SCOPED_TRACE(claim.why);
        Claim(claim.type, claim.id, claim.gotNum, Concat("code=", claim.code));
    }
    Expect("user.diamond=100 user.ticket=2");

    // A milestone pays once, while the joining task pays once per friend: claims 1 and 2 have tam
    // and obe behind them, and claim 3 has nobody. That adds 10 diamonds and 2 tickets in all.
    Claim(1, 1, 1, "rewardStr=1,10");
    Claim(1, 1, 1, "code=98");
    Claim(2, 1, 1, "rewardStr=2,1");
    Claim(2, 1, 2);
    Claim(2, 1, 3, "code=98");
    Expect("user.diamond=110 user.ticket=4");
    const Json info = Check(RoleInfo, "", "inviteRewardIds=[1]");
    // Both fields are strings that hold JSON of their own, keyed by task id, so they are parsed a
    // second time. Equal numbers mean that every ticket earned has been claimed.
    EXPECT_EQ(Json::Parse(info["gotReward"].AsString())["1"].AsInt(), 2);
    EXPECT_EQ(Json::Parse(info["rewardCount"].AsString())["1"].AsInt(), 2);
    Check(HeartBeat, "", "pInviteRewards=0");
}

TEST_F(InviteRules, TheFriendListIsTheCallersOwnAndOnlyOfAccountsThatRemain) {
    Invite({"tam", "obe"});
    Check(Friends, Format("'invitedId':{}", IdOf("inviter")), "code=103");
    // The refused request for another player's list leaves the count of new friends at 2; the
    // player's own list brings it to 0.
    Check(HeartBeat, "", "pInviteFriends=2");
    Check(Friends, Format("'invitedId':{}", m_player.userId),
          Format("friendsList.size=2 friendsList.0.userId={}", IdOf("tam")));
    Check(HeartBeat, "", "pInviteFriends=0");

    Control("remove tam");
    Check(UserInfo, "", "inviteCount=1");
    Check(Friends, Format("'invitedId':{}", m_player.userId),
          Format("friendsList.size=1 friendsList.0.userId={}", IdOf("obe")));
}

TEST_F(InviteRules, ThePlayerRowsHookRemovesInvitesBothWaysAndMovesThem) {
    Invite({"tam", "obe"});
    World& world = m_service->GetWorld();
    world.Transact([&] { PlayerRows::RemoveAll(world.store.Sql(), IdOf("tam")); });
    Check(RoleInfo, "", "inviteNum=1");
    // The remaining friend passes to the inviter, which leaves the player with none. Removing the
    // inviter's rows then takes the code too, so entering it is answered like an unknown one.
    world.Transact([&] { PlayerRows::MoveAll(world.store.Sql(), m_player.userId, IdOf("inviter")); });
    Check(RoleInfo, "", "inviteNum=0");
    world.Transact([&] { PlayerRows::RemoveAll(world.store.Sql(), IdOf("inviter")); });
    Check(EnterCode, "'inviteCode':'ABCD2345'", "code=208");
}

TEST_F(InviteRules, AShareNamesItsSourceOrNone) {
    Check(Share, "'source':null");
    Check(Share, "'source':'ShareWindow'");
    // A missing source is accepted, but a name of 65 characters is refused.
    Check(Share, Format("'source':'{}'", std::string(65, 'x')), "code=98");
}

} // namespace
} // namespace Zandrel::Service
