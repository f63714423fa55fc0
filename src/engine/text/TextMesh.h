#pragma once

#include <span>

#include "engine/gfx/Mesh.h"
#include "engine/text/TextLayout.h"

namespace Engine {

/// How laid-out text is coloured. Widths are in units; an outline and a blur together reach an eighth of the size.
struct TextPaint {
    /// Colour tags replace it but for its alpha, which also fades the outline and the shadow.
    Color color;
    /// Multiplies the corners of each glyph that no tag colours.
    CornerColors corners;
    Color outlineColor = Color::Black();
    float outlineWidth = 0;
    Color shadowColor = Color::Clear();
    Vec2 shadowOffset{0, -2};
    float shadowBlur = 2;
};

/// How an animation shows one character.
struct CharacterPose {
    Vec2 offset;
    float scale = 1;
    float alpha = 1;
};

namespace TextMesh {

/// Replaces the mesh by a quad for each glyph: first all shadows, then all outlines, then the letters, so that nothing
/// covers a neighbour. `poses` is by character and may be short. This is the only place that rasterises glyphs.
void Build(Mesh& mesh, const TextLayout& layout, const TextPaint& paint, std::span<const CharacterPose> poses = {});

} // namespace TextMesh
} // namespace Engine
