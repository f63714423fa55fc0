#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture.h"
#include "game/support/GameTest.h"
#include "game/wardrobe/camera/WardrobeCamera.h"

namespace Zandrel {
namespace {

class WardrobeCameraTest : public GameTest {};

// Once the wardrobe has loaded, the character camera is set to keep depth only. What it painted before, another
// outfit, the other sex or the avatar before the slide to the preview, must not stay in the role texture.
TEST_F(WardrobeCameraTest, TheRoleTextureKeepsNothingOfAnEarlierPicture) {
    const Ref<WardrobeCamera> camera = WardrobeCamera::Create(Node::Create("Rig"));
    const Shared<RenderTexture> role = camera->GetRoleTexture();
    const Ref<Node> piece = Node::Create("Piece", camera->CharacterParent());
    piece->SetLayer(camera->CharacterParent()->Layer());
    piece->Add<SpriteRenderer>()->SetSprite(
        Sprite::FromTexture(Texture::FromBitmap(Bitmap(100, 100, Color(1, 0, 0, 1)))));
    piece->SetPosition({0, 0, 0});
    const auto middle = [&] {
        Display::Draw();
        const Bitmap picture = role->ReadPixels();
        return picture.GetPixel(picture.Width() / 2, picture.Height() / 2);
    };
    ASSERT_GT(middle().a, 0.9f);

    for (const int flags : {WardrobeCamera::ClearDepth, WardrobeCamera::ClearNothing, WardrobeCamera::ClearColor}) {
        camera->ChangeCameraClearFlags(flags);
        piece->SetPosition({0, 0, 0});
        ASSERT_GT(middle().a, 0.9f) << flags;
        piece->SetPosition({3, 3, 0});
        EXPECT_EQ(middle().a, 0) << "mode " << flags << " left the piece where it was";
    }
}

} // namespace
} // namespace Zandrel
