/*
 * Holds the plain text rules of the book search: short reader counts, cut summaries and the recent
 * searches with their stored form.
 */
#include "game/lobby/search/SearchRules.h"

namespace Zandrel::SearchRules {
namespace {

constexpr int Thousand = 1000;
constexpr int Million = 1000000;

// The decimal is the remainder divided by a tenth of the unit: 12345 gives 12 and 345 / 100 = 3,
// so "12.3k"; 999999 gives "999.9k".
std::string Scaled(int count, int unit, std::string_view suffix) {
    return Concat(count / unit, ".", count % unit / (unit / 10), suffix);
}

} // namespace

std::string SetCount(int count) {
    if (count < Thousand) return Concat(count);
    if (count < Million) return Scaled(count, Thousand, "k");
    return Scaled(count, Million, "m");
}

std::string TrimContent(std::string_view content) {
    const List<std::string> words = Strings::Split(content, " ");
    if (words.Count() <= SummaryWords) return std::string(content);
    std::string kept = Strings::Join(List<std::string>(words.begin(), words.begin() + SummaryWords), " ");
    while (!kept.empty() && kept.back() == ' ') kept.pop_back();
    return kept + "...";
}

// An earlier copy is removed before the insert, so [a, b, c] with c added becomes [c, a, b] and
// does not grow.
void AddToHistory(List<std::string>& history, const std::string& text) {
    const int at = history.IndexOf(text);
    if (at >= 0) history.erase(history.begin() + at);
    history.insert(history.begin(), text);
    if (history.Count() > HistoryLength) history.resize(HistoryLength);
}

std::string JoinHistory(const List<std::string>& history) {
    return Strings::Join(history, ",");
}

List<std::string> SplitHistory(std::string_view stored) {
    if (stored.empty()) return {};
    return Strings::Split(stored, ",");
}

} // namespace Zandrel::SearchRules
