#include "standin/service/handlers/ServiceTexts.h"

namespace Zandrel::Service::ServiceTexts {
namespace {

/// Columns of service/texts.tsv after the key, by the client's language number.
const Dict<int, std::string>& LanguageColumns() {
    static const Dict<int, std::string> columns{{2, "en"}, {3, "sp"}, {4, "fr"}, {5, "ge"},
                                                {6, "po"}, {8, "ru"}, {9, "id"}};
    return columns;
}

constexpr std::string_view KeyColumn = "key";

/// The rows of the table, each cut into its cells; none when the content holds no table.
List<List<std::string>> Rows(const World& world) {
    const std::string file = Files::Join(Files::FolderOf(world.downloadFolder), "service/texts.tsv");
    if (!Files::Exists(file)) return {};
    List<List<std::string>> rows;
    for (const std::string& line : Strings::SplitNonEmpty(Files::Read(file), '\n'))
        rows.push_back(Strings::Split(Strings::TrimEnd(line), '\t'));
    return rows;
}

/// The text of the first row whose cell in `column` is `wanted`, in the language, else in English.
std::optional<std::string> Find(const World& world, std::string_view column, std::string_view wanted, int language) {
    const List<List<std::string>> rows = Rows(world);
    if (rows.empty()) return std::nullopt;
    const List<std::string>& header = rows.front();
    const int by = header.IndexOf(std::string(column));
    const int inLanguage = header.IndexOf(LanguageColumns().Get(language, "en"));
    const int english = header.IndexOf(std::string("en"));
    for (const List<std::string>& cells : rows) {
        if (!cells.HasIndex(by) || cells[by] != wanted) continue;
        if (cells.HasIndex(inLanguage) && !cells[inLanguage].empty()) return cells[inLanguage];
        if (cells.HasIndex(english)) return cells[english];
    }
    return std::nullopt;
}

} // namespace

std::string Get(const World& world, std::string_view key, int language) {
    return Find(world, KeyColumn, key, language).value_or(std::string(key));
}

std::string Refusal(const World& world, const std::string& english, int language) {
    if (english.empty() || english.starts_with('^')) return english;
    return Find(world, "en", english, language).value_or(english);
}

} // namespace Zandrel::Service::ServiceTexts
