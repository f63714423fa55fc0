#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel::SearchRules {

constexpr int HistoryLength = 6;
constexpr int SummaryWords = 26;

/// A reader count: 999, 12.3k, 1.2m. Digits are cut, never rounded.
std::string SetCount(int count);
/// The first 26 words and "...", for a longer summary.
std::string TrimContent(std::string_view content);
/// Puts the text at the front, once, and keeps the six newest.
void AddToHistory(List<std::string>& history, const std::string& text);
/// The stored form, texts joined by ","; and back.
std::string JoinHistory(const List<std::string>& history);
List<std::string> SplitHistory(std::string_view stored);

} // namespace Zandrel::SearchRules
