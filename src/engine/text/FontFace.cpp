/*
 * Shapes text with HarfBuzz and draws glyphs with FreeType, both from one copy of the font file in
 * memory. Open loads the file and the shaping objects on first use, and Rasterise adds the
 * FreeType face when a glyph is first drawn. Shape gives lengths in ems, independent of size,
 * while Rasterise works in pixels. Both apply the extra weight, so thickened glyphs also get wider
 * advances.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace Engine {
namespace {

constexpr int SubpixelsPerPixel = 64;
/// No sound glyph is larger than this many ems a side.
constexpr int LargestGlyph = 4;

FT_Library Rasteriser() {
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return library;
}

hb_feature_t Feature(const char* tag, bool on) {
    return {hb_tag_from_string(tag, -1), on, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

} // namespace

struct FontFace::Handles {
    ~Handles() {
        // FreeType reads the outlines straight from the blob's memory, so its face has to be
        // closed before the blob goes.
        if (outlines) FT_Done_Face(outlines);
        hb_buffer_destroy(buffer);
        hb_font_destroy(font);
        hb_blob_destroy(file);
    }

    hb_blob_t* file = nullptr;
    hb_font_t* font = nullptr;
    hb_buffer_t* buffer = nullptr;
    /// Opened only when a glyph is drawn.
    FT_Face outlines = nullptr;
    // Shaping results arrive in font units and are divided by this.
    float unitsPerEm = 1;
};

FontFace::FontFace(std::string path, float extraWeight) : m_path(std::move(path)), m_extraWeight(extraWeight) {}
FontFace::~FontFace() = default;

FontFace::Handles& FontFace::Open() {
    if (m_handles) return *m_handles;
    // Stored before the file is checked, so a damaged font is reported once and later calls return
    // early.
    m_handles = std::make_unique<Handles>();
    m_handles->file = hb_blob_create_from_file(m_path.c_str());
    hb_face_t* face = hb_face_create(m_handles->file, 0);
    if (hb_face_get_glyph_count(face) == 0) Log::Error("The font {} is missing or damaged", m_path);
    m_handles->unitsPerEm = static_cast<float>(hb_face_get_upem(face));
    m_handles->font = hb_font_create(face);
    m_handles->buffer = hb_buffer_create();
    // The font holds its own reference to the face, so this one can go.
    hb_face_destroy(face);
    return *m_handles;
}

bool FontFace::Has(char32_t character) {
    hb_codepoint_t glyph;
    return hb_font_get_nominal_glyph(Open().font, character, &glyph);
}

void FontFace::Shape(std::u16string_view text, int begin, int end, bool ligatures, List<ShapedGlyph>& glyphs) {
    Handles& handles = Open();
    hb_buffer_t* buffer = handles.buffer;
    hb_buffer_clear_contents(buffer);
    // The whole text is passed along with the range, so the shaper sees the neighbouring
    // characters and clusters count from the start of `text`, not from `begin`.
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.data()), text.size(), begin, end - begin);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Left alone, the language would follow the machine's locale.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script, so direction and language have to be set
    // first.
    hb_buffer_guess_segment_properties(buffer);
    // Contextual alternates would turn a typed "->" into an arrow; old-style figures make "1" look like "I".
    const hb_feature_t features[] = {Feature("liga", ligatures), Feature("calt", false), Feature("lnum", true)};
    hb_shape(handles.font, buffer, features, std::size(features));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (unsigned i = 0; i < count; ++i) {
        const float advance = places[i].x_advance / handles.unitsPerEm;
        // An advance of 500 in a font of 1000 units is 0.5 ems, or 0.526 with a weight of 0.026.
        // Glyphs without an advance, such as combining marks, get no weight, or they would push
        // the following text along.
        glyphs.push_back({this, infos[i].codepoint, static_cast<int>(infos[i].cluster),
                          advance > 0 ? advance + m_extraWeight : 0,
                          Vec2{float(places[i].x_offset), float(places[i].y_offset)} / handles.unitsPerEm});
    }
}

// A failure at any step gives an empty bitmap, just as a glyph without ink does.
GlyphBitmap FontFace::Rasterise(uint32_t glyph, int pixelsPerEm, int margin) {
    Handles& handles = Open();
    if (!handles.outlines) {
        unsigned size = 0;
        const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(handles.file, &size));
        if (!bytes || FT_New_Memory_Face(Rasteriser(), bytes, size, 0, &handles.outlines)) return {};
    }
    FT_Face face = handles.outlines;
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm)) return {};
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
    if (m_extraWeight > 0) {
        // Mostly sideways, as a cut bold is: the stems grow and the hairlines stay fine.
        const auto strength = static_cast<FT_Pos>(m_extraWeight * pixelsPerEm * SubpixelsPerPixel);
        // Lengths are in 64ths of a pixel: a weight of 0.026 at 100 pixels per em gives 166 across
        // and 55 upwards. This has to happen between loading the outline and rendering it.
        FT_Outline_EmboldenXY(&face->glyph->outline, strength, strength / 3);
    }
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) return {};

    const FT_Bitmap& ink = face->glyph->bitmap;
    const int columns = ink.width, rows = ink.rows;
    // Checked before anything is allocated: at 64 pixels per em, a side above 256 pixels is
    // refused.
    if (columns == 0 || rows == 0 || std::max(columns, rows) > LargestGlyph * pixelsPerEm) return {};
    GlyphBitmap bitmap{columns + 2 * margin, rows + 2 * margin};
    // FreeType gives the top edge above the baseline, so the rows and the margin come off it: a
    // top of 30 with 38 rows and a margin of 4 gives -12.
    bitmap.corner = {float(face->glyph->bitmap_left - margin), float(face->glyph->bitmap_top - rows - margin)};
    bitmap.pixels.resize(bitmap.width * bitmap.height);
    // Copied row by row because `pitch`, the step between FreeType's rows, may exceed the columns.
    // The margin keeps the zeros from the resize.
    for (int row = 0; row < rows; ++row)
        std::copy_n(ink.buffer + row * ink.pitch, columns, &bitmap.pixels[(row + margin) * bitmap.width + margin]);
    return bitmap;
}

} // namespace Engine
