/*
 * Keeps a role's avatars, properties and items as lists of small entries, found by kind or by
 * name, and saves them. Setters add an entry when there is none, and the counts read a missing one
 * as 0. Saves come in two forms: reading takes both, while writing produces the compact one alone,
 * so an old save changes form when it is next written.
 */
#include "game/reader/state/DataStoryRole.h"

#include "game/config/story/ConfigBookAvatar.h"
#include "game/kernel/util/UtilJson.h"
#include "game/kernel/util/UtilString.h"
#include "game/reader/state/SaveJson.h"

namespace Zandrel {
namespace {

// Reading and writing share this table, so their keys cannot drift apart. The keys are in saved
// games and must stay as they are.
constexpr std::pair<const char*, std::string DataStoryRole::*> OtherNames[] = {
    {"1", &DataStoryRole::nickName},
    {"2", &DataStoryRole::lastName},
    {"3", &DataStoryRole::countryName},
    {"4", &DataStoryRole::modelName},
};
constexpr auto RoleNameKey = "0";

/// Where a list lies in its older form, which is only read, and in its compact one.
struct ListKeys {
    const char* keyValue;
    const char* compact;
};
constexpr ListKeys AvatarKeys{"5", "8"};
constexpr ListKeys PropertyKeys{"6", "9"};
constexpr ListKeys ItemKeys{"7", "10"};

template <class Entry>
void WriteList(Json& role, ListKeys keys, const List<Shared<Entry>>& entries) {
    // This stays null until an entry is added, so a list with nothing worth saving leaves no key
    // behind.
    Json array;
    for (const auto& entry : entries)
        if (Json json = entry->ToJson(); !json.IsNull()) array.Add(std::move(json));
    SaveJson::SetUnlessNull(role, keys.compact, std::move(array));
}

template <class Entry>
void ReadList(const Json& role, ListKeys keys, List<Shared<Entry>>& entries) {
    // Both forms are read one after the other and appended without looking for doubles. The entry
    // joins the list before it is parsed, so one that fails stays there with its defaults.
    for (const Json& json : SaveJson::ElementsOf(role.Find(keys.keyValue)))
        entries.emplace_back(MakeShared<Entry>())->FromKeyValueJson(json);
    for (const Json& json : SaveJson::ElementsOf(role.Find(keys.compact)))
        entries.emplace_back(MakeShared<Entry>())->FromJson(json);
}

template <class Entry>
Shared<Entry> FindNamed(const List<Shared<Entry>>& entries, std::string_view name) {
    return entries.Find([&](const auto& entry) { return UtilString::CompareIgnoreCase(entry->name, name); });
}

template <class Entry>
void SetCount(List<Shared<Entry>>& entries, std::string_view name, int count) {
    auto entry = FindNamed(entries, name);
    if (!entry) {
        // `entry` and the list point to the same object, so the assignments reach the list.
        entry = entries.emplace_back(MakeShared<Entry>());
        entry->name = name;
    }
    entry->count = count;
}

} // namespace

DataStoryAvatar::DataStoryAvatar() : avatarType(EAvatar::face) {}

Json DataStoryAvatar::ToJson() const {
    // The kind is saved as its number, so the numbers of `EAvatar` must not change. `TakenOff` is
    // -1, not 0, and is therefore saved.
    return index == 0 && recordIndex == 0 ? Json() : Json::Array({int(avatarType), index, recordIndex});
}

void DataStoryAvatar::FromJson(const Json& jd) {
    const auto kind = EAvatar(SaveJson::IntAt(jd, 0));
    if (kind < EAvatar::face || kind > EAvatar::count) {
        Log::Error("Parse EAvatar failed");
        // Nothing has been set yet, so a new entry stays a face with 0 and 0, which `ToJson` does
        // not write back.
        return;
    }
    avatarType = kind;
    index = SaveJson::IntAt(jd, 1);
    recordIndex = SaveJson::IntAt(jd, 2);
}

void DataStoryAvatar::FromKeyValueJson(const Json& jd) {
    std::string kind;
    UtilJson::FromJson(jd, "0", kind);
    avatarType = SaveJson::AvatarKindOf(kind);
    UtilJson::FromJson(jd, "1", index);
    UtilJson::FromJson(jd, "2", recordIndex);
}

void DataStoryCount::FromJson(const Json& jd) {
    name = SaveJson::TextAt(jd, 0);
    count = SaveJson::IntAt(jd, 1);
}

void DataStoryCount::FromKeyValueJson(const Json& jd) {
    UtilJson::FromJson(jd, "0", name);
    UtilJson::FromJson(jd, "1", count);
}

Json DataStoryRoleProp::ToJson() const {
    // A property may be negative: -2 is saved here, while an item at -2 is not.
    return count != 0 ? Json::Array({name, count}) : Json();
}

Json DataStoryItem::ToJson() const {
    return count > 0 ? Json::Array({name, count}) : Json();
}

Shared<DataStoryAvatar> DataStoryRole::FindAvatar(EAvatar avatarType) const {
    return avatarList.Find([&](const auto& avatar) { return avatar->avatarType == avatarType; });
}

Shared<DataStoryAvatar> DataStoryRole::GetAvatar(EAvatar avatarType) {
    if (auto avatar = FindAvatar(avatarType)) return avatar;
    avatarList.emplace_back(MakeShared<DataStoryAvatar>())->avatarType = avatarType;
    return avatarList.back();
}

void DataStoryRole::SetAvatar(EAvatar avatarType, int index) {
    GetAvatar(avatarType)->index = index;
}

// Asking adds the entry too, with 0 and 0, so this cannot be const; such an entry is not saved.
int DataStoryRole::GetAvatarRecord(EAvatar avatarType) {
    return GetAvatar(avatarType)->recordIndex;
}

void DataStoryRole::SetAvatarRecord(EAvatar avatarType, int index) {
    GetAvatar(avatarType)->recordIndex = index;
}

Shared<DataStoryRoleProp> DataStoryRole::FindProp(std::string_view name) const {
    return FindNamed(propertyList, name);
}

int DataStoryRole::GetProp(std::string_view name) const {
    const auto property = FindProp(name);
    // A property at 0 reads like a missing one, so leaving it out of the save loses nothing.
    return property ? property->count : 0;
}

void DataStoryRole::SetProp(std::string_view name, int n) {
    SetCount(propertyList, name, n);
}

Shared<DataStoryItem> DataStoryRole::FindItem(std::string_view name) const {
    return FindNamed(itemList, name);
}

int DataStoryRole::ItemCount(std::string_view name) const {
    const auto item = FindItem(name);
    return item ? item->count : 0;
}

bool DataStoryRole::IsItemGained(std::string_view name) const {
    return ItemCount(name) > 0;
}

void DataStoryRole::SetItem(std::string_view name, int count) {
    SetCount(itemList, name, count);
}

Json DataStoryRole::ToJson() const {
    // The role's name is written in any case, so a role without entries is still saved.
    Json json = Json::Object({{RoleNameKey, roleName}});
    for (const auto& [key, name] : OtherNames) UtilJson::ToJson(json, key, this->*name);
    WriteList(json, AvatarKeys, avatarList);
    WriteList(json, PropertyKeys, propertyList);
    WriteList(json, ItemKeys, itemList);
    return json;
}

void DataStoryRole::FromJson(const Json& jd) {
    UtilJson::FromJson(jd, RoleNameKey, roleName);
    for (const auto& [key, name] : OtherNames) UtilJson::FromJson(jd, key, this->*name);
    ReadList(jd, AvatarKeys, avatarList);
    ReadList(jd, PropertyKeys, propertyList);
    ReadList(jd, ItemKeys, itemList);
}

} // namespace Zandrel
