#include "engine/canvas/images/Image.h"
#include "game/resources/ResLoader.h"
#include "game/resources/ResourcesTest.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {

using LateDownload = ResourcesTest;

TEST_F(LateDownload, DoesNotReplaceWhatAPropIconWasGivenSince) {
    Boot();
    const Ref<Node> node = Node::Create("icon");
    const Ref<Image> image = node->Add<Image>();
    const Ref<UIPropIcon> icon = node->Add<UIPropIcon>();

    icon->RefreshShowFromLobby("lobby/banner/sale");
    icon->RefreshGeneralGift("star");
    const Shared<Sprite> star = image->GetSprite();
    ASSERT_TRUE(star);
    ASSERT_TRUE(RunUntil([] { return bool(ResLoader::LoadSprite("lobby/banner/sale")); }));
    RunFrames(2);
    EXPECT_EQ(image->GetSprite(), star);
}

} // namespace Zandrel
