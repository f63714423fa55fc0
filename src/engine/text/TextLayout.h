#pragma once

#include "engine/text/ShapedText.h"
#include "engine/text/TextStyle.h"

namespace Engine {

/// A text set in a box, without drawing anything. Positions are in the box's space.
///
/// A "character" is a UTF-16 unit of the text without its markup; `CharacterOfSource` maps from the text as written.
class TextLayout {
public:
    struct Line {
        /// Its characters, with the blanks and the line break that end it.
        int begin, end;
        float baseline;
        /// Without those blanks.
        Rect box;
    };

    struct Character {
        /// As wide as its advance and as tall as its line.
        Rect box;
        int line;
    };

    struct Glyph {
        FontFace* face;
        uint32_t id;
        int character;
        Vec2 pen;
        float size;
    };

    /// A side of the box that is not longer than zero sets no limit.
    TextLayout(std::string_view source, const TextStyle& style, const Rect& box);

    /// The room that the text asks for when it may be `width` wide (0: any) and as tall as it likes.
    static Vec2 PreferredSize(std::string_view source, const TextStyle& style, float width = 0);

    const RichText& Text() const { return m_shaped->rich; }
    const ShapedText& Shaped() const { return *m_shaped; }
    /// The size that best fit chose, else the style's.
    float FontSize() const { return m_fontSize; }
    /// The extent of what is shown.
    Vec2 Size() const { return m_size; }
    /// Whether the whole text needs more than the box or the line limit gives, cut or not.
    bool Overflows() const { return m_overflows; }
    /// Whether a word was too wide for a line of its own and goes on in the next.
    bool BreaksWord() const { return m_breaksWord; }
    bool IsTruncated() const { return VisibleCount() < Text().Count(); }

    /// There is always a line, even for an empty text.
    const List<Line>& Lines() const { return m_lines; }
    /// The characters before the cut.
    const List<Character>& Characters() const { return m_characters; }
    const List<Glyph>& Glyphs() const { return m_glyphs; }
    int VisibleCount() const { return m_characters.Count(); }
    /// The same counted in the source, markup included: its whole length when nothing is cut.
    int VisibleSourceLength() const;
    int CharacterOfSource(int sourceIndex) const { return Text().CharacterOfSource(sourceIndex); }
    float SizeAt(int character) const;

    /// One rectangle for each line that the characters from `begin` up to `end` touch.
    List<Rect> BoxesOf(int begin, int end) const;
    /// Null where there is none.
    const TextLink* LinkAt(Vec2 point) const;
    /// A rectangle of no width before the character, which may be one past the last.
    Rect CaretBox(int character) const;
    int CaretNearest(Vec2 point) const;

private:
    friend class Typesetter;

    Shared<const ShapedText> m_shaped;
    int m_sourceLength;
    /// The style's size, which size tags are relative to.
    float m_nominalSize;
    float m_fontSize;
    Vec2 m_size;
    bool m_overflows = false;
    bool m_breaksWord = false;
    List<Line> m_lines;
    List<Character> m_characters;
    List<Glyph> m_glyphs;
};

} // namespace Engine
