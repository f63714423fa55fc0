/*
 * Turns a string into glyph quads in steps: text and style give a layout, then layout, paint and
 * poses give the mesh. Changes of text or style go through Invalidate, which drops the cached
 * layout and sizes, while paint and poses leave the layout alone. Layout and height depend on the
 * node's rectangle too, so both caches remember the size they were made for.
 */
#include "engine/canvas/text/Label.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/ComponentType.h"
#include "engine/text/Font.h"

namespace Engine {

REGISTER_COMPONENT(Label)

void Label::Assign(std::string_view text, EKind kind, std::initializer_list<FormatArg> arguments) {
    // Taken before any member changes, since Text() reads the kind, the filled text and the raw
    // string that are overwritten below.
    const std::string before = Text();
    const bool sameKind = std::exchange(m_textKind, kind) == kind;
    KeepArguments(arguments);
    m_text = text;
    m_filledText = HasArguments() ? Compose(m_text) : std::string();
    // The same string can still look different under another kind, because Style() turns markup
    // off for a literal.
    if (!sameKind || Text() != before) Invalidate();
}

std::string Label::Text() const {
    if (m_textKind != EKind::KeyOrMarkup) return m_text;
    return m_filledText.empty() ? Compose(m_text) : m_filledText;
}

std::string Label::VisibleText() const {
    return Style().richText ? RichText::Strip(Text()) : Text();
}

std::string Label::Key() const {
    return m_textKind == EKind::KeyOrMarkup && m_text.starts_with(Translation::KeyMark) ? m_text.substr(1) : "";
}

void Label::OnLanguageChanged() {
    if (Key().empty()) return;
    if (HasArguments()) m_filledText = Compose(m_text);
    Invalidate();
}

void Label::Invalidate() {
    m_layout.reset();
    m_measured = {-1, -1};
    MarkMeshDirty();
    if (GetNode()) Layout::MarkDirty(OwnNode());
}

TextStyle Label::Style() const {
    TextStyle style = *this;
    style.richText &= m_textKind != EKind::Literal;
    return style;
}

void Label::SetStyle(const TextStyle& style) {
    Restyle<TextStyle>(*this, style);
}

void Label::SetBestFitRange(float smallest, float largest) {
    Restyle(minFontSize, smallest);
    Restyle(maxFontSize, largest);
}

void Label::SetShadow(Color color, Vec2 offset, float blur) {
    Change(m_shadowColor, color);
    Change(m_shadowOffset, offset);
    Change(m_shadowBlur, blur);
}

void Label::SetPoses(List<CharacterPose> poses) {
    m_poses = std::move(poses);
    MarkMeshDirty();
}

const TextLayout& Label::GetLayout() const {
    const Rect box = OwnNode().LocalRect();
    // The exchange comes first so that the box is stored even when there is no layout yet;
    // otherwise the next call would see a stale box and lay out again.
    if (std::exchange(m_layoutBox, box) != box || !m_layout) m_layout = LayoutOf(Text());
    return *m_layout;
}

TextLayout Label::LayoutOf(std::string_view text) const {
    return {text, Style(), OwnNode().LocalRect()};
}

float Label::PreferredWidthOf(std::string_view text) const {
    return TextLayout::PreferredSize(text, Style()).x;
}

float Label::PreferredHeight() const {
    return TextLayout::PreferredSize(Text(), Style(), OwnNode().Size().x).y;
}

int Label::AdvanceOf(char32_t character) const {
    return Font::Named(font).Advance(character, fontSize);
}

List<Rect> Label::BoxesOf(std::string_view part) const {
    // Counted in UTF-16 units of the text without markup: "lo" in "Hello" gives the range 3 to 5.
    const int begin = Strings::IndexOf16(VisibleText(), part);
    return begin < 0 ? List<Rect>() : GetLayout().BoxesOf(begin, begin + Strings::Length16(part));
}

SizeHint Label::Measure(int axis) {
    const float width = OwnNode().Size().x;
    // Only the height depends on the width. Going from 200 to 150 units forgets y and keeps the
    // preferred width.
    if (axis == 1 && std::exchange(m_measuredAtWidth, width) != width) m_measured.y = -1;
    if (m_measured[axis] < 0) m_measured[axis] = axis == 0 ? PreferredWidth() : PreferredHeight();
    return {.preferred = m_measured[axis], .min = axis == 0 || bestFit ? 0.f : -1.f};
}

std::string Label::LinkAt(Vec2 local) const {
    const TextLink* link = GetLayout().LinkAt(local);
    return link ? link->id : std::string();
}

void Label::AddLinkListener(Action<const std::string&> listener) {
    SetTakesTouches(true);
    onLinkClick.Add(std::move(listener));
}

bool Label::TakesEvent(EPointerEvent kind) const {
    return onLinkClick.HasListeners();
}

void Label::OnPointerClick(const PointerEvent& event) {
    const std::string id = LinkAt(Canvas::ScreenToLocal(OwnNode(), event.position));
    if (!id.empty()) onLinkClick(id);
}

TextPaint Label::Paint() const {
    TextPaint paint{GetColor(),     {},          m_outlineColor, m_outlineEnabled ? m_outlineWidth : 0, m_shadowColor,
                    m_shadowOffset, m_shadowBlur};
    if (m_colorTo) {
        const Color top = GetColor().WithAlpha(1);
        // The corners carry the hue here, so the base colour turns white and keeps only the alpha;
        // otherwise the label's colour would count twice.
        paint.color = Color::White().WithAlpha(Alpha());
        paint.corners = {*m_colorTo, top, top, *m_colorTo};
    }
    // Runs after the gradient so that corner colours tint it. Corners without a colour in the list
    // stay as they are.
    for (int i = 0; i < std::min(m_cornerColors.size(), paint.corners.size()); ++i)
        paint.corners[i] = paint.corners[i] * m_cornerColors[i];
    return paint;
}

void Label::BuildMesh(Mesh& mesh) {
    TextMesh::Build(mesh, GetLayout(), Paint(), m_poses);
}

void Label::OnActivated() {
    Graphic::OnActivated();
    Layout::MarkDirty(OwnNode());
}

void Label::OnRectChanged() {
    Graphic::OnRectChanged();
    // Without wrapping, a new width leaves the number of lines alone. With it, the height last
    // reported no longer holds once the width differs from the measured one.
    if (wrap && OwnNode().Size().x != m_measuredAtWidth) Layout::MarkDirty(OwnNode());
}

} // namespace Engine
