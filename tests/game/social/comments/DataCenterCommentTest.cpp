/*
 * Feeds replies to the handlers of DataCenterComment and checks the lists, the lookup by id and
 * the callbacks; a second fixture sends real votes to a local service. A handler takes the reply
 * together with its request, because order, page, book and parent ids stand in the request alone.
 * The callbacks are fields of the data centre, so a test sets them before it calls the handler.
 * Lists and lookup share the comment objects, so a change through one shows in the other.
 */
#include "game/kernel/LevelStartor.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/LoginLogic.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/social/comments/DataCenterComment.h"
#include "game/support/ServiceTest.h"

namespace Zandrel {
namespace {

using Comment = DataCenterComment::Comment;
constexpr int Book = 1013;

CommentInfoRes Entry(int id, int likes = 0, int replies = 0, int date = 0) {
    return {.id = id, .createDate = date, .likeCount = likes, .replyCount = replies};
}

CommentGetListReqDef Asked(ECommentOrderType order, int page) {
    return {.commentType = int(ECommentModuleType::BookComment), .bookId = Book, .orderType = int(order), .page = page};
}

// The closing entry is a comment object in the list like the others, marked by isLastTip. It is
// written as -1 so that an expected list also shows its place.
List<int> IdsOf(const List<Comment>& list) {
    List<int> ids;
    for (const Comment& comment : list) ids.push_back(comment->isLastTip ? -1 : comment->m_iId);
    return ids;
}

/// The merges of the data centre, fed as the reply handlers feed them.
class DataCenterCommentTest : public GameTest {
protected:
    DataCenterComment comments;
    // No page reports this number, so a callback that did not run cannot pass for one that
    // reported 0.
    int added = -100;

    void Page(ECommentOrderType order, int page, const List<CommentInfoRes>& entries) {
        comments.m_CommentGetListCall = {this, [this](int count) { added = count; }};
        comments.HandleCommentGetListResFinished({.commentList = entries}, Asked(order, page));
    }
    static List<CommentInfoRes> Entries(int first, int count) {
        List<CommentInfoRes> entries;
        for (int id = first; id < first + count; ++id) entries.push_back(Entry(id));
        return entries;
    }
};

TEST_F(DataCenterCommentTest, AShortPageEndsBothListsWithOneClosingEntry) {
    struct Case {
        int entries;
        int added;
        bool closed;
    };
    // Ten entries are a full page. Nine and the closing entry also make 10 added, so the number
    // reported does not tell whether the list has ended.
    for (const Case& c : {Case{10, 10, false}, Case{9, 10, true}, Case{0, 1, true}}) {
        DataCenterComment fresh;
        // A new object also resets m_bIsReachHotCommentMaxPage, which ClearAll leaves as it is.
        comments = fresh;
        Page(ECommentOrderType::ByLikeAndReply, 1, Entries(1, c.entries));
        EXPECT_EQ(added, c.added) << c.entries;
        EXPECT_EQ(!comments.m_listHotBookComments.empty() && comments.m_listHotBookComments.back()->isLastTip, c.closed)
            << c.entries;
        // The page was asked for in the hot order. The other list gets a closing entry too, but
        // none of the page's comments.
        if (c.closed) {
            EXPECT_EQ(IdsOf(comments.m_listNewBookComments), List<int>{-1}) << "the other tab";
        }
        EXPECT_EQ(comments.m_bIsReachHotCommentMaxPage, c.closed) << c.entries;
    }
}

TEST_F(DataCenterCommentTest, AKnownEntryKeepsItsCountsAndAPageOfKnownOnesMovesTheClosingEntryLast) {
    Page(ECommentOrderType::ByLikeAndReply, 1, {Entry(1, 5), Entry(2)});
    // The first page was short, so a closing entry already stands after 2. It moves behind 3 and
    // counts as added again, which makes 2 with the new comment. The 99 likes are ignored because
    // comment 1 is known.
    Page(ECommentOrderType::ByLikeAndReply, 2, {Entry(1, 99), Entry(2), Entry(3)});
    EXPECT_EQ(added, 2) << "one new and the closing entry";
    EXPECT_EQ(IdsOf(comments.m_listHotBookComments), (List<int>{1, 2, 3, -1}));
    EXPECT_EQ(comments.GetCommentById(1)->m_iLikeCount, 5);
    // Entry sets no book, so this id was taken from the request.
    EXPECT_EQ(comments.GetCommentById(3)->m_iAscriptionId, Book);
    Page(ECommentOrderType::ByLikeAndReply, 3, {Entry(1), Entry(2)});
    EXPECT_EQ(added, 1);
    EXPECT_EQ(IdsOf(comments.m_listHotBookComments), (List<int>{1, 2, 3, -1}));
}

TEST_F(DataCenterCommentTest, TheHotCompleteFlagWaitsForAShortPage) {
    // The flag compares the loaded comments with ten for each page up to the one asked for: 10 is
    // not less than 10 here.
    Page(ECommentOrderType::ByLikeAndReply, 1, Entries(1, 10));
    EXPECT_FALSE(comments.m_bIsReachHotCommentMaxPage);
    Page(ECommentOrderType::ByLikeAndReply, 2, Entries(11, 3));
    EXPECT_TRUE(comments.m_bIsReachHotCommentMaxPage) << "13 is less than 20";
    comments.ClearAll();
    EXPECT_TRUE(comments.m_bIsReachHotCommentMaxPage) << "only a new data centre clears it";
}

TEST_F(DataCenterCommentTest, HotOrderIsScoreThenNewestWithTheClosingEntryLast) {
    // With likes and replies counting alike, 2 and 3 both score 3, and date 20 puts 3 before 2.
    // Entries 4 and 1 score 0, and date 60 goes before 50.
    Page(ECommentOrderType::ByLikeAndReply, 1,
         {Entry(1, 0, 0, 50), Entry(2, 2, 1, 10), Entry(3, 1, 2, 20), Entry(4, 0, 0, 60)});
    comments.HotBookCommentsSort();
    EXPECT_EQ(IdsOf(comments.m_listHotBookComments), (List<int>{3, 2, 4, 1, -1}));
}

TEST_F(DataCenterCommentTest, AWrittenTopCommentJoinsOnlyTheListsWhoseItsPlaceIsLoaded) {
    Page(ECommentOrderType::ByLikeAndReply, 1, {Entry(1, 3), Entry(2, 1)});
    const auto written = MakeShared<DataComment>();
    written->m_iId = 9;
    // The short page has closed both lists. These three lines turn that into a hot list with pages
    // still to come and a new list not loaded yet.
    comments.m_bIsReachHotCommentMaxPage = false;
    comments.m_listHotBookComments.RemoveIf([](const Comment& c) { return c->isLastTip; });
    comments.m_listNewBookComments.clear();
    comments.AddCommentToBookComments(written, false);
    EXPECT_TRUE(comments.m_listNewBookComments.empty()) << "its first page still comes from the service";
    EXPECT_EQ(IdsOf(comments.m_listHotBookComments), (List<int>{1, 2})) << "its place is on a page not loaded";
    // The second argument decides whether an empty new list takes the comment. With false above it
    // stayed empty, since a lone entry would pass for a loaded page.
    comments.AddCommentToBookComments(written, true);
    EXPECT_EQ(IdsOf(comments.m_listNewBookComments), List<int>{9});
    // Without likes the comment belongs after 2, which has one. That place is certain once the hot
    // list is complete, so now it joins there, even with false as the second argument.
    comments.m_bIsReachHotCommentMaxPage = true;
    comments.AddCommentToBookComments(written, false);
    EXPECT_EQ(IdsOf(comments.m_listHotBookComments), (List<int>{1, 2, 9}));
}

TEST_F(DataCenterCommentTest, AnAnswerToAReplyNamesTheAnsweredAuthorAndAReplyToOnesOwnCommentCountsAsNews) {
    User().m_iUserID = 77;
    User().m_sNickName = "Me";
    Page(ECommentOrderType::ByDate, 1, {{.id = 1, .userId = 77}});
    comments.m_CommentGetListCall = {this, [this](int count) { added = count; }};
    // Reply 5 has to be loaded first: the write request names it by id alone, and "Ava" is found
    // in the stored reply. Replies report through the same callback as the lists.
    comments.HandleCommentGetReplyListFinished({{.id = 5, .userId = 40, .nickName = "Ava"}},
                                               {.bookId = Book, .commentId = 1});
    EXPECT_EQ(added, 1);
    Comment written;
    comments.m_CommentWriteCall = {this, [&](Comment comment, int) { written = comment; }};
    const int before = User().m_iCommentPoint;
    comments.HandleCommentWriteFinished(
        {.commentId = 6},
        {.bookId = Book, .replyId = 1, .subReplyId = 5, .content = "hi", .extendParams = "{\"IsFinish\":1}"});
    ASSERT_TRUE(written);
    EXPECT_GT(written->m_iSubReplyId, 0);
    EXPECT_EQ(written->m_sReplyNickName, "Ava");
    // The name is that of the answered reply's author, but the user id is that of the author of
    // top comment 1, here the player. That is why the comment point rises.
    EXPECT_EQ(written->m_iReplyUserId, 77);
    ASSERT_TRUE(written->m_ExtentParam);
    EXPECT_EQ(written->m_ExtentParam->IsFinish, 1);
    EXPECT_EQ(User().m_iCommentPoint, before + 1);
    EXPECT_EQ(comments.GetCommentById(6), written);
    EXPECT_GT(comments.m_iLastWriteTime, 0);
}

TEST_F(DataCenterCommentTest, OnlyAJsonObjectSetsTheExtendParameters) {
    // Being valid JSON is not enough. "null" and the array are no objects, and the last text is
    // refused for the blank before its brace.
    for (const char* text : {"", "null", "[1]", " {\"IsFinish\":1}"}) {
        DataComment comment;
        comment.ParseInfoRes({.extendParams = text});
        EXPECT_FALSE(comment.m_ExtentParam) << text;
    }
}

TEST_F(DataCenterCommentTest, OwnListsTakeTheAuthorFromThePlayer) {
    User().m_iUserID = 77;
    User().m_sNickName = "Me";
    comments.m_CommentGetListCall = {this, [this](int count) { added = count; }};
    comments.HandleGetMineCommentListFinished({{.id = 3, .nickName = "old", .commentType = 1, .bookId = Book}},
                                              {.type = int(ECommentMineType::New)});
    // The same id again adds nothing, and one entry in the list shows that own lists get no
    // closing entry. The request holds no book here, so the book comes from the entry itself.
    comments.HandleGetMineCommentListFinished({{.id = 3, .commentType = 1, .bookId = Book}},
                                              {.type = int(ECommentMineType::New)});
    EXPECT_EQ(added, 0);
    ASSERT_EQ(comments.m_listMyNewComments.Count(), 1);
    EXPECT_EQ(comments.m_listMyNewComments[0]->m_sNickName, "Me");
    EXPECT_EQ(comments.m_listMyNewComments[0]->m_iAscriptionId, Book);
    EXPECT_EQ(comments.GetCommentById(3), comments.m_listMyNewComments[0]);
}

// A comment on both tabs stands in each list as an entry of its own; deleted from one tab, it leaves the other too.
TEST_F(DataCenterCommentTest, ADeletedCommentLeavesBothOwnLists) {
    comments.m_CommentGetListCall = {this, [this](int count) { added = count; }};
    for (const ECommentMineType type : {ECommentMineType::New, ECommentMineType::History})
        comments.HandleGetMineCommentListFinished(
            {{.id = 3, .commentType = 1, .bookId = Book}, {.id = 4, .commentType = 1, .bookId = Book}},
            {.type = int(type)});
    for (const bool fromNew : {true, false}) {
        // Each round removes from a copy, so the second one starts with both lists full again.
        DataCenterComment held = comments;
        // The other list's entry is a different object, so the two have to be matched by their id
        // 3, not by pointer.
        held.RemoveMyComment(fromNew ? held.m_listMyNewComments[0] : held.m_listMyHistoryComments[0]);
        EXPECT_EQ(IdsOf(held.m_listMyNewComments), List<int>{4}) << fromNew;
        EXPECT_EQ(IdsOf(held.m_listMyHistoryComments), List<int>{4}) << fromNew;
    }
}

/// The data centre's sends, against the local service.
class CommentVoteTest : public ServiceTest {
protected:
    // Each step waits for its reply before the next begins, so the tests start with the user's
    // data loaded.
    void SignIn() {
        HttpMsgReq::SendLoginReq("comment-guest", "comment-password");
        ASSERT_TRUE(RunUntil([] { return User().m_iUserID != 0; }));
        HttpMsgReq::SendUserInfoReq();
        ASSERT_TRUE(RunUntil([] { return LoginLogic::Get()->GetLoginNode() >= ELoginProcess::GetUserInfo; }));
        Control("expect sent 6 code=0");
        RunFrames(3);
    }
};

// A refused vote gives the comment back the vote that the service holds, and the caller hears of it.
TEST_F(CommentVoteTest, ARefusedVoteIsTakenBackAndReported) {
    SignIn();
    const int id = std::stoi(Control("comment official 1013 Welcome"));
    DataCenterComment& comments = *DataCenter::Get()->m_dataCenterComment;
    int heard = -1;
    comments.SendCommentGetListReq(ECommentModuleType::BookComment, Book, ECommentOrderType::ByDate, 1,
                                   {this, [&](int count) { heard = count; }});
    ASSERT_TRUE(RunUntil([&] { return heard >= 0; }));
    const Comment comment = comments.GetCommentById(id);
    ASSERT_TRUE(comment);
    for (const int code : {98, 103}) {
        Control(Format("fault 131 code {}", code));
        // Taken before SetVote, because the data centre restores this value on a refusal. Read
        // afterwards, it would hold the refused like.
        const DataComment::Vote before = comment->GetVote();
        comment->SetVote({.like = 1, .likeCount = 1});
        heard = -1;
        comments.SendCommentGiveLikeReq(comment, ECommentModuleType::BookComment, ECommentLikeType::Like,
                                        {this, [&](int result) { heard = result; }}, before);
        ASSERT_TRUE(RunUntil([&] { return heard >= 0; })) << code;
        // Both codes reach the caller as 1, and an accepted vote below as 0, so -1 is free to mean
        // that no answer has come.
        EXPECT_EQ(heard, 1);
        EXPECT_EQ(comment->m_iLike, 0);
        EXPECT_EQ(comment->m_iLikeCount, 0);
        TakeErrors();
    }
    heard = -1;
    comments.SendCommentGiveLikeReq(comment, ECommentModuleType::BookComment, ECommentLikeType::Like,
                                    {this, [&](int result) { heard = result; }}, comment->GetVote());
    ASSERT_TRUE(RunUntil([&] { return heard >= 0; }));
    EXPECT_EQ(heard, 0);
    Control(Format("expect sent 131 commentId={} code=0", id));
}

} // namespace
} // namespace Zandrel
