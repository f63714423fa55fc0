/*
 * Checks how tagged nodes are fitted to the screen, first one node at a time through
 * ScreenAdaptation::FixOne for different screen shapes, then a whole tree through UIAdaptive with
 * notches set. Nodes are built from small templates under the UI node, and the screen shape or
 * notch heights are set before fitting, which reads them.
 */
#include "game/ui/ScreenAdaptation.h"

#include "engine/gfx/Screen.h"
#include "engine/templates/Template.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

using Adaptation = WindowTest;

/// A node of 200 × 200 at scale 1 with the tag, fitted to a screen of that height.
struct Case {
    int height;
    const char* tag;
    Vec3 scale;
    Vec2 size;
};

// The factor is the screen's height over the design's 1920: 1440 gives 0.75, 2340 gives 1.21875.
// The FixScale tags stop at 1 on the tall screen, while the UnLimit ones go on to 1.21875.
// FixHeight follows both ways, 200 becoming 150 or 243.75, but FixWidth only shrinks. FixExpand
// grows on both, by 1 / 0.75 = 4/3 on the wide screen. An unknown tag changes nothing.
TEST_F(Adaptation, EachTagFitsItsNodeToAWideOrATallScreen) {
    // 1440 is wider than the design's shape (0.75 of its height), 2340 taller (1.21875).
    const Case cases[] = {
        {1440, "FixScale", Vec3::All(0.75f), {200, 200}},
        {1440, "FixScaleX", {0.75f, 1, 1}, {200, 200}},
        {1440, "FixScaleY", {1, 0.75f, 1}, {200, 200}},
        {1440, "FixHeight", Vec3::All(1), {200, 150}},
        {1440, "FixWidth", Vec3::All(1), {150, 200}},
        {1440, "FixScaleAndHeight", Vec3::All(0.75f), {200, 150}},
        {1440, "PadScale", Vec3::All(0.85f), {200, 200}},
        {1440, "PadScale2", Vec3::All(0.75f), {200, 200}},
        {1440, "UnLimitFixScale", Vec3::All(0.75f), {200, 200}},
        {1440, "UnLimitFixScaleY", {1, 0.75f, 1}, {200, 200}},
        {1440, "FixExpand", Vec3::All(4.f / 3), {200, 200}},
        {1440, "SomethingElse", Vec3::All(1), {200, 200}},
        {2340, "FixScale", Vec3::All(1), {200, 200}},
        {2340, "FixScaleX", Vec3::All(1), {200, 200}},
        {2340, "FixWidth", Vec3::All(1), {200, 200}},
        {2340, "FixHeight", Vec3::All(1), {200, 243.75f}},
        {2340, "PadScale", Vec3::All(1), {200, 200}},
        {2340, "PadScale2", Vec3::All(1), {200, 200}},
        {2340, "UnLimitFixScale", Vec3::All(1.21875f), {200, 200}},
        {2340, "UnLimitFixScaleY", {1, 1.21875f, 1}, {200, 200}},
        {2340, "FixExpand", Vec3::All(1.21875f), {200, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Concat(c.tag, " at ", c.height));
        Screen::SetShape(Screen::Width(), c.height);
        // A fresh node per case starts at scale 1 and 200 × 200, so one case's fitting does not
        // carry over into the next.
        const Ref<Node> node =
            Template("Tagged", Format("<Node tag='{}' size='200 200'/>", c.tag)).Instantiate(UI::Get()->GetNode());
        ScreenAdaptation::FixOne(*node);
        EXPECT_NEAR(node->LocalScale().x, c.scale.x, 1e-4f);
        EXPECT_NEAR(node->LocalScale().y, c.scale.y, 1e-4f);
        EXPECT_NEAR(node->Size().x, c.size.x, 1e-3f);
        EXPECT_NEAR(node->Size().y, c.size.y, 1e-3f);
        node->Destroy();
    }
}

TEST_F(Adaptation, BarsMoveOutOfTheNotchAtTheTopAndTheBottom) {
    // The first height is taken at the top, the second at the bottom. The badge, tagged for both,
    // moves by their sum: -100 - 80 + 40 = -140.
    UI::Get()->mNotchHeightArr = {80, 40};
    const Ref<Node> root = Template("Bars", R"(<Node anchor="fill">
        <Node name="badge" anchor="top" pos="0 -100" size="100" tag="FixTopAndBottom"/>
        <Node name="bar" anchor="top-bar" height="150" tag="FixTop"/>
        <Node name="sheet" anchor="fill" margin="200 0 0" tag="FixTop"/>
        <Node name="page" anchor="fill" tag="FixTopAndBottom"/>
      </Node>)")
                               .Instantiate(UI::Get()->GetNode());
    const Ref<Node> bar = root->FindDescendant("bar"), sheet = root->FindDescendant("sheet"),
                    page = root->FindDescendant("page");
    ScreenAdaptation::UIAdaptive(root);

    // A node hung from one height moves as a whole; a stretched one gives up only the covered edge.
    EXPECT_EQ(root->FindDescendant("badge")->AnchoredPosition().y, -100 - 80 + 40);
    EXPECT_EQ(bar->AnchoredPosition().y, -80);
    EXPECT_EQ(bar->Size().y, 150);
    // The margin already held the top edge at -200, and the notch adds to it, giving -280. The tag
    // names the top alone, so the bottom edge stays at 0.
    EXPECT_EQ(sheet->OffsetMax().y, -200 - 80);
    EXPECT_EQ(sheet->OffsetMin().y, 0);
    EXPECT_EQ(page->OffsetMax().y, -80);
    EXPECT_EQ(page->OffsetMin().y, 40);
}

} // namespace
} // namespace Zandrel
