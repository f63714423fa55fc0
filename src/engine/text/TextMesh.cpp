/*
 * Turns a text layout into one textured mesh. A single list of quads is filled from the layout's
 * glyphs and then its underlines and strikes, moved and faded by the poses, and finally written
 * out as shadow, outline and letters. Every quad remembers its character and font size, from which
 * later steps find its pose, its tag colour and the scale of its distance field. All quads share
 * one texture, so they must come from one glyph page.
 */
#include "engine/text/TextMesh.h"

#include "engine/text/GlyphPage.h"

namespace Engine {
namespace {

/// In ems: the middle of each line above the baseline, and their thickness.
constexpr float UnderlineHeight = -0.14f, StrikeHeight = 0.28f, RuleThickness = 0.06f;
/// In field values. Beyond it the edge of a glyph's quad would show.
constexpr float FurthestReach = 0.44f;

/// A glyph, or one character's piece of an underline.
struct Quad {
    Rect box, uv;
    int character;
    float size;
    float alpha = 1;
};

/// False when the page had no room for some glyph.
bool CollectGlyphs(const TextLayout& layout, GlyphPage& page, List<Quad>& quads) {
    // Drops what a failed attempt left, because its texture coordinates belong to the page that
    // was full.
    quads.clear();
    quads.reserve(layout.Glyphs().size());
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        const GlyphPage::Entry* entry = page.Find(*glyph.face, glyph.id, glyph.size);
        if (!entry) return false;
        // The page knows this glyph but it has nothing to draw, which must not count as a lack of
        // room.
        if (entry->box.IsEmpty()) continue;
        // Entry boxes are in ems around the pen: an edge at -0.1 lies 4 units before the pen at
        // size 40.
        const Rect box{glyph.pen + entry->box.min * glyph.size, glyph.pen + entry->box.max * glyph.size};
        quads.push_back({box, entry->uv, glyph.character, glyph.size});
    }
    return true;
}

// Adds a separate piece for each character, so that a rule takes on its character's pose and tag
// colour. At size 40 an underline runs from 6.8 to 4.4 units below the baseline.
void CollectRules(const TextLayout& layout, const Rect& uv, List<Quad>& quads) {
    if (layout.Text().styles.Count() == 1) return;
    for (int i = 0; i < layout.VisibleCount(); ++i) {
        const auto& [box, lineIndex] = layout.Characters()[i];
        const TextLayout::Line& line = layout.Lines()[lineIndex];
        const float size = layout.SizeAt(i);
        const auto addRule = [&](float height) {
            const float middle = line.baseline + height * size, half = RuleThickness * size / 2;
            // Cut at the line's box, which leaves out the blanks that end the line; a piece wholly
            // beyond it comes out empty and is dropped.
            const Rect rule{{box.min.x, middle - half}, {std::min(box.max.x, line.box.max.x), middle + half}};
            if (!rule.IsEmpty()) quads.push_back({rule, uv, i, size});
        };
        if (layout.Text().StyleAt(i).underline) addRule(UnderlineHeight);
        if (layout.Text().StyleAt(i).strike) addRule(StrikeHeight);
    }
}

void ApplyPoses(std::span<const CharacterPose> poses, List<Quad>& quads) {
    for (Quad& quad : quads) {
        // Characters beyond the given poses stay where they are, fully opaque.
        if (quad.character >= poses.size()) continue;
        const CharacterPose& pose = poses[quad.character];
        // Scales each quad about its own centre, after the shift.
        const Vec2 centre = quad.box.Center() + pose.offset, half = quad.box.Size() * (pose.scale / 2);
        quad.box = {centre - half, centre + half};
        quad.alpha = pose.alpha;
    }
    quads.RemoveIf([](const Quad& quad) { return quad.alpha <= 0; });
}

// Half the field's range spans `Spread` ems, so a unit covers less of the field the larger the
// glyph is.
Vertex GlyphStyle(const Quad& quad, Color color) {
    return {.color = color, .mode = EVertexMode::Glyph, .fieldPerUnit = 0.5f / (GlyphPage::Spread * quad.size)};
}

/// A copy of the text in one colour, grown by `width` and faded over `blur`.
void AddBackdrop(Mesh& mesh, const List<Quad>& quads, Color color, Vec2 offset, float width, float blur) {
    if (color.a <= 0) return;
    for (const Quad& quad : quads) {
        Vertex style = GlyphStyle(quad, color.WithAlpha(color.a * quad.alpha));
        style.weight = std::min(width * style.fieldPerUnit, FurthestReach);
        // The outline takes its share of the reach first: at a weight of 0.3, at most 0.14 is left
        // for the blur.
        style.softness = std::min(blur * style.fieldPerUnit, FurthestReach - style.weight);
        mesh.AddRect({quad.box.min + offset, quad.box.max + offset}, quad.uv, style);
    }
}

void AddLetters(Mesh& mesh, const List<Quad>& quads, const RichText& text, const TextPaint& paint) {
    for (const Quad& quad : quads) {
        const std::optional<Color>& tagged = text.StyleAt(quad.character).color;
        // Alphas multiply: a tag at 0.5 under a paint at 0.5 gives 0.25, before the pose fades it
        // further.
        Color color = tagged ? tagged->WithAlpha(tagged->a * paint.color.a) : paint.color;
        color.a *= quad.alpha;
        const int first = mesh.vertices.Count();
        mesh.AddRect(quad.box, quad.uv, GlyphStyle(quad, color));
        for (int corner = 0; !tagged && corner < paint.corners.size(); ++corner)
            mesh.vertices[first + corner].color = color * paint.corners[corner];
    }
}

} // namespace

void TextMesh::Build(Mesh& mesh, const TextLayout& layout, const TextPaint& paint,
                     std::span<const CharacterPose> poses) {
    mesh.Clear();
    if (layout.Glyphs().empty()) return;
    List<Quad> quads;
    if (!CollectGlyphs(layout, GlyphPage::Current(), quads) && !CollectGlyphs(layout, GlyphPage::Turn(), quads))
        Log::Warning("A text has more different glyphs than a page holds");
    // Asked for only after the glyphs are collected, since a full page makes the code turn to
    // another.
    mesh.texture = GlyphPage::Current().GetTexture();
    CollectRules(layout, GlyphPage::Current().SolidUv(), quads);
    ApplyPoses(poses, quads);

    // White leaves the colours alone and passes on only the paint's alpha.
    const Color fade = Color::White().WithAlpha(paint.color.a);
    // The shadow is grown by the outline's width too, so it is cast by the outlined shape.
    AddBackdrop(mesh, quads, paint.shadowColor * fade, paint.shadowOffset, paint.outlineWidth, paint.shadowBlur);
    if (paint.outlineWidth > 0) AddBackdrop(mesh, quads, paint.outlineColor * fade, {}, paint.outlineWidth, 0);
    AddLetters(mesh, quads, layout.Text(), paint);
}

} // namespace Engine
