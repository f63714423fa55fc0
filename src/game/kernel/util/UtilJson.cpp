/*
 * Reads and writes single members, with both number overloads going through ReadNumber. Because
 * ToJson skips a zero or an empty text, such a value comes back only if FromJson has that same
 * value as its fallback: a 0 left out here and read with fallback 5 gives 5.
 */
#include "game/kernel/util/UtilJson.h"

#include "game/kernel/util/UtilString.h"

namespace Zandrel {
namespace {

template <class Number>
Number ReadNumber(const Json* member, Number fallback, std::optional<Number> (*parse)(std::string_view)) {
    if (!member) return fallback;
    // Parsing the text form lets 7 and "7" read alike.
    const auto number = parse(member->ToText());
    if (!number) Log::Error("FromJson Parse int failed");
    return number.value_or(0);
}

} // namespace

void UtilJson::FromJson(const Json& object, std::string_view key, int& value, int fallback) {
    value = ReadNumber(object.Find(key), fallback, Numbers::ParseInt);
}

void UtilJson::FromJson(const Json& object, std::string_view key, float& value, float fallback) {
    value = ReadNumber(object.Find(key), fallback, UtilString::TryParseFloat);
}

void UtilJson::FromJson(const Json& object, std::string_view key, std::string& value, std::string_view fallback) {
    const Json* member = object.Find(key);
    // A JSON null counts as absent here and gives the fallback.
    value = member && !member->IsNull() ? member->ToText() : std::string(fallback);
}

void UtilJson::ToJson(Json& object, std::string_view key, int value) {
    if (value != 0) object.Set(key, value);
}

void UtilJson::ToJson(Json& object, std::string_view key, float value) {
    if (value != 0) object.Set(key, value);
}

void UtilJson::ToJson(Json& object, std::string_view key, std::string_view value) {
    if (!value.empty()) object.Set(key, value);
}

} // namespace Zandrel
