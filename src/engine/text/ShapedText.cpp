/*
 * Turns a source text into glyphs with widths in ems, and remembers the results in two generations
 * of a cache. On a miss, `Shape` parses the markup, picks a font for each style, marks the breaks,
 * shapes the runs and then shares out the ligatures. The order counts: runs are cut at the
 * boundaries that `Classify` marks, and ligatures are recognised by the glyph counts that
 * `ShapeRuns` leaves. The cache, the counters and the two break iterators are shared by all calls
 * without a lock.
 */
#include "engine/text/ShapedText.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include "engine/text/Font.h"

namespace Engine {
namespace {

constexpr std::size_t CharactersPerGeneration = 40'000;
constexpr float TabWidth = 1;

using Cache = std::unordered_map<std::string, Shared<const ShapedText>>;
/// When the recent generation is full it becomes the old one, so what is still in use survives.
Cache s_recent, s_old;
std::size_t s_recentCharacters = 0;
int64_t s_shapeCount = 0;

UBreakIterator* OpenBreaker(UBreakIteratorType type) {
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* breaker = ubrk_open(type, "", nullptr, 0, &status);
    if (U_FAILURE(status)) throw Error(Format("The rules for breaking text are missing: {}", u_errorName(status)));
    return breaker;
}

void MarkBreaks(UBreakIterator* breaker, ShapedText& shaped, bool ShapedText::Character::*flag) {
    // `isBoundary` starts out true, so it has to be cleared before the breaker's places are
    // marked.
    for (auto& character : shaped.characters) character.*flag = false;
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(breaker, shaped.rich.text.data(), shaped.rich.Count(), &status);
    // The breaker also reports the end of the text, which has no character to mark.
    for (int at = ubrk_first(breaker); at != UBRK_DONE && at < shaped.rich.Count(); at = ubrk_next(breaker))
        shaped.characters[at].*flag = true;
}

void Classify(ShapedText& shaped) {
    static UBreakIterator* const lines = OpenBreaker(UBRK_LINE);
    static UBreakIterator* const graphemes = OpenBreaker(UBRK_CHARACTER);
    shaped.characters.resize(shaped.rich.Count());
    MarkBreaks(lines, shaped, &ShapedText::Character::mayBreakBefore);
    MarkBreaks(graphemes, shaped, &ShapedText::Character::isBoundary);
    for (int i = 0; i < shaped.rich.Count(); ++i) {
        const char16_t unit = shaped.rich.text[i];
        shaped.characters[i].isSpace = u_isWhitespace(unit);
        shaped.characters[i].endsLine = unit == u'\n' || unit == u'\u2028' || unit == u'\u2029';
        // A tab is a control character and gets no glyphs, so the width set here stands.
        if (unit == u'\t') shaped.characters[i].advance = TabWidth;
    }
}

/// Null for a character that draws nothing.
FontFace* FaceAt(const ShapedText& shaped, int index) {
    UChar32 character;
    // Reads the whole pair, whichever half the index points at.
    U16_GET(shaped.rich.text.data(), 0, index, shaped.rich.Count(), character);
    if (u_iscntrl(character)) return nullptr;
    return &shaped.FontAt(index).FaceFor(character);
}

/// For a character that no font has. The fonts' own marks for that differ, and some are loud.
ShapedGlyph StandIn(const Font& font, int character) {
    constexpr char16_t WhiteSquare = u'\u25a1';
    List<ShapedGlyph> glyphs;
    font.FaceFor(WhiteSquare).Shape({&WhiteSquare, 1}, 0, 1, false, glyphs);
    glyphs.front().character = character;
    return glyphs.front();
}

void ShapeRuns(ShapedText& shaped, bool ligatures) {
    const RichText& rich = shaped.rich;
    for (int begin = 0, end; begin < rich.Count(); begin = end) {
        FontFace* face = FaceAt(shaped, begin);
        for (end = begin + 1; face && end < rich.Count(); ++end) {
            // A run does not end inside a grapheme, so a combining mark is shaped together with
            // its base even if its own face would be another.
            if (!shaped.characters[end].isBoundary) continue;
            if (rich.styleIndices[end] != rich.styleIndices[begin] || FaceAt(shaped, end) != face) break;
        }
        // A character without a face makes a run of one, and no glyphs.
        if (!face) continue;
        const int firstGlyph = shaped.glyphs.Count();
        face->Shape(rich.text, begin, end, ligatures, shaped.glyphs);
        for (int i = firstGlyph; i < shaped.glyphs.Count(); ++i) {
            ShapedGlyph& glyph = shaped.glyphs[i];
            // Glyph 0 is the font's mark for a missing character.
            if (glyph.id == 0) glyph = StandIn(shaped.FontAt(begin), glyph.character);
            ShapedText::Character& character = shaped.characters[glyph.character];
            // Readers take `glyphCount` glyphs from `firstGlyph` on, so the glyphs of one
            // character have to be neighbours in the list.
            if (character.glyphCount++ == 0) character.firstGlyph = i;
            // Makes the offset count from the start of the character: after a first glyph 0.5
            // wide, the second moves on by 0.5.
            glyph.offset.x += character.advance;
            character.advance += glyph.advance;
        }
    }
}

/// Gives each letter of a ligature its share, so that a caret can stand between them.
void ShareLigatures(ShapedText& shaped) {
    // A letter that starts a grapheme but has no glyph was swallowed by the one before. If `ffi`
    // is one glyph 0.9 wide, each letter gets 0.3.
    auto& characters = shaped.characters;
    const auto isSwallowed = [&](int i) {
        return characters[i].glyphCount == 0 && characters[i].isBoundary && u_isalpha(shaped.rich.text[i]);
    };
    for (int begin = 0, end; begin < characters.Count(); begin = end) {
        for (end = begin + 1; end < characters.Count() && isSwallowed(end);) ++end;
        const float share = characters[begin].advance / (end - begin);
        for (int i = begin; i < end; ++i) characters[i].advance = share;
    }
}

Shared<const ShapedText> Shape(std::string_view source, const Font& font, ShapedText::Options options) {
    ++s_shapeCount;
    auto shaped = MakeShared<ShapedText>();
    RichText& rich = shaped->rich = options.markup ? RichText::Parse(source) : RichText::Plain(source);
    // Going unit by unit keeps the length, and with it the source and style indices. So `ß` stays
    // as it is and does not become two letters.
    if (options.upperCase)
        for (char16_t& unit : rich.text) unit = static_cast<char16_t>(u_toupper(unit));
    // Comes before the return for an empty text, because the layout measures an empty row with
    // `fonts[0]`.
    for (const SpanStyle& style : rich.styles)
        shaped->fonts.push_back(&(style.font ? *style.font : font).Styled(style.bold, style.italic));
    if (rich.text.empty()) return shaped;
    Classify(*shaped);
    ShapeRuns(*shaped, options.ligatures);
    ShareLigatures(*shaped);
    return shaped;
}

} // namespace

Shared<const ShapedText> ShapedText::Of(std::string_view source, const Font& font, Options options) {
    std::string key = font.name;
    // The zero byte keeps the font's name from running into what follows, and the options take a
    // fixed number of bytes before the source.
    key += {'\0', char(options.markup), char(options.upperCase), char(options.ligatures)};
    key += source;
    if (const auto recent = s_recent.find(key); recent != s_recent.end()) return recent->second;

    const auto old = s_old.find(key);
    // Held by value, because the swap below destroys the entry that `old` points to.
    const Shared<const ShapedText> shaped = old != s_old.end() ? old->second : Shape(source, font, options);
    s_recentCharacters += key.size();
    if (s_recentCharacters > CharactersPerGeneration) {
        s_old = std::exchange(s_recent, {});
        // The new text is the first of the fresh generation, so the count starts with its key.
        s_recentCharacters = key.size();
    }
    return s_recent[std::move(key)] = shaped;
}

int64_t ShapedText::ShapeCount() {
    return s_shapeCount;
}

} // namespace Engine
