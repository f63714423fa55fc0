#pragma once

#include "game/config/Texts.h"

namespace Zandrel {

enum class ELanguageType;

/// The wordings a language has for a count. Most languages have two: one, and every other count (Many). Russian has a
/// third, Few, for the counts that end in 2, 3 or 4 but not in 12, 13 or 14 ("2 главы", "22 главы", "5 глав").
enum class ECountWording { One, Few, Many };

/// How a language words a count: in English, German, Spanish and Indonesian only 1 is worded as one; in French and
/// Portuguese 0 is too ("0 jour"); in Russian so is every count that ends in 1 but not in 11 ("21 день").
ECountWording CountWording(int count, ELanguageType language);
/// Whether a language words this count as it words one.
bool CountsAsOne(int count, ELanguageType language);
/// The same in the language of the moment.
bool CountsAsOne(int count);

/// Which of a counted text's rows words the count in the language of the moment: `one` for a count worded as one,
/// `many` for any other, and `many`'s "_few" row for a count of few where the tables have that row (only Russian needs
/// one filled).
///
///     CountedKey("^text_prop_name1", "^text_prop_name1_complex", count)
std::string CountedKey(std::string_view one, std::string_view many, int count);

/// The text of a key that counts something, worded for the count: the key's "_singular" row for a count worded as
/// one, its "_few" row for Russian's few, and the key's own row for every other count.
///
///     CountedText("^text_timelimited_challenge_task_2", goal, {goal})
std::string CountedText(std::string_view key, int count, TextArgs parameters);

} // namespace Zandrel
