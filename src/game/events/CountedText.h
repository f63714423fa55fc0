#pragma once

#include "game/config/Texts.h"

namespace Zandrel {

enum class ELanguageType;

/// Whether a language words this count as it words one: in English, German, Spanish and Indonesian only 1 is; in
/// French and Portuguese 0 is too ("0 jour"); in Russian so is every count that ends in 1 but not in 11 ("21 день").
bool CountsAsOne(int count, ELanguageType language);
/// The same in the language of the moment.
bool CountsAsOne(int count);

/// The text of a key that counts something, worded for the count. A count that the language words as one reads the
/// key's "_singular" row; any other count reads the key's own row, which each language words so that it holds for
/// every other count (where a language has more forms than two, the row is written so that it needs none of them).
///
///     CountedText("^text_timelimited_challenge_task_2", goal, {goal})
std::string CountedText(std::string_view key, int count, TextArgs parameters);

} // namespace Zandrel
