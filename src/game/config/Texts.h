#pragma once

#include "game/kernel/Prelude.h"

// The short ways to the text tables. All answer in the language of the moment.

namespace Zandrel {

enum class EMulTextType { Normal, Upper, Lower, FirstUpper };
ENUM_NAMES(EMulTextType, Normal, Upper, Lower, FirstUpper)

/// The values for a text's "{0}", "{1}" and so on.
using TextArgs = std::initializer_list<FormatArg>;

/// The text of a key. A key that no table has is logged, and gives an empty text.
///
///     Text("^text_days_ago", days)
std::string Text(std::string_view key, TextArgs parameters = {});
template <class First, class... Rest>
std::string Text(std::string_view key, const First& first, const Rest&... rest) {
    return Text(key, TextArgs{first, rest...});
}

/// For what may be a key or a finished text: only a key is looked up.
std::string TryText(std::string_view keyOrText, TextArgs parameters = {});
/// The text in upper or lower case; empty for a case that is none of the four.
std::string TextInCase(std::string_view key, EMulTextType textCase, TextArgs parameters = {});
/// A number written as the game reads and sends it ("4.49") as the language of the moment shows it to the player:
/// every language the game speaks but English writes a decimal comma ("4,49").
std::string ShownNumber(std::string_view number);
/// From the small built-in table alone, which is there before anything has been downloaded.
std::string ExcerptText(std::string_view key, TextArgs parameters = {});

} // namespace Zandrel
