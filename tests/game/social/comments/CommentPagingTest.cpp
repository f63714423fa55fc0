/*
 * Fills one comment list of UICommentBookWindow with 30 comments, drags it with hand-made pointer
 * events and counts the requests for a further page. The requests go to a callback that counts and
 * delivers nothing, so the list never grows and the control's behaviour while a page is overdue
 * can be seen.
 */
#include "engine/canvas/scroll/RecyclingList.h"
#include "game/social/comments/UICommentBookWindow.h"
#include "game/social/comments/UICommentScrollerControl.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

/// How the comment lists ask for their next page.
class CommentPagingTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        const Ref<UICommentBookWindow> window = Show<UICommentBookWindow>();
        m_control = window->GetNode()->FindDescendant("controlHot")->Get<UICommentScrollerControl>();
        ASSERT_TRUE(m_control);
        m_control->InitScrollerCtrl({}, Action<>(Owner::None(), [this] { ++m_pages; }), {}, {}, {}, 0);
        List<Shared<DataComment>> comments;
        for (int id = 1; id <= 30; ++id) {
            const auto comment = MakeShared<DataComment>();
            comment->m_iId = id;
            comment->m_iUserId = 40 + id;
            comment->m_sNickName = "Reader";
            comment->m_sContent = "The ferryman knows more than he says.";
            comments.push_back(comment);
        }
        m_control->ReLoadData(comments);
        Settle();
        m_list = m_control->GetNode()->GetInChildren<RecyclingList>(true);
        ASSERT_TRUE(m_list);
    }

    /// A flick whose moves and release all arrive within one frame, pulling the list by `distance` upward.
    void Flick(float distance) {
        PointerEvent finger;
        finger.clickCount = 1;
        finger.position = {540, 600};
        m_list->OnBeginDrag(finger);
        // No frame runs between these moves and the release, so the end of the drag has to work
        // from positions that no frame has processed yet.
        for (int step = 0; step < 4; ++step) {
            finger.position.y += distance / 4;
            m_list->OnDrag(finger);
        }
        m_list->OnEndDrag(finger);
    }

    Ref<UICommentScrollerControl> m_control;
    Ref<RecyclingList> m_list;
    int m_pages = 0;
};

TEST_F(CommentPagingTest, AFlickToTheEndAsksForTheNextPageAndAgainUntilItComes) {
    Flick(300);
    Settle();
    EXPECT_EQ(m_pages, 0) << "a short drag stays inside the list";

    Flick(40000);
    // Read before Settle: the request goes out within the drag itself, without waiting for the
    // list to come to rest.
    EXPECT_EQ(m_pages, 1);
    EXPECT_TRUE(m_control->IsLoadingNew());
    Settle();
    // No page came: the next drag that ends asks again.
    Flick(200);
    // At the top a drag of 300 asked for nothing. With the list resting at its end, 200 is enough.
    EXPECT_EQ(m_pages, 2);
    Settle();
}

} // namespace
} // namespace Zandrel
