/*
 * Checks the two ways an account goes: on a date fifteen days after it was asked, or at once.
 * Every test starts from a player with a mail and an invite link, so there are rows whose removal
 * can be seen. Time moves by control lines, and the tables are read directly through the store,
 * because a deleted player's messages are answered with code 97.
 */
#include "standin/service/handlers/profile/ProfileStore.h"
#include "standin/service/handlers/social/BoardStore.h"
#include "standin/service/handlers/social/CommentStore.h"
#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

constexpr int MailList = 64;
constexpr int DeleteNow = 324;
constexpr int RoleInfo = 304;
constexpr int EnterCode = 307;
constexpr int ScheduleDeletion = 344;
constexpr int DaySeconds = 86400;

/// The player of the test has a mail and entered the code of a friend who invited them.
class DeletionRules : public LocalServiceTest {
protected:
    void SetUp() override {
        LocalServiceTest::SetUp();
        Control("player inviter");
        Control("invite code inviter ABCD2345");
        Control("mail user awardStr=1,10");
        Check(EnterCode, "'inviteCode':'ABCD2345'");
    }
    // Counts all accounts, the inviter's included, so the tests compare it with a count taken
    // before the deletion.
    int Accounts() {
        return Numbers::ParseInt(m_service->GetWorld().store.Sql().Run("SELECT COUNT(*) FROM accounts")->front())
            .value_or(0);
    }
};

TEST_F(DeletionRules, ADeletionWaitsItsDaysAndAskingAgainKeepsTheDate) {
    // The clock stands still between messages, so the date can be worked out exactly: now plus 15
    // times 86400, which is 1296000 seconds.
    const int now = Numbers::Narrow(m_service->GetWorld().clock.Seconds());
    Check(ScheduleDeletion, "", Format("delUserExeDate={}", now + 15 * DaySeconds));
    Control("clock +1d");
    Check(ScheduleDeletion, "", Format("delUserExeDate={}", now + 15 * DaySeconds));
    // This makes day 14, one short of the date, and the account still answers with its mail.
    Control("clock +13d");
    Check(MailList, "'gameMessageType':1,'page':1,'count':5,'v':1", "mailList.size=1");

    const int before = Accounts();
    // Day 16 is past the date. The accounts are counted before the player sends anything more, so
    // moving the clock alone must carry out the deletion.
    Control("clock +2d");
    EXPECT_EQ(Accounts(), before - 1);
    Check(MailList, "'gameMessageType':1,'page':1,'count':5,'v':1", "code=97");
    EXPECT_EQ(m_service->GetWorld().store.Sql().All("SELECT 1 FROM mails").Count(), 0);
    EXPECT_EQ(m_service->GetWorld().store.Sql().All("SELECT 1 FROM invite_links").Count(), 0) << "both ways";
    EXPECT_EQ(m_service->GetWorld().store.Sql().All("SELECT 1 FROM credentials WHERE channel = 5").Count(), 0);
}

TEST_F(DeletionRules, DeletingAtOnceRemovesTheCallerAndAResendGetsTheSameAnswer) {
    const int before = Accounts();
    // The request is built once and posted twice, so the second post is the same message. A new
    // message from the removed account gets code 97 instead, as the one further down shows.
    const std::string request = m_player.Request(DeleteNow);
    EXPECT_EQ(m_player.Decode(m_player.Post(request).body)["code"].AsInt(), 0);
    EXPECT_EQ(Accounts(), before - 1);
    EXPECT_EQ(m_player.Decode(m_player.Post(request).body)["code"].AsInt(), 0) << "the stored answer";
    Check(RoleInfo, "", "code=97");
    EXPECT_EQ(m_service->GetWorld().store.Sql().All("SELECT 1 FROM mails").Count(), 0);
}

// What the player wrote, voted, liked and followed leaves with the account, and the counts of the book and of the
// friend's profile go down with it; what the friend wrote elsewhere stays.
TEST_F(DeletionRules, WhatTheAccountWroteAndJoinedGoesWithIt) {
    Database& sql = m_service->GetWorld().store.Sql();
    const int inviter = m_service->GetWorld().store.FindCredential(EChannel::Seed, "inviter")->userId;
    const auto id = [&](std::string_view line) { return Numbers::ParseInt(Strings::Trim(Control(line))).value_or(0); };
    const int kept = id("comment inviter 7 Kept");
    const int mine = id("comment user 7 Mine");
    id(Format("comment inviter 7 Answer reply {}", mine));
    id(Format("vote user {} like", kept));
    id("board user inviter Hello");
    id("board inviter user Welcome");
    id("follow user inviter");
    id("follow inviter user");
    id("like user inviter");
    id("chat user Hi ago 5");
    const int edition = CommentStore::Find(sql, kept)->edition;
    // Kept, Mine and the answer to Mine make three. Checking the counts beforehand makes sure that
    // the lower ones after the deletion come from rows that were really there.
    ASSERT_EQ(CommentStore::CountOn(sql, edition), 3);
    ASSERT_EQ(ProfileStore::FanCount(sql, inviter), 1);

    Check(DeleteNow, "");
    EXPECT_EQ(CommentStore::CountOn(sql, edition), 1) << "the reply under the player's comment went with it";
    EXPECT_TRUE(CommentStore::Find(sql, kept));
    const struct {
        const char* rows;
        int count;
    } left[] = {
        {"SELECT COUNT(*) FROM comment_votes", 0}, {"SELECT COUNT(*) FROM board_entries", 0},
        {"SELECT COUNT(*) FROM follows", 0},       {"SELECT COUNT(*) FROM likes", 0},
        {"SELECT COUNT(*) FROM chat_lines", 0},
    };
    // Whole tables must be empty, so the friend's own entry on the player's board and the friend's
    // follow have to go as well as what the player did.
    for (const auto& [rows, count] : left) EXPECT_EQ(sql.Run(rows)->front(), Concat(count)) << rows;
    EXPECT_EQ(BoardStore::CountOn(sql, inviter), 0);
    EXPECT_EQ(ProfileStore::FanCount(sql, inviter), 0);
    EXPECT_EQ(ProfileStore::FollowingCount(sql, inviter), 0);
    EXPECT_EQ(ProfileStore::LikesEver(sql, inviter), 0);
}

} // namespace
} // namespace Zandrel::Service
