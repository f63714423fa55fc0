/*
 * Lays shaped text out in a box, where y grows upwards, and answers questions about carets, links
 * and places. The constructor fetches the shaped text and runs a `Typesetter`, which breaks the
 * text into rows, checks whether they fit, cuts them if not, and only then places characters,
 * glyphs and lines. Rows are measured in final units, while the shaped text stays in ems, so
 * trying another size repeats the breaking but not the shaping. The later queries read the placed
 * characters and lines.
 */
#include "engine/text/TextLayout.h"

#include <limits>

#include "engine/text/Font.h"

namespace Engine {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
/// A box made from a preferred size must hold its text despite rounding.
constexpr float Slack = 0.05f;
/// An ellipsis replaces these instead of following them.
constexpr std::u16string_view PausingMarks = u",;:.";

float Limit(float length) {
    // A length of 0 or less means no limit, which `PreferredSize` relies on for its height.
    return length > 0 ? length + Slack : Unlimited;
}

} // namespace

/// Fills a `TextLayout`: breaks the text into rows, picks the size, cuts, and places the glyphs.
class Typesetter {
public:
    Typesetter(TextLayout& layout, const TextStyle& style, const Rect& box)
        : m_layout(layout),
          m_shaped(*layout.m_shaped),
          m_characters(m_shaped.characters),
          m_style(style),
          m_box(box),
          m_limit{Limit(box.Width()), Limit(box.Height())} {}

    void Run() {
        // `BestSize` leaves the rows of the last size it tried, which need not be the one it
        // returns, so the text is broken once more.
        Break(m_style.bestFit ? BestSize() : m_style.fontSize);
        m_layout.m_overflows = !Fits();
        m_layout.m_breaksWord = m_brokeWord;
        if (m_layout.m_overflows) Cut();
        Place();
    }

private:
    struct Row {
        int begin, end;
        float width = 0, ascent = 0, descent = 0;
        /// From the top of the text down to the baseline.
        float depth = 0;
        /// Where what is drawn ends: before `end` when the row is too wide.
        int shownEnd = end;
        bool ellipsis = false;
    };

    // Halves the range of whole sizes and tries the largest first, so a text that fits there takes
    // one round. From 10 to 20: if 20 fails, 15 is next; if that fits, 17. The middle is rounded
    // up, or a range of two sizes would try the lower one forever. The smallest size is returned
    // even if it does not fit, and `Cut` deals with the rest.
    int BestSize() {
        int high = Numbers::Floor(m_style.maxFontSize > 0 ? m_style.maxFontSize : m_style.fontSize);
        int low = std::min(high, std::max(1, Numbers::Ceil(m_style.minFontSize)));
        for (int size = high; low < high; size = high - (high - low) / 2) {
            Break(size);
            if (Fits() && !m_brokeWord)
                low = size;
            else
                high = size - 1;
        }
        return low;
    }

    void Break(float fontSize) {
        // Has to come first, because `SizeAt` reads it.
        m_layout.m_fontSize = fontSize;
        m_advances.resize(m_characters.Count());
        for (int i = 0; i < m_characters.Count(); ++i) {
            const float advance = m_characters[i].advance;
            // Characters without width, such as combining marks, get no letter spacing either.
            m_advances[i] = advance > 0 ? advance * m_layout.SizeAt(i) + m_style.letterSpacing : 0;
        }
        m_rows.clear();
        m_brokeWord = false;
        // `RowEnd` returns a place after `begin`, so the loop comes to an end.
        for (int begin = 0; begin < m_characters.Count(); begin = m_rows.back().end) AddRow(begin, RowEnd(begin));
        // An empty text, or one that ends in a line break, gets an empty last row. So there is at
        // least one row, which later steps count on, and the caret has a line to stand on.
        if (m_rows.empty() || m_characters.back().endsLine) AddRow(m_characters.Count(), m_characters.Count());
    }

    int RowEnd(int begin) {
        // Each advance includes a gap, but the last letter needs none: three letters of 10 with a
        // spacing of 2 make 36 - 2 = 34.
        float width = -m_style.letterSpacing;
        int lastBreak = begin, lastBoundary = begin;
        for (int i = begin; i < m_characters.Count(); ++i) {
            const ShapedText::Character& character = m_characters[i];
            if (character.endsLine) return i + 1;
            if (character.mayBreakBefore) lastBreak = i;
            // A letter without glyphs may be the inside of a ligature, where a row must not be
            // cut.
            if (character.isBoundary && character.glyphCount > 0) lastBoundary = i;
            width += m_advances[i];
            // Spaces may hang over the edge. The first letter stays on the row however narrow the
            // box is, or the row would be empty.
            if (!m_style.wrap || character.isSpace || width <= m_limit.x || lastBoundary == begin) continue;
            m_brokeWord |= lastBreak == begin;
            // Without a place to break after `begin`, the row is cut inside the word.
            return lastBreak > begin ? lastBreak : lastBoundary;
        }
        return m_characters.Count();
    }

    void AddRow(int begin, int end) {
        // Blanks at the end do not count towards the width, so they do not shift centred or
        // right-aligned rows.
        Row row{begin, end, Width(begin, WithoutBlanks(begin, end))};
        const auto reach = [&](const Font& font, float size) {
            row.ascent = std::max(row.ascent, font.ascent * size);
            row.descent = std::max(row.descent, font.descent * size);
        };
        if (begin == end) reach(*m_shaped.fonts[0], m_layout.m_fontSize);
        // Font and size change only with the style, so measuring the first character of each
        // stretch is enough.
        for (int i = begin; i < end; ++i)
            if (i == begin || m_shaped.rich.styleIndices[i] != m_shaped.rich.styleIndices[i - 1])
                reach(m_shaped.FontAt(i), m_layout.SizeAt(i));
        // The first baseline lies one ascent down, whatever the line spacing. With ascent 8,
        // descent 2 and spacing 1.5, the second lies at 8 + 10 * 1.5 = 23.
        row.depth = row.ascent;
        if (!m_rows.empty())
            row.depth = m_rows.back().depth + (m_rows.back().descent + row.ascent) * m_style.lineSpacing;
        m_rows.push_back(row);
    }

    int WithoutBlanks(int begin, int end) const {
        while (end > begin && m_characters[end - 1].isSpace) --end;
        return end;
    }

    float Width(int begin, int end) const {
        float width = begin < end ? -m_style.letterSpacing : 0;
        for (int i = begin; i < end; ++i) width += m_advances[i];
        return width;
    }

    int RowsThatFit(float height) const {
        const int most = m_style.maxLines > 0 ? std::min(m_style.maxLines, m_rows.Count()) : m_rows.Count();
        int count = 0;
        while (count < most && m_rows[count].depth + m_rows[count].descent <= height) ++count;
        return count;
    }

    bool Fits() const {
        // Rows beyond `maxLines` count as not fitting too.
        return RowsThatFit(m_limit.y) == m_rows.Count() &&
               !m_rows.Any([&](const Row& row) { return row.width > m_limit.x; });
    }

    void Cut() {
        const bool spills = m_style.overflow == ETextOverflow::Overflow;
        // One row is kept even if the box is too low for it. Text that may overflow loses only the
        // rows beyond `maxLines`.
        const int kept = std::max(1, RowsThatFit(spills ? Unlimited : m_limit.y));
        // False if all that goes is the empty row after a final line break; then no ellipsis is
        // due.
        const bool dropsText = m_rows[kept - 1].end < m_characters.Count();
        m_rows.erase(m_rows.begin() + kept, m_rows.end());
        if (spills) return;
        for (Row& row : m_rows)
            if (row.width > m_limit.x || (dropsText && &row == &m_rows.back())) Shorten(row);
    }

    void Shorten(Row& row) {
        row.ellipsis = m_style.overflow == ETextOverflow::Ellipsis;
        // Reached when rows below were dropped: without an ellipsis to add, a row that fits stays
        // whole.
        if (!row.ellipsis && row.width <= m_limit.x) return;
        const float mark = row.ellipsis ? Ellipsis(row.begin).advance * m_layout.SizeAt(row.begin) : 0;
        float width = mark - m_style.letterSpacing;
        // Takes letters while they fit beside the mark: with a limit of 50, a mark of 10 and
        // letters of 15, two stay. If the cut falls on a character without glyphs, it moves back
        // to the one that draws it, so a ligature is not shown in part.
        int end = row.begin;
        while (end < row.end && (width += m_advances[end]) <= m_limit.x) ++end;
        while (end > row.begin && end < row.end && m_characters[end].glyphCount == 0) --end;
        // Blanks and one pausing mark go before an ellipsis: `Hello, ` becomes `Hello…`.
        end = WithoutBlanks(row.begin, end);
        if (row.ellipsis && end > row.begin && PausingMarks.find(m_shaped.rich.text[end - 1]) != PausingMarks.npos)
            end = WithoutBlanks(row.begin, end - 1);
        row.shownEnd = end;
        row.width = Width(row.begin, row.shownEnd) + mark;
    }

    ShapedGlyph Ellipsis(int character) const {
        // Goes through the cache of shaped texts, so asking for it again is cheap.
        return ShapedText::Of("\u2026", m_shaped.FontAt(character), {})->glyphs.front();
    }

    void Place() {
        const Vec2 share = LeadingShare(m_style.align);
        m_layout.m_size.y = m_rows.back().depth + m_rows.back().descent;
        // The free height is split by the alignment: with a box of 100, a text of 40 and a share
        // of 0.5, the text starts 30 below the top. A text that is too tall makes it negative and
        // sticks out instead.
        const float top = m_box.max.y - (m_box.Height() - m_layout.m_size.y) * share.y;
        m_layout.m_characters.reserve(m_characters.size());
        m_layout.m_glyphs.reserve(m_shaped.glyphs.size());
        for (const Row& row : m_rows) {
            m_layout.m_size.x = std::max(m_layout.m_size.x, row.width);
            PlaceRow(row, {m_box.min.x + (m_box.Width() - row.width) * share.x, top - row.depth});
        }
        // Characters cut from earlier rows keep an entry, so that indices match the text; those
        // after the last shown one are dropped.
        m_layout.m_characters.resize(m_rows.back().shownEnd);
    }

    void PlaceRow(const Row& row, Vec2 pen) {
        const Rect box{{pen.x, pen.y - row.descent}, {pen.x + row.width, pen.y + row.ascent}};
        for (int i = row.begin; i < row.end; ++i) {
            const bool shown = i < row.shownEnd;
            // A hidden character gets a box without width where the shown part ends.
            const float right = shown ? pen.x + m_advances[i] : pen.x;
            // The line is added after its characters, so the present count is its index.
            m_layout.m_characters.push_back({{{pen.x, box.min.y}, {right, box.max.y}}, m_layout.m_lines.Count()});
            if (shown && !m_characters[i].isSpace) PlaceGlyphs(i, pen);
            pen.x = right;
        }
        if (row.ellipsis) {
            const ShapedGlyph mark = Ellipsis(row.begin);
            // The mark is assigned to the last character shown, or to the first of the row if none
            // is.
            const int last = std::max(row.begin, row.shownEnd - 1);
            m_layout.m_glyphs.push_back({mark.face, mark.id, last, pen, m_layout.SizeAt(row.begin)});
        }
        m_layout.m_lines.push_back({row.begin, row.end, pen.y, box});
    }

    void PlaceGlyphs(int character, Vec2 pen) {
        const float size = m_layout.SizeAt(character);
        for (int i = 0; i < m_characters[character].glyphCount; ++i) {
            const ShapedGlyph& glyph = m_shaped.glyphs[m_characters[character].firstGlyph + i];
            m_layout.m_glyphs.push_back({glyph.face, glyph.id, character, pen + glyph.offset * size, size});
        }
    }

    TextLayout& m_layout;
    const ShapedText& m_shaped;
    const List<ShapedText::Character>& m_characters;
    const TextStyle& m_style;
    const Rect m_box;
    const Vec2 m_limit;
    // Widths at the size last given to `Break`, with letter spacing.
    std::vector<float> m_advances;
    List<Row> m_rows;
    bool m_brokeWord = false;
};

// Ligatures are used only without letter spacing, since no gap could open inside a single glyph.
TextLayout::TextLayout(std::string_view source, const TextStyle& style, const Rect& box)
    : m_shaped(
          ShapedText::Of(source, Font::Named(style.font), {style.richText, style.upperCase, style.letterSpacing == 0})),
      m_sourceLength(Strings::Length16(source)),
      m_nominalSize(std::max(1.f, style.fontSize)) {
    // Runs in the body because it reads the shaped text and the nominal size set above.
    Typesetter(*this, style, box).Run();
}

Vec2 TextLayout::PreferredSize(std::string_view source, const TextStyle& style, float width) {
    TextStyle natural = style;
    natural.bestFit = false;
    natural.overflow = ETextOverflow::Overflow;
    const Vec2 size = TextLayout(source, natural, {{}, {width, 0}}).Size();
    // Takes half the slack off before rounding up, so 40.01 gives 40 and not 41. What is lost is
    // less than the slack that `Limit` adds to the box again.
    return {std::ceil(size.x - Slack / 2), std::ceil(size.y - Slack / 2)};
}

int TextLayout::VisibleSourceLength() const {
    return IsTruncated() ? Text().sourceIndices[VisibleCount()] : m_sourceLength;
}

float TextLayout::SizeAt(int character) const {
    const SpanStyle& style = Text().StyleAt(character);
    // Offsets are scaled with the font size, so fixed sizes shrink in a best fit too. With a
    // nominal size of 20 and a fitted size of 10, `<size=40>` gives 20 and `<size=+4>` gives 12.
    return std::max(1.f, m_fontSize * (style.sizeFactor + style.sizeOffset / m_nominalSize));
}

List<Rect> TextLayout::BoxesOf(int begin, int end) const {
    List<Rect> boxes;
    int line = -1;
    for (int i = std::max(begin, 0); i < std::min(end, VisibleCount()); ++i) {
        const Character& character = m_characters[i];
        // The first character on a line opens a box, and those after it stretch the box to the
        // right.
        if (std::exchange(line, character.line) != character.line) boxes.push_back(character.box);
        boxes.back().max.x = character.box.max.x;
    }
    return boxes;
}

const TextLink* TextLayout::LinkAt(Vec2 point) const {
    for (const TextLink& link : Text().links)
        if (BoxesOf(link.begin, link.end).Any([&](const Rect& box) { return box.Contains(point); })) return &link;
    return nullptr;
}

Rect TextLayout::CaretBox(int character) const {
    const bool atEnd = character >= VisibleCount();
    const Line& last = m_lines.back();
    Rect box = atEnd ? last.box : m_characters[std::max(character, 0)].box;
    // Behind the last character, if the last line has any; in an empty last line the caret stays
    // at the left edge.
    if (atEnd && last.begin < VisibleCount()) box.min.x = m_characters.back().box.max.x;
    box.max.x = box.min.x;
    return box;
}

int TextLayout::CaretNearest(Vec2 point) const {
    // A point above the text falls to the first line, and one below it to the last.
    int index = 0;
    while (index + 1 < m_lines.Count() && point.y < m_lines[index].box.min.y) ++index;
    const Line& line = m_lines[index];
    // The end of any line but the last is the start of the next.
    int last = index + 1 < m_lines.Count() ? line.end - 1 : VisibleCount();
    while (last > line.begin && last < Text().Count() && !m_shaped->characters[last].isBoundary) --last;
    // The left half of a letter puts the caret before it, the right half after it.
    for (int i = line.begin; i < last; ++i)
        if (m_shaped->characters[i].isBoundary && point.x < m_characters[i].box.Center().x) return i;
    return last;
}

} // namespace Engine
