#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/List.h"
#include "engine/core/Math.h"

namespace Engine {

/// A glyph chosen by shaping. Lengths are in ems.
struct ShapedGlyph {
    class FontFace* face;
    uint32_t id;
    /// The first UTF-16 unit that it stands for.
    int character;
    float advance;
    Vec2 offset;
};

/// One byte a pixel, top row first.
struct GlyphBitmap {
    int width = 0, height = 0;
    /// The lower left corner from the pen, in pixels.
    Vec2 corner;
    std::vector<uint8_t> pixels;
};

/// One font file, opened on first use. A missing or damaged one is reported once and then has no glyphs.
class FontFace {
public:
    /// `extraWeight` thickens the strokes by that many ems, for a family without a usable bold.
    explicit FontFace(std::string path, float extraWeight = 0);
    ~FontFace();

    bool Has(char32_t character);
    /// Appends the glyphs for the units from `begin` up to `end`, left to right.
    void Shape(std::u16string_view text, int begin, int end, bool ligatures, List<ShapedGlyph>& glyphs);
    /// The glyph's coverage with `margin` empty pixels around it; empty for a glyph without ink.
    GlyphBitmap Rasterise(uint32_t glyph, int pixelsPerEm, int margin);

private:
    struct Handles;

    Handles& Open();

    std::string m_path;
    float m_extraWeight;
    std::unique_ptr<Handles> m_handles;
};

} // namespace Engine
