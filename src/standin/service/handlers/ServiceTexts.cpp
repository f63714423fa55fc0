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

constexpr std::string_view Place = "{}";

bool IsNumber(std::string_view text) {
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
}

/// The numbers that fill the places of a pattern such as "Please wait {} seconds." to make the sentence; none when
/// the pattern has no place, nothing when it does not make the sentence.
std::optional<List<std::string>> NumbersIn(std::string_view pattern, std::string_view sentence) {
    const List<std::string> pieces = Strings::Split(pattern, Place);
    if (pieces.Count() == 1) return pattern == sentence ? std::optional(List<std::string>()) : std::nullopt;
    if (!sentence.starts_with(pieces.front()) || !sentence.ends_with(pieces.back())) return std::nullopt;
    List<std::string> numbers;
    std::size_t position = pieces.front().size();
    for (int i = 1; i < pieces.Count(); ++i) {
        const bool last = i == pieces.Count() - 1;
        const std::size_t end = last ? sentence.size() - pieces[i].size() : sentence.find(pieces[i], position);
        if (end == std::string_view::npos || end < position || !IsNumber(sentence.substr(position, end - position)))
            return std::nullopt;
        numbers.push_back(std::string(sentence.substr(position, end - position)));
        position = end + pieces[i].size();
    }
    return numbers;
}

/// The translation with its places filled in turn.
std::string Filled(std::string_view translation, const List<std::string>& numbers) {
    std::string text;
    std::size_t position = 0;
    for (const std::string& number : numbers) {
        const std::size_t place = translation.find(Place, position);
        if (place == std::string_view::npos) break;
        text.append(translation.substr(position, place - position)).append(number);
        position = place + Place.size();
    }
    return text.append(translation.substr(position));
}

} // namespace

std::string Get(const World& world, std::string_view key, int language) {
    return Find(world, KeyColumn, key, language).value_or(std::string(key));
}

std::string Refusal(const World& world, const std::string& english, int language) {
    if (english.empty() || english.starts_with('^')) return english;
    const List<List<std::string>> rows = Rows(world);
    if (rows.empty()) return english;
    const List<std::string>& header = rows.front();
    const int inEnglish = header.IndexOf(std::string("en"));
    const int inLanguage = header.IndexOf(LanguageColumns().Get(language, "en"));
    for (const List<std::string>& cells : rows) {
        if (!cells.HasIndex(inEnglish)) continue;
        const std::optional<List<std::string>> numbers = NumbersIn(cells[inEnglish], english);
        if (!numbers) continue;
        const bool translated = cells.HasIndex(inLanguage) && !cells[inLanguage].empty();
        return translated ? Filled(cells[inLanguage], *numbers) : english;
    }
    return english;
}

} // namespace Zandrel::Service::ServiceTexts
