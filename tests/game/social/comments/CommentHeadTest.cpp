#include "engine/canvas/images/RawImage.h"
#include "engine/gfx/Texture.h"
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/profile/HeadFrameLogic.h"
#include "game/social/CommentHeadLogic.h"
#include "game/social/comments/UICommentBookWindow.h"
#include "game/social/comments/UICommentItem.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

/// Comment rows take their authors' heads from the commenters' table, which is the profile's table of heads.
class CommentHeadTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        const Ref<UICommentBookWindow> window = Show<UICommentBookWindow>();
        m_row = window->GetNode()->FindDescendant("m_mainLayerItem")->Get<UICommentItemBook>();
        ASSERT_TRUE(m_row);
    }
    void ShowComment(int userId, std::string faceImg = "") {
        m_data = {.m_commentInfo = MakeShared<DataComment>()};
        DataComment& comment = *m_data.m_commentInfo;
        comment.m_iId = userId;
        comment.m_iUserId = userId;
        comment.m_sNickName = "Reader";
        comment.m_sContent = "A line.";
        comment.m_sFaceImg = std::move(faceImg);
        m_row->SetData(m_data, {}, {}, false);
    }
    Ref<RawImage> Head() const { return m_row->GetNode()->FindDescendant("rawHead")->Get<RawImage>(); }
    static CommentHeadLogic& Heads() { return *LogicMgr::Get()->m_CommentHeadLogic; }

    Ref<UICommentItemBook> m_row;
    CommentScrollerData m_data;
};

TEST_F(CommentHeadTest, ARowDrawsTheHeadThatAnyPanelHasLoadedAndAReusedRowDropsTheFormerAuthors) {
    User().m_iUserID = 5;
    const auto ava = MakeShared<Texture>(4, 4);
    // A head the profile's panels loaded for a card or a board is there for the comments too, and the other way.
    LogicMgr::Get()->m_headFrameLogic->dicUserHead.Set(11, ava);
    EXPECT_EQ(Heads().GetHeadTex(11), ava);
    const auto bram = MakeShared<Texture>(4, 4);
    Heads().SetHeadUrl(12, bram);
    EXPECT_EQ(*LogicMgr::Get()->m_headFrameLogic->dicUserHead.Find(12), bram);
    EXPECT_FALSE(Heads().GetHeadTex(13));

    ShowComment(11);
    EXPECT_TRUE(Head()->GetNode()->IsActiveSelf());
    EXPECT_EQ(Head()->GetTexture(), ava);
    ShowComment(12, "https://heads.example/12.png");
    EXPECT_EQ(Head()->GetTexture(), bram);
    // Reused for an author whose head is not loaded yet, the row shows none rather than the former author's.
    ShowComment(13);
    EXPECT_FALSE(Head()->GetNode()->IsActiveSelf());

    // A newer head of the same author takes the place of the old one.
    const auto newer = MakeShared<Texture>(4, 4);
    Heads().SetHeadUrl(11, newer);
    ShowComment(11);
    EXPECT_EQ(Head()->GetTexture(), newer);
    TakeErrors();
}

} // namespace
} // namespace Zandrel
