#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/script/BookScriptParser.h"
#include "game/script/BookScriptParserList.h"
#include "game/script/WordListBook.h"
#include "support/SourceFolder.h"

namespace Zandrel {

namespace {

namespace fs = std::filesystem;

using testing::IsEmpty;

constexpr int LibrarySize = 12;
constexpr int FullBooks = 3;
constexpr int FullChapters = 3;
constexpr int FullChapterLines = 150;
constexpr int ShortChapterLines = 40;

std::string ReadText(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

/// One column of a book's table, by the name in its head row; nothing when the table is not there.
List<std::string> Column(const fs::path& table, std::string_view name) {
    List<std::string> cells;
    if (!exists(table)) return cells;
    std::optional<int> column;
    for (const std::string& line : Strings::Split(Strings::Replace(ReadText(table), "\r", ""), '\n')) {
        if (line.empty() || line.starts_with('#')) continue;
        const List<std::string> row = Strings::Split(line, '\t');
        if (!column) {
            const int at = row.FindIndex([&](const std::string& cell) { return cell == name; });
            if (at < 0) return cells;
            column = at;
        } else if (row.HasIndex(*column) && !row[*column].empty()) {
            cells.push_back(row[*column]);
        }
    }
    return cells;
}

/// The words that a book's lines may use, from its tables, as the game lists them when it opens the book.
std::string WordsOf(const fs::path& book) {
    struct Source {
        std::string_view list, table, column;
    };
    static constexpr Source Sources[] = {
        {"role", "role", "name"},
        {"video", "video", "name"},
        {"item", "item", "name"},
        {"itemprop", "item_prop", "name"},
        {"itemsign", "item_sign", "name"},
        {"itemsearching", "item_searching", "name"},
        {"itemcollect", "item_collect", "name"},
        {"avatarconfigname", "avatar", "avatarName"},
        {"avatarconfigname", "avatar_en", "name"},
    };
    std::string words;
    for (const std::string& effect : Column(book.parent_path() / "common/config/effect.tsv", "name"))
        words += Concat("effect\t", effect, "\n");
    for (const Source& source : Sources)
        for (const std::string& word : Column(book / "config" / Concat(source.table, ".tsv"), source.column))
            words += Concat(source.list, "\t", word, "\n");
    return words;
}

/// The lines of a chapter that hold something: blank lines and notes to other authors are passed over.
int StoryLines(std::string_view text) {
    int count = 0;
    for (const std::string& line : Strings::Split(text, '\n')) {
        const std::string kept = Strings::Trim(line);
        count += !kept.empty() && !kept.starts_with("//");
    }
    return count;
}

struct LibraryBook {
    std::string name;
    Json record;
    /// The English chapters, from 1.
    List<std::string> chapters;
};

List<LibraryBook> Library() {
    List<LibraryBook> books;
    for (const auto& entry : fs::directory_iterator(SourceFolderHolding("content/books") / "content/books")) {
        if (!exists(entry.path() / "book.json")) continue;
        LibraryBook book{entry.path().filename().string(), Json::Parse(ReadText(entry.path() / "book.json")), {}};
        if (const Json* unlisted = book.record.Find("unlisted"); unlisted && unlisted->AsBool()) continue;
        // The testers' book holds faults on purpose, and no player sees it.
        if (const Json* testers = book.record.Find("testers"); testers && testers->AsBool()) continue;
        for (int chapter = 1; exists(entry.path() / Format("scripts/en/{0}.txt", chapter)); ++chapter)
            book.chapters.push_back(ReadText(entry.path() / Format("scripts/en/{0}.txt", chapter)));
        books.push_back(std::move(book));
    }
    std::sort(books.begin(), books.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return books;
}

bool IsFull(const LibraryBook& book) {
    return book.chapters.Count() >= FullChapters &&
           std::all_of(book.chapters.begin(), book.chapters.end(),
                       [](const std::string& text) { return StoryLines(text) >= FullChapterLines; });
}

/// Compiles chapters without a game around them; an error that a test does not take fails it.
class LibraryBooksTest : public testing::Test, public Object {
protected:
    LibraryBooksTest() {
        Log::OnEntry().Add(this, [this](const LogEntry& entry) {
            if (entry.level >= ELogLevel::Error) m_errors.push_back(entry.text);
        });
    }
    void TearDown() override { EXPECT_THAT(m_errors, IsEmpty()); }
    List<std::string> TakeErrors() { return std::exchange(m_errors, {}); }

    /// The parser of every line of a chapter, compiled with the given words. The chapter must reach its end.
    static std::set<std::string> Parsers(std::string_view words, const std::string& bookName, int chapter,
                                         std::string_view text) {
        WordListBook book(words);
        book.mBookName = bookName;
        BookScriptParserList compiler;
        std::set<std::string> parsers;
        compiler.onLineCompiled = [&parsers](const BookScriptParser* parser) {
            parsers.insert(parser ? Strings::Replace(parser->ClassName(), "BookScriptParser_", "") : "ERROR");
        };
        compiler.ParseContent(bookName, chapter, text);
        const Shared<BookScriptCmdFrame> tree = compiler.BuildCmdTree();
        EXPECT_FALSE(tree->cmdList.empty() || tree->cmdList.back()->GetCmdType() != ECmdType::End)
            << bookName << " " << chapter;
        return parsers;
    }
    static std::set<std::string> CompileChapter(const LibraryBook& book, int chapter) {
        return Parsers(WordsOf(SourceFolderHolding("content/books") / "content/books" / book.name), book.name, chapter,
                       book.chapters[chapter - 1]);
    }

private:
    List<std::string> m_errors;
};

TEST_F(LibraryBooksTest, EveryChapterOfTheLibraryIsUnderstoodAndEnds) {
    for (const LibraryBook& book : Library()) {
        const Json& english = book.record["editions"]["en"];
        // The catalogue offers exactly the chapters that are written.
        EXPECT_EQ(english["chapters"].Count(), book.chapters.Count()) << book.name;
        for (int chapter = 1; chapter <= book.chapters.Count(); ++chapter) {
            const std::set<std::string> parsers = CompileChapter(book, chapter);
            EXPECT_FALSE(parsers.contains("ERROR")) << book.name << " " << chapter;
            EXPECT_THAT(TakeErrors(), IsEmpty()) << book.name << " " << chapter;
        }
    }
}

TEST_F(LibraryBooksTest, TheLibraryHoldsTwelveBooksEachWithItsOwnFace) {
    const List<LibraryBook> books = Library();
    EXPECT_GE(books.Count(), LibrarySize);
    std::set<std::string> covers;
    for (const LibraryBook& book : books) {
        const Json& english = book.record["editions"]["en"];
        EXPECT_FALSE(english["summary"].ToText().empty()) << book.name;
        EXPECT_GT(book.record["tags"].Count(), 0) << book.name;
        const auto longest = std::max_element(book.chapters.begin(), book.chapters.end(),
                                              [](auto& a, auto& b) { return StoryLines(a) < StoryLines(b); });
        EXPECT_TRUE(longest != book.chapters.end() && StoryLines(*longest) >= ShortChapterLines) << book.name;
        // Each cover is drawn from the shared stage with the book's own title and colours.
        const List<std::string> links = Strings::Split(
            ReadText(SourceFolderHolding("content/books") / "content/books" / book.name / "links.txt"), '\n');
        const int cover = links.FindIndex([](const std::string& line) { return line.starts_with("art/cover.svg "); });
        ASSERT_GE(cover, 0) << book.name;
        EXPECT_TRUE(covers.insert(links[cover]).second) << book.name << " shares its cover";
    }
}

TEST_F(LibraryBooksTest, TheClearCacheListNamesEveryBookByItsTitleInEachLanguage) {
    // Each language's column holds the title of the book's edition in that language, or the English one where the
    // book has none; a book missing from the table would be named by its folder.
    const fs::path table = SourceFolderHolding("content/books") / "content/resources/tables/cache_book_name.tsv";
    const List<std::string> folders = Column(table, "globalName");
    for (const LibraryBook& book : Library()) {
        const int row = folders.FindIndex([&](const std::string& folder) { return folder == book.name; });
        EXPECT_GE(row, 0) << book.name << " has no row";
        if (row < 0) continue;
        const Json& editions = book.record["editions"];
        for (const std::string_view language : {"en", "sp", "fr", "ge", "po", "it", "ru"}) {
            const Json* edition = editions.Find(language);
            const std::string title = (edition ? *edition : editions["en"])["title"].AsString();
            const List<std::string> names = Column(table, Concat(language, "BookName"));
            ASSERT_TRUE(names.HasIndex(row)) << language;
            EXPECT_EQ(names[row], title) << book.name << " in " << language;
        }
    }
}

TEST_F(LibraryBooksTest, TheFullBooksUseTheWholeLanguageBetweenThem) {
    // Every kind of line, as the sample chapters of the language's page use them.
    std::set<std::string> language;
    const fs::path sample = SourceFolderHolding("content/books") / "tests/journeys/compiler/sample";
    for (int chapter = 1; chapter <= 3; ++chapter)
        language.merge(
            Parsers(ReadText(sample / "words.tsv"), "sample", chapter, ReadText(sample / Format("{0}.txt", chapter))));

    std::set<std::string> used;
    int fullBooks = 0;
    bool hasPreface = false;
    for (const LibraryBook& book : Library()) {
        if (!IsFull(book)) continue;
        ++fullBooks;
        // The game puts the preface before chapter 1 by itself.
        const Json* preface = book.record["editions"]["en"].Find("preface");
        hasPreface |= preface && !preface->ToText().empty();
        for (int chapter = 1; chapter <= book.chapters.Count(); ++chapter) used.merge(CompileChapter(book, chapter));
    }
    EXPECT_GE(fullBooks, FullBooks);
    if (hasPreface) used.insert("PrefaceContent");
    std::set<std::string> missing;
    std::set_difference(language.begin(), language.end(), used.begin(), used.end(),
                        std::inserter(missing, missing.end()));
    EXPECT_THAT(missing, IsEmpty());
}

} // namespace

} // namespace Zandrel
