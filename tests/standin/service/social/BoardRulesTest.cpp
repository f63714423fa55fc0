#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

constexpr int Profile = 551;

/// As JSON, with the apostrophes escaped: the request's quotes are single ones.
std::string Quoted(const std::string& text) {
    return Strings::Replace(Json(text).Dump(), "'", "\\u0027");
}

/// Boards of the player and of Ava; the player's level opens others' boards at 5 (experience 5100 is far past it).
class BoardRules : public LocalServiceTest {
protected:
    void SetUp() override {
        LocalServiceTest::SetUp();
        Control("player ava nickName=Ava picFrame=302 headIcon=605 profile.level.e=1700");
        Control("player bram nickName=Bram");
        Control("set user.profile.level.e=5100");
        m_player.SignIn();
        m_user = Numbers::ParseInt(Strings::Trim(Control("get user.userId"))).value_or(0);
        m_ava = Numbers::ParseInt(Strings::Trim(Control("get user:ava.userId"))).value_or(0);
    }
    int Board(const std::string& as, const std::string& owner, const std::string& text, const std::string& more = {}) {
        List<std::string> words{"board", as, owner, text};
        for (const std::string& word : Strings::SplitNonEmpty(more, ' ')) words.push_back(word);
        return Numbers::ParseInt(Strings::Trim(m_service->Control(words))).value_or(0);
    }
    Json Send(int owner, const std::string& content, int replyId = 0, int subReplyId = 0,
              const std::string& conditions = {}) {
        return Check(563,
                     Format("'fromUserId':{},'replyId':{},'subReplyId':{},'content':{}", owner, replyId, subReplyId,
                            Quoted(content)),
                     conditions);
    }
    Json Page(int owner, int order, int page = 1, const std::string& conditions = {}) {
        return Check(561, Format("'fromUserId':{},'orderType':{},'page':{},'count':10", owner, order, page),
                     conditions);
    }
    int m_user = 0, m_ava = 0;
};

TEST_F(BoardRules, OrdersGiveLikesThenNewestAndEachCommentBringsItsFirstTwoRepliesOldestFirst) {
    const int old = Board("ava", "user", "old", "ago 300");
    const int liked = Board("bram", "user", "liked", "ago 200");
    const int fresh = Board("ava", "user", "fresh", "ago 100");
    Control(Format("boardlike ava {}", liked));
    for (const char* text : {"r1", "r2", "r3"}) Board("bram", "user", text, Format("reply {}", old));

    const Json likes = Page(m_user, 1, 1, "commentList.size=3");
    EXPECT_EQ(likes["commentList"][0]["id"].AsInt(), liked);
    EXPECT_EQ(likes["commentList"][1]["id"].AsInt(), fresh);
    EXPECT_EQ(likes["commentList"][1]["nickName"].AsString(), "Ava");
    EXPECT_EQ(likes["commentList"][1]["exp"].AsInt(), 1700);
    EXPECT_EQ(likes["commentList"][1]["headFrame"].AsInt(), 302);
    const Json oldest = Page(m_user, 3);
    EXPECT_EQ(oldest["commentList"][0]["id"].AsInt(), old);
    EXPECT_EQ(oldest["commentList"][0]["replyCount"].AsInt(), 3);
    EXPECT_EQ(oldest["commentList"][0]["reply"].AsArray().size(), 2u);
    EXPECT_EQ(oldest["commentList"][0]["reply"][0]["content"].AsString(), "<color=white>@Ava</color> r1");
    EXPECT_EQ(Page(m_user, 2)["commentList"][0]["id"].AsInt(), fresh);
    Check(562, Format("'fromUserId':{},'commentId':{},'page':2,'count':2", m_user, old), "replyList.size=1");
    Page(m_user, 4, 1, "code=98");
    Page(424242, 1, 1, "code=98");
    Check(Profile, "", "boardMsgCount=6");
}

// The writer is the token's account, whatever the request says; the level opens other boards.
TEST_F(BoardRules, AWriterIsTheSignedInPlayerWhoseLevelOpensOtherBoards) {
    const int id = Send(m_ava, "hello Ava")["commentId"].AsInt();
    EXPECT_EQ(Page(m_ava, 2)["commentList"][0]["userId"].AsInt(), m_user);
    Control("set user.profile.level.e=0");
    Send(m_ava, "again", 0, 0, "code=98");
    Send(m_user, "my own board is always open");
    Send(m_ava, "answer", id, 0, "code=98");
    Control("set user.profile.level.e=5100");
    Send(m_ava, std::string(451, 'a'), 0, 0, "code=98");
    Send(m_ava, "\u202Eevil", 0, 0, "code=98");
}

TEST_F(BoardRules, AnAnswerMayOnlyMentionTheAuthorItAnswers) {
    const int comment = Board("ava", "user", "first");
    const int reply = Board("bram", "user", "second", Format("reply {}", comment));
    Send(m_user, "<color=white>@Ava</color>  hello", comment);
    Send(m_user, "<color=white>@Bram</color> hi", comment, reply);
    Send(m_user, "<color=white>@Bram</color> hi", comment, 0, "code=98");
    Send(m_user, "<color=red>@Ava</color> hi", comment);
    Send(m_user, "answer under a reply", reply, 0, "code=98");
}

// The box counts what the player typed, "@Ava" and what follows it; the colour that the client puts around the
// mention, and the space after it, were not typed.
TEST_F(BoardRules, TheMentionsColourDoesNotCountTowardTheLongestText) {
    const int comment = Board("ava", "user", "first");
    const auto answer = [](int typed) { return "<color=white>@Ava</color>  " + std::string(typed - 5, 'x'); };
    Send(m_user, answer(450), comment);
    Send(m_user, answer(451), comment, 0, "code=98");
    Send(m_user, std::string(450, 'x'), comment);
    Send(m_user, std::string(451, 'x'), comment, 0, "code=98");
    Send(m_user, "<color=white>@Ava " + std::string(460, 'x'), comment, 0, "code=98");
}

TEST_F(BoardRules, LikesReportsAndDeletesHaveTheirRightsAndCountOnce) {
    const int theirs = Board("ava", "ava", "on her own board");
    const int mineThere = Board("user", "ava", "mine on hers");
    const int onMine = Board("ava", "user", "hers on mine");
    for (int i = 0; i < 3; ++i) Board("bram", "user", Format("r{}", i), Format("reply {}", onMine));
    const std::string like = Format("'fromUserId':{},'commentId':{}", m_ava, theirs);
    Check(564, like);
    Check(564, like);
    EXPECT_EQ(Page(m_ava, 3)["commentList"][0]["likeCount"].AsInt(), 1);
    Check(565, like);
    Check(565, like);
    EXPECT_EQ(Page(m_ava, 3)["commentList"][0]["likeCount"].AsInt(), 0);

    Check(566, Format("'fromUserId':{},'commentId':{}", m_ava, mineThere), "code=98");
    Check(566, like);
    Check(566, like); // a second report adds nothing and is answered alike

    Check(567, like, "code=98");
    Check(567, Format("'fromUserId':{},'commentId':{}", m_ava, mineThere));
    Check(Profile, "", "boardMsgCount=4");
    Check(567, Format("'fromUserId':{},'commentId':{}", m_user, onMine));
    Check(567, Format("'fromUserId':{},'commentId':{}", m_user, onMine));
    Check(Profile, "", "boardMsgCount=0");
}

} // namespace
} // namespace Zandrel::Service
