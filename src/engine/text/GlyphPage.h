#pragma once

#include <map>

#include "engine/gfx/Texture.h"
#include "engine/text/FontFace.h"

namespace Engine {

/// A texture that fills with the distance fields of the glyphs that are drawn. A text takes all its glyphs from one
/// page, so it is one mesh. A full page gives way to a fresh one and lives on only in the meshes that use it.
class GlyphPage {
public:
    /// How far a field reaches to either side of the outline, in ems.
    static constexpr float Spread = 0.125f;

    struct Entry {
        /// Around the pen, in ems. Empty for a glyph without ink.
        Rect box;
        Rect uv;
    };

    GlyphPage();

    static GlyphPage& Current();
    /// Replaces the current page by an empty one.
    static GlyphPage& Turn();
    static int64_t RasterisedCount();

    /// The glyph in enough detail for that font size. Null when there is no room for it.
    const Entry* Find(FontFace& face, uint32_t glyph, float size);
    /// Coordinates that lie deep inside ink, for underlines.
    Rect SolidUv() const;
    const Shared<Texture>& GetTexture() const { return m_texture; }

private:
    /// A row of glyphs of about one height.
    struct Shelf {
        int top, height, used;
    };

    std::optional<PixelRect> Reserve(int width, int height);

    Shared<Texture> m_texture;
    List<Shelf> m_shelves;
    std::map<std::tuple<FontFace*, uint32_t, int>, Entry> m_entries;
};

} // namespace Engine
