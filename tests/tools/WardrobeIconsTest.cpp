#include "engine/gfx/Bitmap.h"
#include "engine/io/Files.h"
#include "support/SourceFolder.h"
#include "tools/pack/Sources.h"
#include "tools/pack/media/Svg.h"

#include <filesystem>

using namespace Engine;

namespace {

namespace fs = std::filesystem;

/// The share of the area's pixels that are more than half opaque.
float Opaque(const Bitmap& picture, float left, float top, float right, float bottom) {
    const int x0 = int(left * picture.Width()), x1 = int(right * picture.Width());
    const int y0 = int(top * picture.Height()), y1 = int(bottom * picture.Height());
    int opaque = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) opaque += picture.GetPixel(x, y).a > 0.5f;
    return float(opaque) / float((x1 - x0) * (y1 - y0));
}

/// The share of the picture's pixels that are opaque and dark: a mark on skin, never the skin itself.
float Dark(const Bitmap& picture) {
    int dark = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const Color pixel = picture.GetPixel(x, y);
            dark += pixel.a > 0.5f && pixel.r + pixel.g + pixel.b < 1.5f;
        }
    return float(dark) / float(picture.Width() * picture.Height());
}

/// The wardrobe's icons as the packer draws them, by item.
Dict<std::string, Bitmap> Icons() {
    Pack::Faults faults;
    const std::string content = (SourceFolderHolding("content/wardrobe") / "content").string();
    Dict<std::string, Bitmap> icons;
    for (const Pack::Source& source : Pack::ReadFeature(content, Files::Join(content, "wardrobe"), faults))
        if (const std::string name = Files::StemOf(source.path); name.starts_with("icon_"))
            icons.Set(name.substr(std::string_view("icon_").size()), Pack::Svg::Render(source.bytes));
    return icons;
}

// A cell draws its icon under its star row, at the top left, and its number, at the top right: a body part's icon
// leaves those corners clear, a skin's shows a whole torso, his as much as hers, and a mark shows on the skin.
TEST(WardrobeIcons, ShowTheWholePieceAndLeaveTheCellsCornersClear) {
    constexpr float StarRow = 0.1f, StarsWide = 0.12f, NumberWide = 0.15f, Clear = 0.1f;
    constexpr float Torso = 0.25f, SomeMark = 0.01f;
    const Dict<std::string, Bitmap> icons = Icons();
    const struct {
        const char* item;
        bool mark;
    } cases[] = {
        {"skin_f1", false},  {"skin_f4", false},   {"skin_m1", false},     {"skin_m4", false},
        {"rose_mark", true}, {"level_mark", true}, {"achieve_mark", true},
    };
    for (const auto& c : cases) {
        const Bitmap* icon = icons.Find(c.item);
        ASSERT_TRUE(icon) << c.item;
        EXPECT_LE(Opaque(*icon, 0, 0, StarsWide, StarRow), Clear) << c.item;
        EXPECT_LE(Opaque(*icon, 1 - NumberWide, 0, 1, StarRow), Clear) << c.item;
        if (c.mark)
            EXPECT_GE(Dark(*icon), SomeMark) << c.item;
        else
            EXPECT_GE(Opaque(*icon, 0, 0, 1, 1), Torso) << c.item;
    }
}

} // namespace
