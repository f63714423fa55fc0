#include "engine/assets/Bundle.h"
#include "engine/gfx/Texture.h"
#include "support/PixelMatchers.h"

namespace Engine {
namespace {

constexpr Color Red{1, 0, 0, 1}, Blue{0, 0, 1, 1};

std::string CoverBundle(Color color) {
    const std::string png = Bitmap(5, 7, color).EncodePng();
    return Bundle::Encode({{EAssetKind::Picture, "cover", png}, {EAssetKind::Text, "blurb", "A night at the quay"}});
}

TEST(Bundle, ReadAgainGivesThePictureStillShownAndDecodesANewerFileAnew) {
    const Shared<Bundle> first = Bundle::FromMemory("covers", CoverBundle(Red));
    Shared<Texture> shown = first->Load<Texture>("cover");
    shown->DeviceName();
    // A change of scene unloads every bundle; the screen still shows the cover.
    first->Unload(false);
    Assets::ReleaseUnused();

    const Shared<Bundle> again = Bundle::FromMemory("covers", CoverBundle(Red));
    EXPECT_EQ(again->Load<Texture>("cover"), shown);
    // What a screen may change, such as a text, comes as it was stored.
    const Shared<TextAsset> heldText = Bundle::FromMemory("covers", CoverBundle(Red))->Load<TextAsset>("blurb");
    EXPECT_NE(again->Load<TextAsset>("blurb"), heldText);
    const Shared<Texture> newer = Bundle::FromMemory("covers", CoverBundle(Blue))->Load<Texture>("cover");
    EXPECT_NE(newer, shown);
    EXPECT_THAT(newer->ReadPixels().GetPixel(2, 3), LooksLike(Blue));

    // Once nobody holds it, it goes, and the next reading decodes the same pixels.
    const std::weak_ptr<Texture> gone = shown.Pointer();
    again->Unload(true);
    shown = nullptr;
    Assets::ReleaseUnused();
    EXPECT_TRUE(gone.expired());
    const Shared<Texture> back = Bundle::FromMemory("covers", CoverBundle(Red))->Load<Texture>("cover");
    EXPECT_THAT(back->ReadPixels().GetPixel(2, 3), LooksLike(Red));
}

} // namespace
} // namespace Engine
