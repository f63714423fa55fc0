#pragma once

#include "game/config/Texts.h"

namespace Zandrel {

/// The text of a key that counts something, worded for the count. A count of one reads the key's "_singular" row;
/// any other count reads the key's own row, which each language words so that it holds for every other count (where
/// a language has more forms than two, the row is written so that it needs none of them).
///
///     CountedText("^text_timelimited_challenge_task_2", goal, {goal})
std::string CountedText(std::string_view key, int count, TextArgs parameters);

} // namespace Zandrel
