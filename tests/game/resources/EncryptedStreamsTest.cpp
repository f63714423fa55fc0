#include "game/resources/streams/EncryptedStreams.h"

#include "engine/assets/Bundle.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Texture.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "game/kernel/DataGameParam.h"

namespace Zandrel {
namespace {

constexpr Color Red{1, 0, 0, 1}, Blue{0, 0, 1, 1};

// A large picture and an atlas's page of a bundle encrypted as a whole leave the device by decrypting only their own
// bytes again, which begin in the middle of a block of the cipher, and show the same when they come back; once the
// file is replaced, neither can be read the same, and both stay with what they show.
TEST(WardrobeStream, LargePicturesLeaveTheDeviceByTheirPartOfTheFileAndStayOnceTheFileChanged) {
    WardrobeStream stream;
    const std::string path = stream.Path("hall");
    const auto write = [&](Color ground, Color gem) {
        const std::string bundle =
            Bundle::Encode({{EAssetKind::Text, "note", "an odd length"},
                            {EAssetKind::Picture, "ground", Bitmap(512, 512, ground).EncodePng()},
                            {EAssetKind::Atlas, "hall", Atlas::Encode({{"gem", Bitmap(600, 600, gem), {}, {}}})}});
        Files::Write(
            path, Crypto::AesCbcEncrypt(bundle, DataGameParam::WARDROBE_AES_KEY(), DataGameParam::WARDROBE_AES_IV()));
    };
    write(Red, Blue);
    const Shared<Texture> ground = stream.GetTexture("hall/ground");
    const Shared<Atlas> atlas = stream.GetSpriteAtlas("hall");
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(atlas, nullptr);
    const struct {
        Shared<Texture> texture;
        Color color;
    } pictures[] = {{ground, Red}, {atlas->GetSprite("gem")->texture, Blue}};

    for (const auto& [texture, color] : pictures) texture->DeviceName();
    ASSERT_EQ(Texture::ReleaseUnshown({}, -1), 2);
    for (const auto& [texture, color] : pictures) {
        EXPECT_FALSE(texture->IsUploaded());
        EXPECT_EQ(texture->ReadPixels().GetPixel(5, 5), color);
        texture->DeviceName();
    }

    write(Blue, Red);
    EXPECT_EQ(Texture::ReleaseUnshown({}, -1), 0);
    for (const auto& [texture, color] : pictures) {
        EXPECT_TRUE(texture->IsUploaded());
        EXPECT_EQ(texture->ReadPixels().GetPixel(5, 5), color);
    }
}

} // namespace
} // namespace Zandrel
