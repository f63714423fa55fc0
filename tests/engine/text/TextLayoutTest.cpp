/*
 * Checks text from markup to mesh: tags are parsed out, a face is found for each letter, lines are
 * broken and placed in a box, and the result is turned into quads. Many widths are measured with
 * WidthOf rather than written down, so a test says which words fit and does not depend on the
 * font's exact advances. Positions in the text count UTF-16 units after the tags are removed,
 * which is why one emoji takes up two.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"
#include "engine/text/GlyphPage.h"
#include "engine/text/TextMesh.h"
#include "support/TempFolder.h"

#include <fstream>
#include <random>

using namespace Engine;
using testing::ElementsAre;

namespace {

Rect Box(float width, float height = 0) {
    return {{}, {width, height}};
}

float WidthOf(std::string_view text, TextStyle style = {}) {
    return TextLayout::PreferredSize(text, style).x;
}

std::vector<std::string> LinesOf(const TextLayout& layout) {
    std::vector<std::string> lines;
    // A line's begin and end index the text left after the tags are gone, not the source. Line
    // breaks and trailing blanks belong to the line they end.
    for (const auto& line : layout.Lines())
        lines.push_back(Strings::FromUtf16(layout.Text().text.substr(line.begin, line.end - line.begin)));
    return lines;
}

TEST(RichText, TakesOutKnownTagsAndKeepsTheRest) {
    const std::pair<const char*, const char*> cases[] = {{"<b>a</B><COLOR=Red>b</color><size=+4>c", "abc"},
                                                         {"<color=\"#ff8f2b\"><size=50>9</color></size>", "9"},
                                                         {"a<br>b", "a\nb"},
                                                         {"1 < 2 <b>x</b> <3 >", "1 < 2 x <3 >"},
                                                         {"<color=#ff", "<color=#ff"},
                                                         {"<color=nope>a</color>", "<color=nope>a</color>"},
                                                         {"<size=1e30>a<font=nope>", "<size=1e30>a<font=nope>"},
                                                         {"<a href=two words>a</a>", "<a href=two words>a</a>"},
                                                         {"<noparse><b></noparse><b>x", "<b>x"}};
    for (const auto& [source, shown] : cases) {
        EXPECT_EQ(RichText::Strip(source), shown);
        // Stripping has to undo escaping exactly, so a source full of valid tags comes back letter
        // for letter instead of being read as markup.
        EXPECT_EQ(RichText::Strip(RichText::Escape(source)), source);
    }
}

TEST(RichText, TagsMayCloseOutOfOrder) {
    // Closing bold leaves the colour opened inside it running: letter 0 has both, letter 1 only
    // the colour, and letter 2 no colour.
    const RichText text = RichText::Parse("<b><color=red>a</b>b</color>c");
    EXPECT_TRUE(text.StyleAt(0).bold && text.StyleAt(0).color);
    EXPECT_TRUE(!text.StyleAt(1).bold && text.StyleAt(1).color);
    EXPECT_FALSE(text.StyleAt(2).color);
}

TEST(Font, EveryFontCoversTheLanguagesWithoutLeavingItsFamily) {
    for (const char* name : {"sans", "sans-medium", "sans-bold", "serif", "serif-italic", "serif-bold"}) {
        const Font& font = Font::Named(name);
        // Comparing addresses shows that the font's own face serves these letters; the next loop
        // asks only that the face found has the letter.
        for (char32_t letter : std::u32string(U"œÉßãñЖё€…«")) EXPECT_EQ(&font.FaceFor(letter), &font.Face()) << name;
        for (char32_t letter : std::u32string(U"中，□♥")) EXPECT_TRUE(font.FaceFor(letter).Has(letter)) << name;
    }
}

TEST(Font, ADamagedFileIsNamedAndTheFallbacksDraw) {
    const TempFolder folder;
    std::ofstream(folder / "broken.ttf") << "not a font";
    Object listener;
    std::string logged;
    Log::OnEntry().Add(&listener, [&](const LogEntry& entry) { logged += entry.text; });
    Font::AddFile("broken", folder / "broken.ttf");
    // The unreadable font still measures like the default one, since the letters come from the
    // fallbacks.
    EXPECT_EQ(WidthOf("Hello", {.font = "broken"}), WidthOf("Hello"));
    EXPECT_THAT(logged, testing::HasSubstr("broken.ttf"));
}

TEST(TextLayout, BreaksWhereTheLanguageAllows) {
    EXPECT_THAT(LinesOf({"one two three", {}, Box(WidthOf("one two"))}), ElementsAre("one two ", "three"));
    // A carriage return with its line feed is one break, and a final newline opens an empty last
    // line.
    EXPECT_THAT(LinesOf({"a\r\n\nb\n", {}, Box(0)}), ElementsAre("a\r\n", "\n", "b\n", ""));
    EXPECT_THAT(LinesOf({"Et toi\u00a0?", {}, Box(WidthOf("Et toi "))}), ElementsAre("Et ", "toi\u00a0?"));
    // At the default size of 40, three of these letters take 120 and would fit in 125, but the
    // comma may not begin a line, so the third letter moves down with it.
    EXPECT_THAT(LinesOf({"中文中，文", {}, Box(125)}), ElementsAre("中文", "中，文"));
    EXPECT_THAT(LinesOf({"oooooo", {}, Box(WidthOf("oooo"))}), ElementsAre("oooo", "oo"));
    // Even a box of width 1 takes one whole character per line: neither the surrogate pair nor the
    // letter with its combining accent is split.
    EXPECT_THAT(LinesOf({"a😀e\u0301", {}, Box(1)}), ElementsAre("a", "😀", "e\u0301"));
}

// A word cut across lines is told apart from lines broken between words, so that a window whose box is too narrow
// for one word of a language shows up as such.
TEST(TextLayout, TellsAWordCutAcrossLines) {
    EXPECT_TRUE(TextLayout("Entscheidungspässe", {}, Box(WidthOf("Entscheidungs"))).BreaksWord());
    EXPECT_FALSE(TextLayout("pases de decisión", {}, Box(WidthOf("pases de"))).BreaksWord());
    EXPECT_FALSE(TextLayout("中文中，文", {}, Box(125)).BreaksWord());
    const TextStyle fitted{.bestFit = true};
    // Best fit shrinks the type until the word fits, where the fixed size had to cut it.
    EXPECT_FALSE(TextLayout("Entscheidungspässe", fitted, Box(WidthOf("Entscheidungs"), 500)).BreaksWord());
}

TEST(TextLayout, ItsPreferredSizeHoldsTheText) {
    const char* text = "Elle s’arrêta <size=60>devant</size> la porte, и долго <b>молчала</b>.";
    for (float width = 250; width < 900; width += 37) {
        const TextStyle style{.font = "serif", .lineSpacing = 1.15f, .letterSpacing = 1.5f};
        const Vec2 size = TextLayout::PreferredSize(text, style, width);
        EXPECT_FALSE(TextLayout(text, style, Box(size.x, size.y)).Overflows());
        // Two units less height must overflow, so a preferred size that is merely generous does
        // not pass.
        EXPECT_TRUE(TextLayout(text, style, Box(size.x, size.y - 2)).Overflows());
    }
}

TEST(TextLayout, AlignsWithoutTrailingBlanks) {
    const Rect box{{-200, -100}, {200, 100}};
    const auto place = [&](EAlignment align) { return TextLayout("Hi  ", {.align = align}, box).Lines()[0].box; };
    EXPECT_NEAR(place(EAlignment::Center).Center().Length(), 0, 0.01f);
    EXPECT_NEAR(place(EAlignment::TopLeft).max.y, 100, 0.01f);
    EXPECT_NEAR(place(EAlignment::BottomRight).max.x, 200, 0.01f);
    EXPECT_NEAR(place(EAlignment::Right).Width(), WidthOf("Hi"), 1);
}

TEST(TextLayout, CutsAtTheBoxAndAtTheLineLimit) {
    const char* text = "<b></b>one two three four";
    const float width = WidthOf("one two") + 2;
    const TextLayout truncated(text, {.overflow = ETextOverflow::Truncate}, Box(width, 10));
    EXPECT_EQ(truncated.VisibleCount(), 8);
    // The source length counts the tags: seven units for the empty bold pair and eight for "one
    // two " make 15.
    EXPECT_EQ(truncated.VisibleSourceLength(), 15);
    EXPECT_FALSE(TextLayout(text, {}, Box(width, 10)).IsTruncated());
    for (const bool wrap : {true, false}) {
        const TextLayout cut(text, {.wrap = wrap, .overflow = ETextOverflow::Ellipsis, .maxLines = 1}, Box(width));
        EXPECT_TRUE(cut.Overflows() && cut.IsTruncated());
        EXPECT_LE(cut.Size().x, width);
        EXPECT_EQ(cut.Glyphs().back().id, TextLayout("…", {}, {}).Glyphs()[0].id);
    }
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatSplitsNoWord) {
    const TextStyle style{.bestFit = true};
    // The box is as wide as the word at size 31, so 32 would split it. The next two cases show the
    // ends of the range, 20 and 40.
    EXPECT_EQ(TextLayout("Weiterlesen", style, Box(WidthOf("Weiterlesen", {.fontSize = 31}), 500)).FontSize(), 31);
    EXPECT_EQ(TextLayout("Weiterlesen", style, Box(20, 20)).FontSize(), 20);
    EXPECT_EQ(TextLayout("Weiterlesen", style, Box(900, 500)).FontSize(), 40);
}

TEST(TextLayout, MapsSourceIndicesLinksAndCarets) {
    const TextLayout layout("😀 <link=terms>our terms</link> go", {}, Box(WidthOf("terms go")));
    // Source index 5 lies inside the link tag and maps to the letter after it, 3. The linked words
    // start at 15, so index 19 is four letters further on, 7.
    EXPECT_EQ(layout.CharacterOfSource(5), 3);
    EXPECT_EQ(layout.CharacterOfSource(19), 7);
    const List<Rect> boxes = layout.BoxesOf(3, 12);
    ASSERT_EQ(boxes.Count(), 2);
    for (const Rect& box : boxes) EXPECT_EQ(layout.LinkAt(box.Center())->id, "terms");
    EXPECT_FALSE(layout.LinkAt(layout.Characters().back().box.Center()));
    // Place 1 would fall between the two halves of the emoji and is not among those tried; 15 is
    // the end of the text.
    for (int place : {0, 2, 5, 7, 15}) EXPECT_EQ(layout.CaretNearest(layout.CaretBox(place).Center()), place);
}

TEST(TextLayout, SurvivesAnyJumbleOfMarkupAndBytes) {
    const char* pieces[] = {"<b>",       "</b>", "<size=0>", "<size=-99>", "<link=a>", "</link>",
                            "<noparse>", "<u>",  "<",        "\n",         "\r",       "\t",
                            " ",         "ffi",  "\xff",     "😀",          "\u0301",   "中,"};
    // A fixed seed repeats the same sequence on each run, so a failing round comes up again, and
    // the trace prints its text.
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int i = random() % 12; i > 0; --i) text += pieces[random() % std::size(pieces)];
        const TextStyle style{.font = "serif",
                              .wrap = random() % 2 == 0,
                              .overflow = ETextOverflow(random() % 3),
                              .maxLines = int(random() % 3),
                              .bestFit = random() % 2 == 0};
        SCOPED_TRACE(text);
        const TextLayout layout(text, style, Box(random() % 120, random() % 120));
        for (int place = 0; place <= layout.Text().Count(); ++place)
            ASSERT_LE(layout.CaretNearest(layout.CaretBox(place).Center()), layout.VisibleCount());
        Mesh mesh;
        TextMesh::Build(mesh, layout, {});
    }
}

TEST(TextMesh, OnlyDrawingRasterisesAndAFullPageGivesWay) {
    std::string text;
    for (char32_t letter = U'一'; letter < U'一' + 100; ++letter) Strings::Append(text, letter);
    const int64_t before = GlyphPage::RasterisedCount();
    const TextLayout layout(text, {.fontSize = 100}, {});
    EXPECT_EQ(GlyphPage::RasterisedCount(), before);

    const Shared<Texture> first = GlyphPage::Current().GetTexture();
    // Glyphs are added until the page has no room for another, so the build below has to move on
    // to a new page.
    for (uint32_t glyph = 1; GlyphPage::Current().Find(Font::Named("sans").Face(), glyph, 100);) ++glyph;
    Mesh mesh;
    TextMesh::Build(mesh, layout, {});
    // Four vertices for each of the 100 letters.
    EXPECT_EQ(mesh.vertices.Count(), 400);
    EXPECT_FALSE(mesh.texture == first);
}

} // namespace
