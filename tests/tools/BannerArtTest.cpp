#include "engine/gfx/Bitmap.h"
#include "engine/io/Files.h"
#include "support/SourceFolder.h"
#include "tools/pack/Sources.h"
#include "tools/pack/Xml.h"
#include "tools/pack/media/Svg.h"

#include <filesystem>

using namespace Engine;

namespace {

namespace fs = std::filesystem;

/// A part of a picture, in shares of its width and height from its top left.
struct Box {
    float left = 1, top = 1, right = 0, bottom = 0;

    bool IsEmpty() const { return right <= left || bottom <= top; }
    std::string Text() const { return Format("{:.3f},{:.3f} to {:.3f},{:.3f}", left, top, right, bottom); }
    /// The part of this box that `inner` marks in shares of it.
    Box Part(const Box& inner) const {
        const float w = right - left, h = bottom - top;
        return {left + inner.left * w, top + inner.top * h, left + inner.right * w, top + inner.bottom * h};
    }
};

/// The pixels where a layer of a drawing shows: those that change when it is left out.
class Mask {
public:
    Mask(const Bitmap& with, const Bitmap& without) : m_width(with.Width()), m_height(with.Height()) {
        m_on.resize(std::size_t(m_width * m_height));
        for (int y = 0; y < m_height; ++y) {
            const uint8_t *a = with.Row(y), *b = without.Row(y);
            for (int x = 0; x < m_width; ++x, a += 4, b += 4)
                m_on[Index(x, y)] = std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > Noticed;
        }
    }

    /// Grown by `reach` pixels each way.
    Mask Grown(int reach) const {
        Mask grown = *this;
        for (const int step : {1, m_width}) {
            const std::vector<uint8_t> before = grown.m_on;
            for (int y = 0; y < m_height; ++y)
                for (int x = 0; x < m_width; ++x) {
                    if (!before[Index(x, y)]) continue;
                    for (int d = -reach; d <= reach; ++d) {
                        const int nx = step == 1 ? x + d : x, ny = step == 1 ? y : y + d;
                        if (nx >= 0 && ny >= 0 && nx < m_width && ny < m_height) grown.m_on[Index(nx, ny)] = 1;
                    }
                }
        }
        return grown;
    }

    /// Where it shows within `part`.
    Box Extent(const Box& part = {0, 0, 1, 1}) const {
        Box box;
        ForEachIn(part, [&](int x, int y) {
            box.left = std::min(box.left, float(x) / m_width);
            box.right = std::max(box.right, float(x + 1) / m_width);
            box.top = std::min(box.top, float(y) / m_height);
            box.bottom = std::max(box.bottom, float(y + 1) / m_height);
        });
        return box;
    }

    /// Whether it shows in the outer `band` of `part` at its sides, and at its top and its bottom if asked.
    bool ReachesEdge(const Box& part, float band, bool top, bool bottom) const {
        const float across = std::max(band, 1.f / m_width), down = std::max(band, 1.f / m_height);
        const auto in = [&](const Box& strip) { return !Extent(strip).IsEmpty(); };
        return in({part.left, part.top, part.left + across, part.bottom}) ||
               in({part.right - across, part.top, part.right, part.bottom}) ||
               (top && in({part.left, part.top, part.right, part.top + down})) ||
               (bottom && in({part.left, part.bottom - down, part.right, part.bottom}));
    }

    /// How many of its pixels within `part` the other holds too.
    int Shared(const Mask& other, const Box& part) const {
        int shared = 0;
        ForEachIn(part, [&](int x, int y) { shared += other.m_on[Index(x, y)]; });
        return shared;
    }

    int Width() const { return m_width; }

    /// The lightness of the brightest pixel of `picture` where this shows, from 0 to 1.
    float Lightest(const Bitmap& picture) const {
        float lightest = 0;
        for (int y = 0; y < m_height; ++y) {
            const uint8_t* pixel = picture.Row(y);
            for (int x = 0; x < m_width; ++x, pixel += 4)
                if (m_on[Index(x, y)])
                    lightest = std::max(lightest, (0.2126f * pixel[0] + 0.7152f * pixel[1] + 0.0722f * pixel[2]) / 255);
        }
        return lightest;
    }

private:
    /// Of the three channels' 0 to 255 together.
    static constexpr int Noticed = 24;

    std::size_t Index(int x, int y) const { return std::size_t(y * m_width + x); }

    template <typename Visit>
    void ForEachIn(const Box& part, Visit visit) const {
        const int x0 = std::max(0, int(part.left * m_width)),
                  x1 = std::min(m_width, int(std::ceil(part.right * m_width)));
        const int y0 = std::max(0, int(part.top * m_height));
        const int y1 = std::min(m_height, int(std::ceil(part.bottom * m_height)));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (m_on[Index(x, y)]) visit(x, y);
    }

    int m_width, m_height;
    std::vector<uint8_t> m_on;
};

/// The drawing without the layers of that class.
Bitmap Without(std::string drawing, std::initializer_list<const char*> classes) {
    for (const char* name : classes)
        drawing = Strings::Replace(drawing, Format("class=\"{}\"", name), "display=\"none\"");
    return Pack::Svg::Render(drawing);
}

/// Drawn `width` pixels wide: enough to see the letters' edges, and quick.
std::string Smaller(const std::string& drawing, float width, float& aspect) {
    const Dict<std::string, std::string> root = Pack::Xml::RootAttributes(drawing);
    const float wide = Numbers::ParseFloat(root.Get("width")).value_or(1);
    aspect = wide / Numbers::ParseFloat(root.Get("height")).value_or(1);
    return Pack::Svg::WithRootAttribute(Pack::Svg::WithRootAttribute(drawing, "width", Format("{}", width)), "height",
                                        Format("{}", std::round(width / aspect)));
}

/// A wide picture of a book: where its title shows, and where its faces and hair show.
struct Banner {
    std::string path;
    float aspect;
    Mask title, heads;
};

/// A way the game shows a book's wide pictures: the part of the picture in view, the shape of the window's frame
/// that shows it stretched to fit (none where it keeps the picture's shape), and a corner of the part in view that
/// the window's own words cover, in shares of that part.
struct Crop {
    const char* where;
    Box shown;
    float stretchedTo = 0;
    Box covered{};
};

/// By the pictures' prefix. The welcome window's cards show the left four fifths of a banner as high as their shape
/// allows, under a "Read" at the bottom right; the home page's cards, the shelves, the category page and the messages'
/// notifications show the pictures whole in frames of their shape, the strip included.
const struct {
    const char* prefix;
    List<Crop> crops;
} Kinds[] = {
    {"banner_",
     {{"lobby's wide cards, 1000x550, 960x528 and 330x182", {0, 0, 1, 1}, 1000.f / 550},
      {"welcome card", {0, 0.15f, 0.8f, 0.85f}, 0, {0.62f, 0.78f, 1, 1}}}},
    {"information_",
     {{"lobby's picture cards, 960x528 and 600x330", {0, 0, 1, 1}, 960.f / 528},
      {"messages' notification picture, 273x150", {0, 0, 1, 1}, 273.f / 150}}},
    {"recommend_", {{"whole", {0, 0, 1, 1}}}},
    {"mini_banner_", {{"lobby's strip, 960x240", {0, 0, 1, 1}, 960.f / 240}}},
};

/// The wide pictures of a book with that prefix, in every language, each drawing once.
List<Banner> Banners(const List<Pack::Source>& sources, std::string_view prefix) {
    List<Banner> banners;
    List<std::string> drawn;
    for (const Pack::Source& source : sources) {
        if (!Files::NameOf(source.path).starts_with(prefix) || drawn.Contains(source.bytes)) continue;
        drawn.push_back(source.bytes);
        float aspect = 1;
        const std::string drawing = Smaller(source.bytes, 500, aspect);
        const Bitmap whole = Pack::Svg::Render(drawing), untitled = Without(drawing, {"title"});
        banners.push_back(
            {source.path, aspect, Mask(whole, untitled), Mask(untitled, Without(drawing, {"title", "head"}))});
    }
    return banners;
}

// Each wide picture of a book's cover, in every language and in every crop the game shows it in, shows its title
// whole, off the window's own words and a gap away from every face and head of hair, and shows the heads whole at
// the top and the sides; a frame that stretches a picture has its shape.
TEST(BannerArt, TitlesShowWholeAndClearOfTheFacesInEveryCrop) {
    constexpr float Gap = 0.012f, Margin = 0.01f, SameShape = 0.01f;
    const std::string content = (SourceFolderHolding("content/books") / "content").string();
    int checked = 0;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(SourceFolderHolding("content/books") / "content/books")) {
        const fs::path links = entry.path() / "links.txt";
        if (!exists(links) || !Strings::Contains(Files::Read(links.string()), "@name=>")) continue;
        Pack::Faults faults;
        const List<Pack::Source> sources = Pack::ReadFeature(content, entry.path().string(), faults);
        ASSERT_FALSE(faults.HasErrors()) << Strings::Join(faults.Lines(), "\n");
        for (const auto& kind : Kinds)
            for (const Banner& banner : Banners(sources, kind.prefix)) {
                ++checked;
                const Mask near = banner.heads.Grown(int(std::ceil(Gap * banner.heads.Width())));
                ASSERT_FALSE(banner.title.Extent().IsEmpty()) << banner.path;
                for (const Crop& crop : kind.crops) {
                    const std::string where =
                        Format("{} in the {}: the title lies at {}, the heads at {}", banner.path, crop.where,
                               banner.title.Extent().Text(), banner.heads.Extent().Text());
                    const Box& shown = crop.shown;
                    EXPECT_FALSE(banner.title.ReachesEdge(shown, Margin, true, true)) << where << ": the title is cut";
                    EXPECT_FALSE(banner.heads.ReachesEdge(shown, 0, true, false)) << where << ": a head is cut";
                    EXPECT_EQ(banner.title.Shared(near, shown), 0) << where << ": the title touches a face or hair";
                    if (!crop.covered.IsEmpty()) {
                        EXPECT_TRUE(banner.title.Extent(shown.Part(crop.covered)).IsEmpty())
                            << where << ": the title lies under the window's words";
                    }
                    if (crop.stretchedTo > 0) {
                        EXPECT_NEAR(banner.aspect / crop.stretchedTo, 1, SameShape) << where << ": it is stretched";
                    }
                }
            }
    }
    EXPECT_GT(checked, 40);
}

// An announcement's words drawn into its picture, in every language, lie on a dark ground, whatever else the
// picture holds: a moon or a glow under pale gold makes them hard to read.
TEST(BannerArt, AnnouncementWordsLieOnADarkGround) {
    constexpr float Dark = 0.3f, Around = 0.01f;
    const std::string content = (SourceFolderHolding("content/books") / "content").string();
    Pack::Faults faults;
    int checked = 0;
    for (const Pack::Source& source : Pack::ReadFeature(content, Files::Join(content, "popups"), faults)) {
        if (!source.path.starts_with("files/lobby/banner/") || !Strings::Contains(source.bytes, "class=\"title\""))
            continue;
        ++checked;
        float aspect = 1;
        const std::string drawing = Smaller(source.bytes, 500, aspect);
        const Bitmap ground = Without(drawing, {"title"});
        const Mask words = Mask(Pack::Svg::Render(drawing), ground).Grown(int(std::ceil(Around * 500)));
        EXPECT_LE(words.Lightest(ground), Dark) << source.path;
    }
    EXPECT_FALSE(faults.HasErrors()) << Strings::Join(faults.Lines(), "\n");
    EXPECT_GE(checked, 6);
}

} // namespace
