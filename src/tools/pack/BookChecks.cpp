/*
 * Checks the choice feedback in book scripts against the option_feed_back table while content is
 * packed. CheckBookScripts gathers the table's row ids once, walks the chapter files line by line,
 * and reports each bad feedback line with its file, line number and chapter.
 */
#include "tools/pack/BookChecks.h"

#include "engine/core/Pattern.h"

namespace Pack {
namespace {

constexpr std::string_view ScriptsStart = "service/books/";
// The first four of the five attributes name rows; the fifth only has to be a whole number.
constexpr int FeedbackAttributes = 5, FeedbackRows = 4;

/// "* optionFB * STYLE (ATTRIBUTES) : text", with the attributes as the first group.
const Pattern FeedbackLine(R"(^\s*\*\s*optionFB\s*\*\s*\S+\s*\(([^)]*)\))");

// Without the table the set is empty, and then any attribute that names a row counts as a fault.
std::unordered_set<std::string> FeedbackRowIds(const Tables& tables) {
    std::unordered_set<std::string> ids;
    if (const auto table = tables.ByName().find("option_feed_back"); table != tables.ByName().end())
        for (const Table::Row& row : table->second.Rows())
            if (const std::string* id = row.cells.Find("id")) ids.insert(*id);
    return ids;
}

/// Why the attributes of a feedback line cannot be shown, or nothing.
std::optional<std::string> FeedbackFault(const std::string& attributes, const std::unordered_set<std::string>& rows) {
    List<std::string> parts;
    for (const std::string_view part : Strings::SplitViews(attributes, ',')) parts.push_back(Strings::Trim(part));
    const auto whole = [](const std::string& part) { return Numbers::ParseInt(part).has_value(); };
    if (parts.Count() != FeedbackAttributes || !std::ranges::all_of(parts, whole))
        return Format(
            "the feedback's attributes \"{}\" are not five whole numbers apart by \",\", such as "
            "\"1,0,1,0,0\"",
            attributes);
    // "0" stands for no row. For "1,0,1,0,0" only row 1 is looked up. Ids are compared as text, so
    // they must be written just as in the table.
    for (int index = 0; index < FeedbackRows; ++index)
        if (parts[index] != "0" && !rows.contains(parts[index]))
            return Format("the feedback names row {} of option_feed_back, which does not exist", parts[index]);
    return std::nullopt;
}

/// "chapter 2 (fr) of en_salt_letter" for "service/books/en_salt_letter/scripts/fr/2.txt".
std::string ChapterOf(const std::string& path) {
    // The example path splits into six parts: the book is part 2, the language part 4 and the file
    // part 5. A path with fewer parts is returned whole.
    const List<std::string> parts = Strings::Split(path, '/');
    if (parts.Count() < 6) return path;
    const std::string& file = parts.back();
    return Format("chapter {} ({}) of {}", file.substr(0, file.rfind('.')), parts[4], parts[2]);
}

} // namespace

void CheckBookScripts(const List<Source>& sources, const Tables& tables, Faults& faults) {
    const std::unordered_set<std::string> rows = FeedbackRowIds(tables);
    for (const Source& source : sources) {
        if (!source.path.starts_with(ScriptsStart) || !Strings::Contains(source.path, "/scripts/")) continue;
        int number = 0;
        for (const std::string_view line : Strings::SplitViews(source.bytes, '\n')) {
            // Counts before any line is skipped, so the reported number is the line's place in the
            // file, from 1.
            ++number;
            // A plain text search spares most lines the pattern, which runs only where the word
            // occurs.
            if (!Strings::Contains(line, "optionFB")) continue;
            const auto match = FeedbackLine.Search(line);
            if (!match) continue;
            if (const auto fault = FeedbackFault((*match)[1], rows))
                faults.Fail({source.place.file, number}, Concat(ChapterOf(source.path), ": ", *fault));
        }
    }
}

} // namespace Pack
