/*
 * Packs the distance fields of glyphs into one texture and answers from a map once a glyph is in
 * it. A miss in `Find` rasterises the glyph, reserves room on a shelf, turns the bitmap into a
 * field and uploads it, in that order. When there is no room, `Find` returns null and the caller
 * can go on with `Turn`. That destroys the old page, so entries found on it must not be used
 * afterwards.
 */
#include "engine/text/GlyphPage.h"

#include "engine/scene/Loop.h"
#include "engine/text/DistanceField.h"

namespace Engine {
namespace {

constexpr int Side = 2048;
constexpr int ShelfStep = 8;
/// Pixels an em. A field rounds off corners and hairlines once it is shown much larger than it was made.
constexpr int BodyDetail = 64, TitleDetail = 128;
constexpr float LargestBodySize = 64;
constexpr PixelRect SolidBlock{0, 0, 4, 4};

std::unique_ptr<GlyphPage> s_current;
int64_t s_rasterisedCount = 0;
const bool s_joined = Loop::Join(EPhase::Reset, [] { s_current.reset(); });

} // namespace

GlyphPage::GlyphPage() : m_texture(MakeShared<Texture>(Side, Side, Texture::EFormat::OneChannel)) {
    const std::vector<uint8_t> ink(SolidBlock.width * SolidBlock.height, 0xff);
    m_texture->Update(SolidBlock, ink.data());
    // The shelf starts with 8 pixels already used, which keeps glyphs off the solid block. It also
    // gives `Reserve` a last shelf to measure from.
    m_shelves.push_back({0, ShelfStep, ShelfStep});
}

GlyphPage& GlyphPage::Current() {
    return s_current ? *s_current : Turn();
}

GlyphPage& GlyphPage::Turn() {
    s_current = std::make_unique<GlyphPage>();
    return *s_current;
}

int64_t GlyphPage::RasterisedCount() {
    return s_rasterisedCount;
}

const GlyphPage::Entry* GlyphPage::Find(FontFace& face, uint32_t glyph, float size) {
    const int detail = size <= LargestBodySize ? BodyDetail : TitleDetail;
    const std::tuple key(&face, glyph, detail);
    if (const auto known = m_entries.find(key); known != m_entries.end()) return &known->second;

    ++s_rasterisedCount;
    // In pixels at this detail: 0.125 times 64 gives 8, times 128 gives 16.
    const float spread = Spread * detail;
    GlyphBitmap bitmap = face.Rasterise(glyph, detail, static_cast<int>(spread));
    // A glyph without ink is remembered too, so it takes no room and is not rasterised again on
    // this page.
    if (bitmap.pixels.empty()) return &m_entries[key];
    const std::optional<PixelRect> area = Reserve(bitmap.width, bitmap.height);
    if (!area) return nullptr;
    MakeDistanceField(bitmap, spread);
    m_texture->Update(*area, bitmap.pixels.data());
    const Vec2 extent{float(bitmap.width), float(bitmap.height)};
    return &(m_entries[key] = {Rect::FromSize(bitmap.corner / detail, extent / detail), m_texture->UvOf(*area)});
}

Rect GlyphPage::SolidUv() const {
    const Vec2 middle = m_texture->UvOf(SolidBlock).Center();
    return {middle, middle};
}

std::optional<PixelRect> GlyphPage::Reserve(int width, int height) {
    // Rounds up to a multiple of 8, so glyphs 33 and 40 pixels high share a shelf.
    const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    int index = m_shelves.FindIndex(
        [&](const Shelf& shelf) { return shelf.height == shelfHeight && shelf.used + width <= Side; });
    if (index < 0) {
        const int top = m_shelves.back().top + m_shelves.back().height;
        if (top + shelfHeight > Side) return std::nullopt;
        index = m_shelves.Count();
        m_shelves.push_back({top, shelfHeight, 0});
    }
    Shelf& shelf = m_shelves[index];
    return PixelRect{std::exchange(shelf.used, shelf.used + width), shelf.top, width, height};
}

} // namespace Engine
