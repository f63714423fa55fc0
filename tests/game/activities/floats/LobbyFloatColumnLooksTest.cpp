#include "game/activities/floats/UILobbyNewFloatPanel.h"
#include "game/widgets/WidgetTest.h"

namespace Zandrel {
namespace {

using LobbyFloatColumnLooks = WidgetTest;

/// How far a badge reaches past its icon's upper right corner, in the screen's units: the kit's badge hangs 0.3 of
/// its size over the corner, and a count's badge is up to about 70 wide.
constexpr float BadgeReach = 24;

Rect Grown(Rect rect, float by) {
    return {rect.min - Vec2{by, by}, rect.max + Vec2{by, by}};
}

// The column's own red point and an icon's dot or badge can both be lit: the two must not sit on each other, above
// all on the first icon, which is drawn larger.
TEST_F(LobbyFloatColumnLooks, TheColumnsRedPointStaysClearOfEveryShownIcon) {
    const auto panel = Make<UILobbyNewFloatPanel>("<UILobbyNewFloatPanel anchor='right' pos='-10 350'/>");
    ASSERT_TRUE(panel);
    const Ref<Node> root = panel->GetNode()->FindDescendant("rootRedPoint");
    ASSERT_TRUE(root);
    root->SetActive(true);
    RunFrames(2);
    ASSERT_TRUE(root->IsActive());
    ASSERT_GT(panel->GetShowIconCount(), 0);
    const Rect dot = root->WorldRect();
    for (const Ref<Node>& icon : panel->GetNode()->FindDescendant("content")->Children()) {
        if (!icon->IsActive()) continue;
        const Rect shown = icon->WorldRect();
        const float perUnit = shown.Width() / (icon->Size().x * icon->LocalScale().x);
        EXPECT_TRUE(Grown(shown, BadgeReach * perUnit).Intersection(dot).IsEmpty()) << icon->Name();
    }
}

} // namespace
} // namespace Zandrel
