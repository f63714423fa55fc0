/*
 * Passes taps on links from a label to the listeners of a signal. One component attaches itself to
 * a label when it starts; the other is the label, and also recolours its link glyphs whenever its
 * mesh is built.
 */
#include "game/widgets/text/TextLinks.h"

#include "game/widgets/OwnOr.h"

namespace Zandrel {

REGISTER_COMPONENT(TextMeshHyperLink)
REGISTER_COMPONENT(HyperlinkText)

void TextMeshHyperLink::OnStarted() {
    OwnOr<Label>(*this, text)->AddLinkListener({this, [this](const std::string& id) { OnhrefClick(id); }});
}

void HyperlinkText::OnCreated() {
    Label::OnCreated();
    AddLinkListener({this, [this](const std::string& target) { onHrefClick(target); }});
}

void HyperlinkText::BuildMesh(Mesh& mesh) {
    constexpr int Corners = 4;
    Label::BuildMesh(mesh);
    // Reads the vertices in fours, with the first and third as opposite corners, so their mean is
    // the point to look for a link at.
    for (int first = 0; first + Corners <= mesh.vertices.Count(); first += Corners) {
        // Shadows, outlines and what a tag colours do not have the label's colour.
        const Vec2 centre = (mesh.vertices[first].position + mesh.vertices[first + 2].position) / 2;
        if (mesh.vertices[first].color != GetColor() || !GetLayout().LinkAt(centre)) continue;
        // The link colour's own alpha is replaced by the label's, so links fade with the text.
        for (int i = 0; i < Corners; ++i) mesh.vertices[first + i].color = HyperlinkColor.WithAlpha(Alpha());
    }
}

} // namespace Zandrel
