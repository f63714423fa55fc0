#include "engine/canvas/text/Label.h"
#include "game/social/notice/UIScrollNewsWindow.h"
#include "game/support/WindowTest.h"
#include "game/ui/UI.h"
#include "game/widgets/props/UIPropIcon.h"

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

// Only the keys 100 to 200 with a reward and a place in the text get an icon; the place is left as room for it, and
// the other places stay as they are.
TEST_F(NewsMarqueeTest, AnIconStandsAtEachRewardPlaceOfTheNewsAndOnlyThere) {
    const Ref<UIScrollNewsWindow> window = UI::Get()->GetWindow<UIScrollNewsWindow>();
    window->ShowWindow({.content = "Ava won {150} and {120} on the wheel {7}",
                        .extraInfo = {{"150", "2,10"}, {"7", "1,5"}, {"120", "1,3"}, {"180", "1,4"}, {"130", ""}}});
    RunSeconds(0.2f);
    const auto label = [&] {
        for (const Ref<Label>& shown : window->GetNode()->GetAllInChildren<Label>())
            if (shown->Text().starts_with("Ava")) return shown->Text();
        return std::string();
    }();
    const std::string room = UIScrollNewsItem::IconRoom;
    EXPECT_EQ(label, "Ava won " + room + " and " + room + " on the wheel {7}");
    EXPECT_EQ(window->GetNode()->GetAllInChildren<UIPropIcon>().Count(), 2)
        << "keys 150 and 120; 7 is no reward place, 180 has no place and 130 no reward";
}

} // namespace
} // namespace Zandrel
