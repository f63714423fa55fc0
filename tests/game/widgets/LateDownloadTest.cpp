/*
 * Checks that a prop icon drops a picture that arrives after the icon was asked for another one.
 */
#include "engine/canvas/images/Image.h"
#include "game/resources/ResLoader.h"
#include "game/resources/ResourcesTest.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {

using LateDownload = ResourcesTest;

TEST_F(LateDownload, IsIgnoredByAPropIconThatHasBeenAskedForSomethingElse) {
    Boot();
    const Ref<Node> node = Node::Create("icon");
    node->Add<Image>();
    const Ref<UIPropIcon> icon = node->Add<UIPropIcon>();
    int answers = 0;

    icon->RefreshShowFromLobby("lobby/banner/sale");
    icon->RefreshShowFromLobby("lobby/banner/none", 100, {this, [&] { ++answers; }});
    // Waits until the first picture really is there; the two frames after that give the icon its
    // chance to show it by mistake. Only the second request has a callback, which must answer once
    // although no picture comes.
    ASSERT_TRUE(RunUntil([] { return bool(ResLoader::LoadSprite("lobby/banner/sale")); }));
    RunFrames(2);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(icon->GetImage()->GetSprite());
}

} // namespace Zandrel
