#include "game/resources/streams/DiskStream.h"

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Texture.h"
#include "engine/io/Files.h"

namespace Zandrel {
namespace {

// A large loose picture lets its file's bytes go while on the device, reads them again to leave it, and shows the
// same when it comes back; once its file is replaced it cannot be read the same, and stays with what it shows.
TEST(DiskStream, ALargePictureLeavesTheDeviceByItsFileAndStaysOnceTheFileChanged) {
    const DiskStream stream;
    const std::string path = stream.GetFilePath("unshown_ground", ".png");
    const auto paint = [](Color color) { return Bitmap(512, 512, color).EncodePng(); };
    Files::Write(path, paint(Color{1, 0, 0, 1}));
    const Shared<Texture> ground = stream.LoadTexture("unshown_ground");
    ASSERT_NE(ground, nullptr);
    ground->DeviceName();
    ASSERT_GE(Texture::ReleaseUnshown({}, -1), 1);
    EXPECT_FALSE(ground->IsUploaded());
    EXPECT_EQ(ground->ReadPixels().GetPixel(3, 3), (Color{1, 0, 0, 1}));

    ground->DeviceName();
    Files::Write(path, paint(Color{0, 0, 1, 1}));
    Texture::ReleaseUnshown({}, -1);
    EXPECT_TRUE(ground->IsUploaded());
    EXPECT_EQ(ground->ReadPixels().GetPixel(3, 3), (Color{1, 0, 0, 1}));
}

} // namespace
} // namespace Zandrel
