/*
 * Gives the save readers fallbacks in place of failures: a missing value or one of the wrong kind
 * reads as an empty collection, an empty text or 0. The element readers build on ElementsOf, so
 * they accept any JSON value.
 */
#include "game/reader/state/SaveJson.h"

#include "game/config/story/ConfigBookAvatar.h"

namespace Zandrel {

const Json::Elements& SaveJson::ElementsOf(const Json* value) {
    // Static because a reference to it is returned and must outlive the call.
    static const Json::Elements none;
    return value && value->IsArray() ? value->AsArray() : none;
}

const Json::Members& SaveJson::MembersOf(const Json* value) {
    static const Json::Members none;
    return value && value->IsObject() ? value->AsObject() : none;
}

std::string SaveJson::TextAt(const Json& array, int index) {
    const Json::Elements& elements = ElementsOf(&array);
    return elements.HasIndex(index) && !elements[index].IsNull() ? elements[index].ToText() : "";
}

int SaveJson::IntAt(const Json& array, int index) {
    return Numbers::ParseInt(TextAt(array, index)).value_or(0);
}

EAvatar SaveJson::AvatarKindOf(std::string_view text) {
    const auto kind = EnumOf<EAvatar>(text);
    if (!kind) Log::Error("Parse EAvatar failed");
    return kind.value_or(EAvatar());
}

void SaveJson::SetUnlessNull(Json& object, std::string_view key, Json value) {
    if (!value.IsNull()) object.Set(key, std::move(value));
}

} // namespace Zandrel
