#include "engine/canvas/scroll/RecyclingList.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Texts.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/social/comments/UICommentBookWindow.h"
#include "game/social/comments/UICommentItem.h"
#include "game/social/comments/UICommentScrollerControl.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

/// What a row of the book comments shows of its comment.
class UICommentItemBookTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        const Ref<UICommentBookWindow> window = Show<UICommentBookWindow>();
        m_row = window->GetNode()->FindDescendant("m_mainLayerItem")->Get<UICommentItemBook>();
        ASSERT_TRUE(m_row);
    }
    DataComment& Comment() {
        m_data = {.m_commentInfo = MakeShared<DataComment>()};
        DataComment& comment = *m_data.m_commentInfo;
        comment.m_iId = 7;
        comment.m_iUserId = 41;
        comment.m_sNickName = "Bram Ellery";
        comment.m_sContent = "The ferryman knows.";
        comment.m_iCreateDate = 1704456000; // noon of 5 January 2024, universal time
        return comment;
    }
    void Fill() { m_row->SetData(m_data, {}, {}, true); }
    Ref<Label> LabelOf(std::string_view id) const { return m_row->GetNode()->FindDescendant(id)->Get<Label>(); }

    Ref<UICommentItemBook> m_row;
    CommentScrollerData m_data;
};

TEST_F(UICommentItemBookTest, CountsAreShortAndTheDateReadsAsWords) {
    DataComment& comment = Comment();
    comment.m_iLikeCount = 1500;
    comment.m_iDislikeCount = 2300000;
    comment.m_iReplyCount = 999;
    Fill();
    EXPECT_EQ(LabelOf("likeCount")->VisibleText(), "1.5K");
    EXPECT_EQ(LabelOf("dislikeCount")->VisibleText(), "2.3M");
    EXPECT_EQ(LabelOf("replyCount")->VisibleText(), "999");
    EXPECT_THAT(LabelOf("labDate")->VisibleText(), testing::StartsWith("Jan 0"));
    EXPECT_THAT(LabelOf("labDate")->VisibleText(), testing::HasSubstr(" 2024 at "));
}

// The answered author stands in front of the text, coloured, and what players typed is never taken as markup.
TEST_F(UICommentItemBookTest, AnAnswerToAReplyNamesTheAnsweredAuthorBeforeItsText) {
    DataComment& comment = Comment();
    comment.m_iReplyId = 2;
    comment.m_iSubReplyId = 9;
    comment.m_sReplyNickName = "Elin <b>Marsh</b>";
    Fill();
    EXPECT_EQ(LabelOf("labContent")->VisibleText(), "@Elin <b>Marsh</b>: The ferryman knows.");
    EXPECT_THAT(LabelOf("labContent")->Text(), testing::StartsWith("<color=#7F6FF7>@Elin"));
    EXPECT_EQ(LabelOf("labNickName")->VisibleText(), "Bram Ellery");

    // A plain reply reuses the row: no name in front any more.
    DataComment& plain = Comment();
    plain.m_iReplyId = 2;
    Fill();
    EXPECT_EQ(LabelOf("labContent")->VisibleText(), "The ferryman knows.");
}

// The service names such a comment with its own text and may still send what was written.
TEST_F(UICommentItemBookTest, ACommentUnderTheHiddenNameTakesNoRoom) {
    Comment();
    Fill();
    EXPECT_GT(m_row->MeasuredHeight(), 0.f);
    Comment().m_sNickName = Text("^text_cant_show_comment");
    Fill();
    EXPECT_EQ(m_row->MeasuredHeight(), 0.f);
    EXPECT_FALSE(m_row->GetNode()->FindDescendant("groupComment")->IsActiveSelf());
}

// Switching tabs draws the other list's rows again, which must not leave their votes waiting for the taps to rest.
TEST_F(UICommentItemBookTest, ARowDrawnAgainSendsItsVoteAtOnce) {
    const Ref<UICommentScrollerControl> control = UI::Get()
                                                      ->FindWindow<UICommentBookWindow>()
                                                      ->GetNode()
                                                      ->FindDescendant("controlHot")
                                                      ->Get<UICommentScrollerControl>();
    DataComment& comment = Comment();
    const Shared<DataComment> shared = m_data.m_commentInfo;
    control->ReLoadData({shared});
    Settle();
    const Ref<RecyclingList> list = control->GetNode()->GetInChildren<RecyclingList>(true);
    ASSERT_TRUE(list && list->ItemAt(0));
    list->ItemAt(0)->Get<UICommentItemBook>()->onClickLikeBtn();
    EXPECT_EQ(comment.m_iLike, 1);
    EXPECT_TRUE(comment.m_voteSend.IsPending());
    control->RefreshRows();
    EXPECT_FALSE(comment.m_voteSend.IsPending());
    EXPECT_FALSE(comment.m_voteBeforeSeries);
    EXPECT_EQ(comment.m_iLike, 1);
    TakeErrors();
}

} // namespace
} // namespace Zandrel
