/*
 * Writes outline, gradient and letter spacing into the label on the same node when a component is
 * activated, and takes them back when it is deactivated. Outline changes are passed on at once, a
 * new gradient while its component is active, and the spacing on activation. The label is looked
 * up at each use and not stored.
 */
#include "game/widgets/text/TextEffects.h"

#include "engine/canvas/text/Label.h"

namespace Zandrel {

REGISTER_COMPONENT(OutLineTool)
REGISTER_COMPONENT(TextGradient)
REGISTER_COMPONENT(TextSpacing)

namespace {

/// For each direction, which corners take the start colour: lower left, upper left, upper right, lower right.
constexpr bool TakesStartColor[][4] = {
    {false, true, true, false},
    {true, true, false, false},
    {false, true, false, true},
    {true, false, true, false},
};

} // namespace

Color OutLineTool::OutlineColor() const {
    return m_OutlineColor;
}

int OutLineTool::OutlineWidth() const {
    return m_OutlineWidth;
}

void OutLineTool::SetOutlineColor(Color color) {
    m_OutlineColor = color;
    RefreshOutline();
}

void OutLineTool::SetOutlineWidth(int width) {
    m_OutlineWidth = width;
    RefreshOutline();
}

void OutLineTool::OnActivated() {
    RefreshOutline();
}

void OutLineTool::OnDeactivated() {
    RefreshOutline();
}

void OutLineTool::RefreshOutline() {
    const Ref<Label> label = OwnNode().Get<Label>();
    if (!label) return;
    label->SetOutlineColor(m_OutlineColor);
    // A width of 0 takes the outline away. A width set while the component is disabled is stored,
    // and shows when it is activated.
    label->SetOutlineWidth(IsEnabled() ? m_OutlineWidth : 0);
}

void TextGradient::SetGradient(Color start, Color end, GradientDirection way) {
    // The cast makes a negative direction a huge number, so one comparison covers both ends of the
    // table.
    if (std::size_t(way) >= std::size(TakesStartColor)) throw Error(Concat("No gradient has the direction ", int(way)));
    startColor = start;
    endColor = end;
    direction = way;
    if (IsActiveAndEnabled()) Apply();
}

void TextGradient::OnActivated() {
    const Ref<Label> label = OwnNode().Get<Label>();
    if (!label) return;
    // Must be read before Apply turns the label white, since OnDeactivated puts this colour back.
    m_labelColor = label->GetColor();
    // Going through SetGradient also checks a direction that came from the fields, before Apply
    // uses it as an index.
    SetGradient(startColor, endColor, direction);
}

void TextGradient::Apply() {
    const Ref<Label> label = OwnNode().Get<Label>();
    if (!label) return;
    CornerColors corners;
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = TakesStartColor[int(direction)][i] ? startColor : endColor;
    // The label's current alpha is kept, here and when its colour is put back, so a fade is not
    // undone.
    label->SetColor(Color::White().WithAlpha(label->Alpha()));
    label->SetCornerColors(corners);
}

void TextGradient::OnDeactivated() {
    const Ref<Label> label = OwnNode().Get<Label>();
    if (!label) return;
    label->SetColor(m_labelColor.WithAlpha(label->Alpha()));
    label->SetCornerColors({});
}

void TextSpacing::OnActivated() {
    if (const Ref<Label> label = OwnNode().Get<Label>())
        label->SetLetterSpacing(_textSpacing);
    else
        Log::Error("Missing Text component");
}

void TextSpacing::OnDeactivated() {
    const Ref<Label> label = OwnNode().Get<Label>();
    // Nothing changes while the component itself is still enabled. The spacing goes to 0, not to
    // what the label had before activation.
    if (label && !IsEnabled()) label->SetLetterSpacing(0);
}

} // namespace Zandrel
