/*
 * Calls UICommentItem::DeleteReqFinish directly with a result code, a comment and a callback, then
 * reads the books' comment counts and the ids the callback was given. The fixture puts two
 * editions into the book data's table, each starting at 10 comments. Result 99 stands for a
 * refusal and 0 for success.
 */
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/social/comments/UICommentItem.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

/// Two editions of one story, each counting its comments.
class CommentDeleteTest : public GameTest {
protected:
    Shared<DataOfficialBook> english, french;

    void SetUp() override {
        GameTest::SetUp();
        english = Edition(1013, 10);
        french = Edition(2013, 10);
        // The comment carries 1013 alone, so in this set-up the French edition is tied to it by
        // nothing but this list of ids.
        english->m_listOLBookIds = {1013, 2013};
    }
    static Shared<DataOfficialBook> Edition(int id, int comments) {
        auto book = MakeShared<DataOfficialBook>();
        book->m_iId = id;
        book->m_iCommentCount = comments;
        BookData().m_dicOfficialBookList.Set(id, book);
        return book;
    }
    static Shared<DataComment> Comment(ECommentModuleType module, int replies) {
        auto comment = MakeShared<DataComment>();
        comment->m_iId = 7;
        comment->m_iAscriptionId = 1013;
        comment->m_iReplyCount = replies;
        comment->m_moduleType = module;
        return comment;
    }
};

TEST_F(CommentDeleteTest, AnAcceptedDeleteTakesTheCommentAndItsRepliesOffEveryEditionsCount) {
    List<int> told;
    const Action<Shared<DataComment>> deleted = {this, [&](Shared<DataComment> c) { told.push_back(c->m_iId); }};
    UICommentItem::DeleteReqFinish(99, Comment(ECommentModuleType::BookComment, 3), deleted);
    EXPECT_EQ(english->m_iCommentCount, 10) << "a refused delete changes nothing";
    EXPECT_TRUE(told.empty());

    // The comment goes with its three replies: 10 - (1 + 3) = 6 in both editions.
    UICommentItem::DeleteReqFinish(0, Comment(ECommentModuleType::BookComment, 3), deleted);
    EXPECT_EQ(english->m_iCommentCount, 6);
    EXPECT_EQ(french->m_iCommentCount, 6);
    // Two counts changed, yet the callback ran once, since it reports the comment and not the
    // editions.
    EXPECT_EQ(told, List<int>{7});

    // The callback still runs for a news comment, so the caller can take the row away although no
    // count moves.
    UICommentItem::DeleteReqFinish(0, Comment(ECommentModuleType::NewsComment, 3), deleted);
    EXPECT_EQ(english->m_iCommentCount, 6) << "news comments count toward no book";
    EXPECT_EQ(told.Count(), 2);
}

} // namespace
} // namespace Zandrel
