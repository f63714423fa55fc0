/*
 * Keeps a text mesh in pixels and rebuilds it only when drawn after a change. Setters store a
 * value and mark the mesh stale; the next draw composes the text, lays it out and scales the mesh
 * to world units.
 */
#include "engine/text/TextRenderer.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Loop.h"

namespace Engine {

REGISTER_COMPONENT(TextRenderer)

std::string TextRenderer::Text() const {
    return m_literal ? m_text : Compose(m_text);
}

void TextRenderer::SetLiteralText(std::string_view text) {
    m_literal = true;
    Change(m_text, std::string(text));
}

// The colour is stored first, as the change of width invalidates the mesh for both.
void TextRenderer::SetOutline(Color color, float width) {
    m_outlineColor = color;
    Change(m_outlineWidth, width);
}

TextLayout TextRenderer::ComputeLayout() const {
    const Rect box = OwnNode().LocalRect();
    return {Text(),
            {.font = m_font, .fontSize = m_fontSize, .align = m_align, .bestFit = m_bestFit, .richText = !m_literal},
            {box.min * PixelsPerUnit, box.max * PixelsPerUnit}};
}

void TextRenderer::Draw(DrawList& list) {
    if (std::exchange(m_stale, false))
        TextMesh::Build(m_mesh, ComputeLayout(),
                        {.color = m_color, .outlineColor = m_outlineColor, .outlineWidth = m_outlineWidth});
    const Affine pixelsToUnits = Affine::Place({}, 0, Vec2{1, 1} / PixelsPerUnit);
    list.Add(m_mesh, OwnNode().WorldMatrix() * pixelsToUnits, {}, SharedMaterial());
}

// A component without a node has none to mark, so the loop is told instead.
void TextRenderer::Invalidate() {
    m_stale = true;
    if (const Ref<Node> node = GetNode())
        node->MarkChanged();
    else
        Loop::MarkChanged();
}

} // namespace Engine
