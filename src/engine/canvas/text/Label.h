#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/pointer/PointerEvent.h"
#include "engine/text/TextMesh.h"
#include "engine/text/Translation.h"

namespace Engine {

/// Text in the node's rectangle; see `RichText` for the markup and `TextStyle` for the settings. A text that begins
/// with "^" is a key, and follows the language. Everything can be measured at any time, even while inactive.
///
///     <Label text="^text_title" font="serif" fontSize="64" align="Center" maxLines="2" overflow="Ellipsis"/>
class Label : public Graphic,
              public ILayoutSource,
              public IPointerClick,
              public IPointerFilter,
              protected TextStyle,
              private TranslatedText {
public:
    Label() : Graphic(false) {}

    // The text

    /// With arguments, it is a `Format` pattern or the key of one. Pass what players wrote through `RichText::Escape`.
    template <class... Args>
    void SetText(std::string_view textOrKey, const Args&... args) {
        Assign(textOrKey, EKind::KeyOrMarkup, {FormatArg(args)...});
    }
    /// Never taken as a key or as markup: for what players type.
    void SetLiteralText(std::string_view text) { Assign(text, EKind::Literal, {}); }
    /// Markup that is never taken as a key: for the lines of a book.
    void SetMarkup(std::string_view text) { Assign(text, EKind::Markup, {}); }
    /// Translated and filled in, with its markup.
    std::string Text() const;
    /// Without markup, and whole even when it is cut or shown in capitals.
    std::string VisibleText() const;
    /// Without the "^"; empty when the text is no key.
    std::string Key() const;

    // Where the glyphs go

    TextStyle Style() const;
    void SetStyle(const TextStyle& style);
    const std::string& FontName() const { return font; }
    void SetFont(const std::string& name) { Restyle(font, name); }
    float FontSize() const { return fontSize; }
    void SetFontSize(float size) { Restyle(fontSize, size); }
    EAlignment Align() const { return align; }
    void SetAlign(EAlignment alignment) { Restyle(align, alignment); }
    void SetWrap(bool on) { Restyle(wrap, on); }
    void SetOverflow(ETextOverflow mode) { Restyle(overflow, mode); }
    void SetMaxLines(int count) { Restyle(maxLines, count); }
    void SetLineSpacing(float factor) { Restyle(lineSpacing, factor); }
    void SetLetterSpacing(float units) { Restyle(letterSpacing, units); }
    void SetBestFit(bool on) { Restyle(bestFit, on); }
    void SetBestFitRange(float smallest, float largest);
    void SetRichText(bool on) { Restyle(richText, on); }
    void SetUpperCase(bool on) { Restyle(upperCase, on); }

    // How they look

    Color OutlineColor() const { return m_outlineColor; }
    void SetOutlineColor(Color color) { Change(m_outlineColor, color); }
    /// Up to a ninth of the font size.
    float OutlineWidth() const { return m_outlineWidth; }
    void SetOutlineWidth(float width) { Change(m_outlineWidth, width); }
    bool IsOutlineEnabled() const { return m_outlineEnabled; }
    void SetOutlineEnabled(bool on) { Change(m_outlineEnabled, on); }
    void SetShadow(Color color, Vec2 offset = {0, -2}, float blur = 2);
    /// Each glyph runs from the label's colour at its top to this one at its foot.
    void SetGradient(std::optional<Color> to) { Change(m_colorTo, to); }
    std::optional<Color> Gradient() const { return m_colorTo; }
    /// Multiplies the corners of each glyph.
    void SetCornerColors(const CornerColors& colors) {
        Change(m_cornerColors, List<Color>(colors.begin(), colors.end()));
    }
    /// For animations: by character, and empty for none. It moves quads and lays nothing out.
    void SetPoses(List<CharacterPose> poses);

    // Measuring

    /// The text as it is set now, in the node's own space. It holds until the next change.
    const TextLayout& GetLayout() const;
    /// Another text, as this label would set it.
    TextLayout LayoutOf(std::string_view text) const;
    /// Without wrapping; and at the node's present width.
    float PreferredWidth() const { return PreferredWidthOf(Text()); }
    float PreferredHeight() const;
    float PreferredWidthOf(std::string_view text) const;
    /// Whole units, at the label's font and size.
    int AdvanceOf(char32_t character) const;
    /// Whether the text needs more room than the node has, be it cut or spilling out.
    bool Overflows() const { return GetLayout().Overflows(); }
    /// Whether a word too wide for the box goes on in the next line.
    bool BreaksWord() const { return GetLayout().BreaksWord(); }
    /// Where the first occurrence in the visible text lies, in the node's own space: a rectangle for each line.
    List<Rect> BoxesOf(std::string_view part) const;

    /// The id of the link at this point of the node's own space; empty where there is none.
    std::string LinkAt(Vec2 local) const;
    /// Makes the label take touches, and tells the id of each link that is tapped.
    void AddLinkListener(Action<const std::string&> listener);
    Signal<const std::string&> onLinkClick;

    SizeHint Measure(int axis) override;
    bool TakesEvent(EPointerEvent kind) const override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void BuildMesh(Mesh& mesh) override;
    void OnActivated() override;
    void OnRectChanged() override;

private:
    enum class EKind { KeyOrMarkup, Markup, Literal };

    template <class T>
    void Restyle(T& field, const T& value) {
        if (Change(field, value)) Invalidate();
    }
    void Assign(std::string_view text, EKind kind, std::initializer_list<FormatArg> arguments);
    void Invalidate();
    void OnLanguageChanged() override;
    TextPaint Paint() const;

    std::string m_text;
    EKind m_textKind = EKind::KeyOrMarkup;
    /// The text with its arguments filled in. A field, as a clone does not get the arguments.
    std::string m_filledText;
    Color m_outlineColor = Color::Black();
    float m_outlineWidth = 0;
    bool m_outlineEnabled = true;
    Color m_shadowColor = Color::Clear();
    Vec2 m_shadowOffset{0, -2};
    float m_shadowBlur = 2;
    std::optional<Color> m_colorTo;
    List<Color> m_cornerColors;
    FIELDS(Label, m_text, m_textKind, m_filledText, font, fontSize, align, wrap, overflow, maxLines, lineSpacing,
           letterSpacing, bestFit, minFontSize, maxFontSize, richText, upperCase, m_outlineColor, m_outlineWidth,
           m_outlineEnabled, m_shadowColor, m_shadowOffset, m_shadowBlur, m_colorTo, m_cornerColors)

    List<CharacterPose> m_poses;
    mutable std::optional<TextLayout> m_layout;
    mutable Rect m_layoutBox;
    /// What layouts were last told, and the width that the height was for; negative when not known.
    Vec2 m_measured{-1, -1};
    float m_measuredAtWidth = -1;
};

} // namespace Engine
