#include "engine/gfx/Bitmap.h"
#include "engine/io/Encoding.h"
#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

constexpr int HeartBeat = 105;

/// As JSON, with the apostrophes escaped: the request's quotes are single ones.
std::string Quoted(const std::string& text) {
    return Strings::Replace(Json(text).Dump(), "'", "\\u0027");
}

/// Comments on the English edition of the test book (id 7), written by the player and by two others.
class CommentRules : public LocalServiceTest {
protected:
    void SetUp() override {
        LocalServiceTest::SetUp();
        Control("player ava nickName=Ava picFrame=302");
        Control("player bram nickName=Bram");
    }
    /// Writes as another player and gives the id.
    int Comment(const std::string& as, const std::string& text, const std::string& more = {}) {
        List<std::string> words{"comment", as, "7", text};
        for (const std::string& word : Strings::SplitNonEmpty(more, ' ')) words.push_back(word);
        return Numbers::ParseInt(Strings::Trim(m_service->Control(words))).value_or(0);
    }
    Json Write(const std::string& content, int replyId = 0, int subReplyId = 0, const std::string& conditions = {}) {
        return Check(130,
                     Format("'commentType':1,'bookId':7,'replyId':{},'subReplyId':{},'content':{},'extendParams':''",
                            replyId, subReplyId, Quoted(content)),
                     conditions);
    }
    Json Page(int orderType, int page = 1, const std::string& conditions = {}) {
        return Check(
            128,
            Format("'commentType':1,'bookId':7,'languageRange':1,'orderType':{},'page':{},'count':10", orderType, page),
            conditions);
    }
    void Wait() { Control("clock +31"); }
};

TEST_F(CommentRules, TheHotOrderCountsLikesAndRepliesWithTiesNewestFirstAndTellsTheAskersVote) {
    const int quiet = Comment("ava", "quiet", "ago 300");
    const int liked = Comment("bram", "liked", "ago 200");
    const int answered = Comment("ava", "answered", "ago 100");
    Control(Format("vote bram {} like", liked));
    Control(Format("vote user {} dislike", liked));
    Comment("bram", "reply", Format("reply {}", answered));
    Control("set user:ava.nickName=Ava2");

    const Json hot = Page(4, 1, "commentList.size=3");
    EXPECT_EQ(hot["commentList"][0]["id"].AsInt(), answered) << "a tie goes to the newer";
    EXPECT_EQ(hot["commentList"][0]["nickName"].AsString(), "Ava2") << "the author's name of now";
    EXPECT_EQ(hot["commentList"][0]["picFrame"].AsInt(), 302);
    EXPECT_EQ(hot["commentList"][0]["replyCount"].AsInt(), 1);
    EXPECT_EQ(hot["commentList"][1]["id"].AsInt(), liked);
    EXPECT_EQ(hot["commentList"][1]["like"].AsInt(), -1);
    EXPECT_EQ(hot["commentList"][1]["likeCount"].AsInt(), 1);
    EXPECT_EQ(hot["commentList"][1]["disLikeCount"].AsInt(), 1);
    EXPECT_EQ(hot["commentList"][2]["id"].AsInt(), quiet);
    const Json fresh = Page(1);
    EXPECT_EQ(fresh["commentList"][0]["id"].AsInt(), answered);
    EXPECT_EQ(fresh["commentList"][2]["id"].AsInt(), quiet);
    Page(4, 2, "commentList.size=0");
    Page(4, 0, "code=98");
    Check(128, "'commentType':1,'bookId':7,'languageRange':1,'orderType':4,'page':1,'count':51", "code=98");
    Check(128, "'commentType':1,'bookId':4242,'languageRange':1,'orderType':4,'page':1,'count':10", "code=98");
}

TEST_F(CommentRules, TypedTextIsCheckedAndKeptAsTyped) {
    const std::string refused[] = {"   \n ", "bell\x07", "abc\u202Edef", std::string(601, 'a')};
    for (const std::string& text : refused) {
        const Json reply = Write(text, 0, 0, "code=98");
        EXPECT_FALSE(reply["errorMsg"].AsString().empty()) << "a refusal says why";
    }
    Expect("no sent 130 code=0");
    const std::string kept = "  '); DROP TABLE comments; --\nline two \xF0\x9F\x95\xAF  ";
    const int id = Write(kept)["commentId"].AsInt();
    const Json page = Page(1, 1, "commentList.size=1");
    EXPECT_EQ(page["commentList"][0]["id"].AsInt(), id);
    EXPECT_EQ(page["commentList"][0]["content"].AsString(), Strings::Trim(kept));
    Wait();
    Write(std::string(598, 'b') + "\xF0\x9F\x95\xAF"); // 600 units, the emoji two
}

TEST_F(CommentRules, AWriterWaitsBetweenCommentsAndAGuestMayBeKeptOut) {
    Write("first");
    const Json again = Write("second", 0, 0, "code=98");
    EXPECT_TRUE(Strings::Contains(again["errorMsg"].AsString(), "30 seconds"));
    Wait();
    Write("second");
    Wait();
    Control("set user.openCommentUser=2");
    Write("as a guest", 0, 0, "code=98");
    Page(1, 1, "commentList.size=2");
}

TEST_F(CommentRules, RepliesNameTheirTopCommentAndTheAuthorSeesThemOnce) {
    const int mine = Write("mine")["commentId"].AsInt();
    const int theirs = Comment("ava", "theirs");
    const int first = Comment("ava", "first answer", Format("reply {}", mine));
    Comment("bram", "to Ava", Format("reply {} answer {}", mine, first));
    Write("to another's reply", theirs, first, "code=98");
    Write("to a reply as a top", first, 0, "code=98");
    Check(6, "", "pComment=2");
    Check(HeartBeat, "", "pComment=2");

    const Json replies =
        Check(129, Format("'commentType':1,'bookId':7,'commentId':{},'languageRange':1,'page':1,'count':10", mine),
              "replyList.size=2");
    EXPECT_EQ(replies["replyList"][0]["subReplyId"].AsInt(), first) << "newest first";
    EXPECT_EQ(replies["replyList"][0]["replyNickName"].AsString(), "Ava");
    Check(HeartBeat, "", "pComment=0");
    Wait();
    Write("my own answer", mine, first);
    Check(HeartBeat, "", "pComment=0"); // one's own replies are no news
}

TEST_F(CommentRules, VotesAreSetAndClearedOnce) {
    const int id = Comment("ava", "vote on me");
    const std::string like = Format("'commentType':1,'bookId':7,'commentId':{},'oppType':1", id);
    const std::string dislike = Format("'commentType':1,'bookId':7,'commentId':{},'oppType':2", id);
    Check(131, like);
    Check(131, like);
    Check(132, dislike); // a vote not held: nothing changes
    Page(1, 1, "commentList.0.likeCount=1 commentList.0.like=1");
    Check(131, dislike);
    Page(1, 1, "commentList.0.likeCount=0 commentList.0.disLikeCount=1 commentList.0.like=-1");
    Check(132, dislike);
    Page(1, 1, "commentList.0.disLikeCount=0 commentList.0.like=0");
    Check(131, Format("'commentType':1,'bookId':7,'commentId':{},'oppType':3", id), "code=98");
}

std::string Report(int id, const std::string& note, const std::string& pictures = "") {
    return Format("'commentType':1,'bookId':7,'commentId':{},'issueType':2,'reportNote':{},'detailImage':[{}]", id,
                  Quoted(note), pictures);
}

TEST_F(CommentRules, AReportNeedsAnAccountAnotherPlayersCommentANoteAndPicturesAndIsMadeOnceAComment) {
    const int mine = Write("mine")["commentId"].AsInt();
    const std::string note = "Spoils the end.";
    const int spoiler = Comment("ava", "an early spoiler");
    Check(133, Report(spoiler, note), "code=98");
    m_service->GetWorld().store.SaveCredential(EChannel::Google, "bound-player", {.userId = m_player.userId});
    Check(133, Report(spoiler, note));
    Check(133, Report(mine, note), "code=98");
    const int theirs = Comment("ava", "spoiler");
    Check(133, Report(theirs, "Too short"), "code=98");
    Check(133, Report(theirs, "Spoils the end") /* 14 */, "code=98");
    Check(133, Report(theirs, note, "'bm90'"), "code=98");
    Bitmap picture(4, 4);
    const std::string jpeg = "'" + Base64::Encode(picture.EncodeJpeg()) + "'";
    const std::string first = m_player.Request(133, Report(theirs, note, jpeg));
    EXPECT_EQ(Player::Decode(Player::Post(first).body)["code"].AsInt(), 0);
    EXPECT_EQ(Player::Decode(Player::Post(first, 2).body)["code"].AsInt(), 0) << "a resend gets the first answer";
    const Json again = Check(133, Report(theirs, "Spoils the end, again."), "code=98");
    EXPECT_EQ(again["errorMsg"].AsString(), "You have already reported this comment.");
    Check(6, "", "commentReportCount=2 commentReportMaxCount=5");
    for (int i = 0; i < 3; ++i) Check(133, Report(Comment("bram", Format("b{}", i)), note));
    Check(133, Report(Comment("bram", "sixth"), note), "code=98");
    Control("clock +1d");
    Check(6, "", "commentReportCount=0");
}

TEST_F(CommentRules, OnlyTheAuthorDeletesAndTheRepliesGoWithTheComment) {
    const int mine = Write("mine")["commentId"].AsInt();
    for (int i = 0; i < 3; ++i) Comment("ava", Format("r{}", i), Format("reply {}", mine));
    const int theirs = Comment("ava", "theirs");
    const std::string deleteMine = Format("'commentType':1,'bookId':7,'commentId':{}", mine);
    Check(134, Format("'commentType':1,'bookId':7,'commentId':{}", theirs), "code=98");
    Check(134, deleteMine);
    Check(134, deleteMine); // a repeat is answered with success
    Page(1, 1, "commentList.size=1");
    Check(6, "", "pComment=0");
    // Looked up from a list of one's own that still held it, it comes back empty.
    Check(137, Format("'bookId':7,'commentId':{},'count':10", mine), "mainComment.id=0 replyList.size=0");
}

TEST_F(CommentRules, OwnListsTellNewRepliesUntilAllAreIgnored) {
    const int answered = Write("answered")["commentId"].AsInt();
    Wait();
    Write("alone");
    Comment("ava", "hello", Format("reply {}", answered));
    Comment("bram", "hi", Format("reply {}", answered));
    const std::string mine = "'page':1,'count':10,'languageRange':0";
    Check(135, "'type':1," + mine, "commentList.size=1 commentList.0.newReplyCount=2 commentList.0.bookId=7");
    Check(135, "'type':2," + mine, "commentList.size=2");
    Check(136, "");
    Check(135, "'type':1," + mine, "commentList.size=0");
    Check(HeartBeat, "", "pComment=0");
    const Json look = Check(137, Format("'bookId':7,'commentId':{},'count':10", answered), "replyList.size=2 page=1");
    EXPECT_EQ(look["mainComment"]["id"].AsInt(), answered);
}

} // namespace
} // namespace Zandrel::Service
