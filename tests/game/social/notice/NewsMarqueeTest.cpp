#include "game/social/notice/UIScrollNewsWindow.h"
#include "game/support/WindowTest.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

class NewsMarqueeTest : public WindowTest {
protected:
    Ref<UIScrollNewsWindow> ShowNews(const std::string& content) {
        const Ref<UIScrollNewsWindow> window = UI::Get()->GetWindow<UIScrollNewsWindow>();
        window->ShowWindow({.content = content});
        return window;
    }
};

TEST_F(NewsMarqueeTest, ANewsRunsUntilItHasLeftTheMaskAndTwoQuickFoldsFoldOnce) {
    const Ref<UIScrollNewsWindow> window = ShowNews("The harbour clock strikes thirteen");
    RunSeconds(0.5f);
    EXPECT_TRUE(window->IsUnfolded()) << "the first news unfolds the panel";
    window->OnClickFold();
    window->OnClickFold();
    RunSeconds(0.5f);
    EXPECT_FALSE(window->IsUnfolded());

    // It crosses the mask and its own width at 80 units a second.
    const float width = window->GetWidth();
    ASSERT_GT(width, 0);
    RunSeconds(width / UIScrollNewsItem::m_speed - 1);
    EXPECT_TRUE(window->IsScrolling());
    RunSeconds(width / UIScrollNewsItem::m_speed);
    EXPECT_FALSE(window->IsScrolling());
}

} // namespace
} // namespace Zandrel
