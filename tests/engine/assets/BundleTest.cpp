/*
 * Builds bundles in memory or in a temporary folder, loads assets from them and checks which
 * decoded objects and stored bytes stay alive. The early tests compare shared pointers, so
 * equality there means the very same object, while pixel checks show that a decoded picture has
 * the right content. The later tests put textures on the device with DeviceName, push them off
 * with Texture::ReleaseUnshown, and read pixels to see whether they come back from the encoded
 * bytes. ReleaseUnshown works on textures at large, which is why some counts are checked as a
 * minimum.
 */
#include "engine/assets/Bundle.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/Texture.h"
#include "engine/io/Files.h"
#include "support/PixelMatchers.h"
#include "support/TempFolder.h"

namespace Engine {
namespace {

constexpr Color Red{1, 0, 0, 1}, Blue{0, 0, 1, 1}, Green{0, 1, 0, 1};

// Only the picture depends on the colour; the blurb and both names are the same in each bundle.
// Two calls with one colour therefore stand for the same file read twice, and two colours for a
// file that was replaced under its old name.
std::string CoverBundle(Color color) {
    const std::string png = Bitmap(5, 7, color).EncodePng();
    return Bundle::Encode({{EAssetKind::Picture, "cover", png}, {EAssetKind::Text, "blurb", "A night at the quay"}});
}

TEST(Bundle, ReadAgainGivesThePictureStillShownAndDecodesANewerFileAnew) {
    const Shared<Bundle> first = Bundle::FromMemory("covers", CoverBundle(Red));
    Shared<Texture> shown = first->Load<Texture>("cover");
    // Called for its effect: asking for the device name puts the texture on the device, as a shown
    // cover would be.
    shown->DeviceName();
    // A change of scene unloads every bundle; the screen still shows the cover.
    first->Unload(false);
    // The test's own pointer still holds the cover, so this must not free it. Otherwise the next
    // load would have nothing to find.
    Assets::ReleaseUnused();

    const Shared<Bundle> again = Bundle::FromMemory("covers", CoverBundle(Red));
    // This compares pointers, not pixels: the second reading has to hand out the object that is
    // already on the device.
    EXPECT_EQ(again->Load<Texture>("cover"), shown);
    // What a screen may change, such as a text, comes as it was stored.
    const Shared<TextAsset> heldText = Bundle::FromMemory("covers", CoverBundle(Red))->Load<TextAsset>("blurb");
    // The first text is still held here, so its address cannot have been reused and unequal
    // pointers prove two separate objects.
    EXPECT_NE(again->Load<TextAsset>("blurb"), heldText);
    // Bundle name and asset name match the red cover exactly and only the pixels differ, so a
    // match by name alone would wrongly return the old picture.
    const Shared<Texture> newer = Bundle::FromMemory("covers", CoverBundle(Blue))->Load<Texture>("cover");
    EXPECT_NE(newer, shown);
    // Pixel (2, 3) is the middle of the 5 by 7 picture.
    EXPECT_THAT(newer->ReadPixels().GetPixel(2, 3), LooksLike(Blue));

    // Once nobody holds it, it goes, and the next reading decodes the same pixels.
    const std::weak_ptr<Texture> gone = shown.Pointer();
    again->Unload(true);
    // The last strong pointer in the test has to go before ReleaseUnused, as the weak one above
    // does not keep the texture alive.
    shown = nullptr;
    Assets::ReleaseUnused();
    EXPECT_TRUE(gone.expired());
    const Shared<Texture> back = Bundle::FromMemory("covers", CoverBundle(Red))->Load<Texture>("cover");
    // The old object is gone, so only the colour can be compared here, not the pointer.
    EXPECT_THAT(back->ReadPixels().GetPixel(2, 3), LooksLike(Red));
}

TEST(Bundle, LetsItsBytesGoOnceEveryAssetIsDecodedAndServesTheSameAssetsAfter) {
    // Large enough to leave the device while unseen, so that it must come back from bytes of its own.
    const Bitmap picture(512, 512, Red);
    // The third entry starts with the first bytes of a PNG but has no valid content after them, so
    // it is found by name and then fails to decode.
    const Shared<Bundle> bundle =
        Bundle::FromMemory("covers", Bundle::Encode({{EAssetKind::Picture, "cover", picture.EncodePng()},
                                                     {EAssetKind::Text, "blurb", "A night at the quay"},
                                                     {EAssetKind::Picture, "damaged", "\x89PNG not really"}}));
    // Sums the encoded bytes the bundle still holds, so zero would mean that each item has let its
    // bytes go.
    const auto bytesLeft = [&] {
        std::size_t left = 0;
        for (const Bundle::Item& item : bundle->Items()) left += item.bytes.size();
        return left;
    };
    const Shared<Texture> cover = bundle->Load<Texture>("cover");
    const Shared<TextAsset> blurb = bundle->Load<TextAsset>("blurb");
    EXPECT_EQ(bundle->Load<Texture>("damaged"), nullptr);
    EXPECT_GT(bytesLeft(), 0u) << "an asset that did not decode may be asked for again";

    // The same contents without the damaged entry, so that nothing is left undecoded and the bytes
    // can go.
    const Shared<Bundle> whole =
        Bundle::FromMemory("whole", Bundle::Encode({{EAssetKind::Picture, "cover", picture.EncodePng()},
                                                    {EAssetKind::Text, "blurb", "A night at the quay"}}));
    const Shared<Texture> wholeCover = whole->Load<Texture>("cover");
    // Items keep the order given to Encode, so index 1 is the blurb. Loading the cover alone must
    // not have dropped the blurb's bytes.
    ASSERT_NE(whole->Items()[1].bytes.size(), 0u) << "the blurb is not decoded yet";
    const Shared<TextAsset> wholeBlurb = whole->Load<TextAsset>("blurb");
    for (const Bundle::Item& item : whole->Items()) {
        EXPECT_TRUE(item.bytes.empty()) << item.name;
    }
    // The items are empty by now, so these loads can succeed only by handing out the assets
    // decoded before.
    EXPECT_EQ(whole->Load<Texture>("cover"), wholeCover);
    EXPECT_EQ(whole->Load<TextAsset>("blurb"), wholeBlurb);
    EXPECT_EQ(wholeBlurb->text, "A night at the quay");
    EXPECT_TRUE(whole->Contains(EAssetKind::Picture, "cover"));

    // The picture keeps its own file: it leaves the device and comes back the same.
    wholeCover->DeviceName();
    ASSERT_GE(Texture::ReleaseUnshown({}, -1), 1);
    EXPECT_FALSE(wholeCover->IsUploaded());
    // The texture is off the device and the bundle's bytes are gone, so these pixels must come
    // from the encoded file the texture kept. The two corners checked, (0, 0) and (511, 511), are
    // the ends of the 512 by 512 picture.
    const Bitmap back = wholeCover->ReadPixels();
    EXPECT_EQ(back.Width(), picture.Width());
    EXPECT_THAT(back.GetPixel(0, 0), LooksLike(Red));
    EXPECT_THAT(back.GetPixel(511, 511), LooksLike(Red));
}

// A large picture, and a large page of an atlas, each read from a bundle's file.
TEST(Bundle, ReadsALargePictureAgainFromItsFileToLeaveTheDeviceAndKeepsOneWhoseFileChanged) {
    const TempFolder folder;
    const std::string path = folder / "hall.bundle";
    // Takes both colours as arguments so that a later call with them swapped changes the picture
    // and the atlas page together, under the same names.
    const auto hall = [](Color picture, Color sprite) {
        return Bundle::Encode(
            {{EAssetKind::Picture, "ground", Bitmap(512, 512, picture).EncodePng()},
             {EAssetKind::Atlas, "hall", Atlas::Encode({{"gem", Bitmap(600, 600, sprite), {}, {}}})}});
    };
    Files::Write(path, hall(Red, Blue));
    const Shared<Bundle> bundle = Bundle::FromFile(path);
    ASSERT_NE(bundle, nullptr);
    const Shared<Texture> ground = bundle->Load<Texture>("ground");
    const Shared<Atlas> atlas = bundle->Load<Atlas>("hall");
    ASSERT_NE(atlas, nullptr);
    const Shared<Texture> page = atlas->GetSprite("gem")->texture;
    // The entries refer to the shared pointers above instead of copying them, so those variables
    // have to outlive the array.
    const struct {
        const Shared<Texture>& texture;
        Color color;
    } pictures[] = {{ground, Red}, {page, Blue}};

    for (const auto& [texture, color] : pictures) texture->DeviceName();
    ASSERT_GE(Texture::ReleaseUnshown({}, -1), 2);
    for (const auto& [texture, color] : pictures) {
        EXPECT_FALSE(texture->IsUploaded());
        EXPECT_THAT(texture->ReadPixels().GetPixel(5, 5), LooksLike(color)) << "decoded from the file read again";
        // Reading pixels leaves the texture off the device; this uploads it again, since the next
        // part needs both there when the file is replaced.
        texture->DeviceName();
    }

    // On the device they hold no bytes of the file: once it is replaced, they cannot leave, and show what they did.
    Files::Write(path, hall(Blue, Red));
    // The count is not checked, because other textures may leave; what matters is that these two
    // stay.
    Texture::ReleaseUnshown({}, -1);
    for (const auto& [texture, color] : pictures) {
        EXPECT_TRUE(texture->IsUploaded());
        EXPECT_THAT(texture->ReadPixels().GetPixel(5, 5), LooksLike(color));
    }
}

// To leave the device, a picture and each page of an atlas read only their own bytes back, not the bundle nor the
// atlas whole; a page whose bytes changed stays, while the rest leave.
TEST(Bundle, EachLeavingPictureReadsOnlyItsOwnBytesAndOnlyAChangedOneStays) {
    // The two sprites name different groups, which puts them on separate pages. The long text
    // makes a read of the whole bundle easy to tell from a read of one picture, as such a read
    // would not begin with picture data.
    std::string file = Bundle::Encode({{EAssetKind::Text, "notes", std::string(100'000, 'n')},
                                       {EAssetKind::Picture, "ground", Bitmap(512, 512, Red).EncodePng()},
                                       {EAssetKind::Atlas, "hall",
                                        Atlas::Encode({{"gem", Bitmap(600, 600, Blue), {}, "gems"},
                                                       {"pearl", Bitmap(700, 700, Green), {}, "pearls"}})}});
    struct Read {
        std::size_t offset, size;
    };
    List<Read> reads;
    const Shared<Bundle> bundle = Bundle::FromMemory("hall", file);
    ASSERT_NE(bundle, nullptr);
    // Logs each range asked for and serves it from the string, which is captured by reference so
    // that a later change to it is seen. The size is compared with what remains after the offset,
    // because adding the two could wrap around: with 10 bytes, offset 8 and size 3, 3 exceeds 2
    // and nothing is returned.
    bundle->SetReader([&](std::size_t offset, std::size_t size) -> std::optional<std::string> {
        reads.push_back({offset, size});
        if (offset > file.size() || size > file.size() - offset) return {};
        return file.substr(offset, size);
    });
    const Shared<Atlas> atlas = bundle->Load<Atlas>("hall");
    ASSERT_NE(atlas, nullptr);
    const Shared<Texture> ground = bundle->Load<Texture>("ground"), gem = atlas->GetSprite("gem")->texture,
                          pearl = atlas->GetSprite("pearl")->texture;
    ASSERT_NE(gem, pearl);
    const struct {
        const Shared<Texture>& texture;
        Color color;
    } pictures[] = {{ground, Red}, {gem, Blue}, {pearl, Green}};

    for (const auto& [texture, color] : pictures) texture->DeviceName();
    ASSERT_EQ(Texture::ReleaseUnshown({}, -1), 3);
    // One read for each picture, counted since the reader was set, so loading the assets must not
    // have used the reader either.
    ASSERT_EQ(reads.Count(), 3);
    std::optional<Read> pearlBytes;
    for (const Read& read : reads) {
        int width = 0, height = 0;
        EXPECT_TRUE(Bitmap::Measure(file.substr(read.offset, read.size), width, height)) << "one picture's own bytes";
        // The ground is 512 wide and the pearl's page at least 700, so the width picks out the
        // pearl's range as long as the gem's page stays below 700.
        if (width >= 700) pearlBytes = read;
    }
    for (const auto& [texture, color] : pictures)
        EXPECT_THAT(texture->ReadPixels().GetPixel(5, 5), LooksLike(color)) << "decoded from its bytes read again";
    ASSERT_TRUE(pearlBytes);

    for (const auto& [texture, color] : pictures) texture->DeviceName();
    // Flipping bits in the middle of the range changes the content but not its length, so a check
    // of size alone would miss it.
    file[pearlBytes->offset + pearlBytes->size / 2] ^= 0x55;
    EXPECT_EQ(Texture::ReleaseUnshown({}, -1), 2);
    EXPECT_FALSE(ground->IsUploaded());
    EXPECT_FALSE(gem->IsUploaded());
    EXPECT_TRUE(pearl->IsUploaded()) << "its bytes changed";
    // The pearl still shows its old pixels, which now exist only on the device.
    EXPECT_THAT(pearl->ReadPixels().GetPixel(5, 5), LooksLike(Green));
}

} // namespace
} // namespace Engine
