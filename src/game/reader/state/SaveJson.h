#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

enum class EAvatar;

/// Lenient reading of saves. Reading states and book records use the same keys for different things, so a value of
/// the wrong kind counts as an empty one.
namespace SaveJson {

/// Empty unless the value is an array, or an object.
const Json::Elements& ElementsOf(const Json* value);
const Json::Members& MembersOf(const Json* value);
/// An element as text, or as an integer; empty, or 0, when it is not there or is no such thing.
std::string TextAt(const Json& array, int index);
int IntAt(const Json& array, int index);

/// By its name, or by its number.
template <class Enum>
std::optional<Enum> EnumOf(std::string_view text) {
    const auto number = Numbers::ParseInt(text);
    return number ? Enum(*number) : ParseEnum<Enum>(text);
}
/// A text that names no kind is logged, and gives 0.
EAvatar AvatarKindOf(std::string_view text);

/// Leaves out a null value.
void SetUnlessNull(Json& object, std::string_view key, Json value);

} // namespace SaveJson

} // namespace Zandrel
