/*
 * Draws an icon by laying out its name as text in the icon font, whose shaping joins the letters
 * into one glyph.
 */
#include "engine/canvas/text/Icon.h"

#include "engine/scene/ComponentType.h"
#include "engine/text/Font.h"
#include "engine/text/TextMesh.h"

namespace Engine {

REGISTER_COMPONENT(Icon)

namespace {
constexpr const char* IconFont = "icons";
} // namespace

bool ParseValue(std::string_view text, IconName& value) {
    if (!text.empty() && !Icon::Exists(text)) return false;
    value.text = text;
    return true;
}

bool Icon::Exists(std::string_view name) {
    // Each icon is a ligature of the letters of its name.
    const Font& font = Font::Named(IconFont);
    const Shared<const ShapedText> shaped = ShapedText::Of(name, font, {.markup = false});
    // A single character would give one glyph without any ligature, so it does not count, nor does
    // a glyph from another face.
    return shaped->rich.Count() > 1 && shaped->glyphs.Count() == 1 && shaped->glyphs[0].face == &font.Face();
}

void Icon::SetIcon(std::string_view name) {
    if (name == m_icon.text) return;
    // A failed parse leaves the old name in place, so the icon is unchanged when this throws.
    if (!ParseValue(name, m_icon)) throw Error(Format("There is no icon named \"{}\"", name));
    MarkMeshDirty();
}

void Icon::BuildMesh(Mesh& mesh) {
    const Rect box = OwnNode().LocalRect();
    if (box.IsEmpty()) return;
    // The shorter side sets the size: a box of 64 by 40 gives 40.
    const TextStyle style{.font = IconFont,
                          .fontSize = std::min(box.Width(), box.Height()),
                          .align = EAlignment::Center,
                          .wrap = false,
                          .richText = false};
    TextMesh::Build(mesh, TextLayout(m_icon.text, style, box), {GetColor()});
}

} // namespace Engine
