/*
 * Holds what a story has gathered: its roles, the avatars enabled and the things collected, the
 * last two as lists by kind. Saving leaves out a part that is empty, so a storage with nothing in
 * it becomes null JSON, which `DataStoryBookRecord` then does not write. Reading replaces a part
 * only when its key is there. Kinds and indexes that cannot be read are logged and given a
 * fallback, so one bad value does not cost the rest.
 */
#include "game/reader/state/DataStoryStorageInfo.h"

#include "game/config/story/ConfigBookAvatar.h"
#include "game/kernel/util/UtilString.h"
#include "game/reader/state/SaveJson.h"

namespace Zandrel {
namespace {

constexpr auto RolesKey = "0";
constexpr auto EnableAvatarsKey = "1";
constexpr auto CollectionsKey = "2";

template <class Value>
void AddOnce(List<Value>& list, const Value& value) {
    if (!list.Contains(value)) list.push_back(value);
}

template <class Kind, class Value>
Json ByKindName(const Dict<Kind, List<Value>>& lists) {
    // An empty dictionary gives null, but a kind with an empty list gives an empty array. Kinds
    // are saved by name here, so a renamed one is no longer recognised in older saves.
    Json json;
    for (const auto& [kind, values] : lists) {
        Json array = Json::Array();
        for (const Value& value : values) array.Add(value);
        json.Set(EnumName(kind), std::move(array));
    }
    return json;
}

} // namespace

DataStoryStorageInfo::DataStoryStorageInfo(const Json& jd) {
    FromJson(jd);
}

Shared<DataStoryRole> DataStoryStorageInfo::FindRole(std::string_view roleName) const {
    return roleList.Find([&](const auto& role) { return UtilString::CompareIgnoreCase(role->roleName, roleName); });
}

Shared<DataStoryRole> DataStoryStorageInfo::GetRole(std::string_view roleName) {
    if (auto role = FindRole(roleName)) return role;
    // The name is stored in lower case, so a role first asked for as "Anna" is saved as "anna";
    // lookups ignore case anyway.
    roleList.emplace_back(MakeShared<DataStoryRole>())->roleName = Strings::ToLower(roleName);
    return roleList.back();
}

void DataStoryStorageInfo::SaveEnableAvatar(EAvatar type, int index) {
    AddOnce(m_dicEnableAvatar.GetOrAdd(type), index);
}

void DataStoryStorageInfo::SaveCollect(ECollectType type, const std::string& itemName) {
    AddOnce(m_dicCollect.GetOrAdd(type), itemName);
}

int DataStoryStorageInfo::HasCollectedCount(ECollectType type) const {
    const auto* names = m_dicCollect.Find(type);
    // `SaveCollect` and `ReadCollections` add each name once, so the length is the number of
    // different names.
    return names ? names->Count() : 0;
}

void DataStoryStorageInfo::ResetData() {
    roleList.clear();
    m_dicEnableAvatar.clear();
    m_dicCollect.clear();
}

Json DataStoryStorageInfo::ToJson() const {
    Json roles;
    for (const auto& role : roleList) roles.Add(role->ToJson());
    Json json;
    SaveJson::SetUnlessNull(json, RolesKey, std::move(roles));
    SaveJson::SetUnlessNull(json, EnableAvatarsKey, ByKindName(m_dicEnableAvatar));
    SaveJson::SetUnlessNull(json, CollectionsKey, ByKindName(m_dicCollect));
    return json;
}

void DataStoryStorageInfo::FromJson(const Json& jd) {
    if (const Json* roles = jd.Find(RolesKey)) {
        // The list is refilled with new roles, since `DataStoryRole::FromJson` would append to the
        // lists of an old one.
        roleList.clear();
        for (const Json& role : SaveJson::ElementsOf(roles))
            roleList.emplace_back(MakeShared<DataStoryRole>())->FromJson(role);
    }
    if (const Json* avatars = jd.Find(EnableAvatarsKey)) ReadEnableAvatars(*avatars);
    if (const Json* collections = jd.Find(CollectionsKey)) ReadCollections(*collections);
}

void DataStoryStorageInfo::ReadEnableAvatars(const Json& byKind) {
    m_dicEnableAvatar.clear();
    for (const auto& [kind, values] : SaveJson::MembersOf(&byKind)) {
        List<int>& indexes = m_dicEnableAvatar.GetOrAdd(SaveJson::AvatarKindOf(kind));
        for (const Json& value : SaveJson::ElementsOf(&values)) {
            const auto index = Numbers::ParseInt(value.ToText());
            if (!index) Log::Error("Parse EnableAvatar failed");
            // An index that cannot be parsed counts as 0 and keeps its place; doubles in the save
            // are kept too, unlike in `SaveEnableAvatar`.
            indexes.push_back(index.value_or(0));
        }
    }
}

void DataStoryStorageInfo::ReadCollections(const Json& byKind) {
    m_dicCollect.clear();
    for (const auto& [kind, values] : SaveJson::MembersOf(&byKind)) {
        const auto type = SaveJson::EnumOf<ECollectType>(kind);
        if (!type) Log::Error("Parse ECollectType failed");
        // An unknown kind falls to `MagicBook`, which may have names of its own already, so each
        // is added once.
        List<std::string>& names = m_dicCollect.GetOrAdd(type.value_or(ECollectType::MagicBook));
        for (const Json& name : SaveJson::ElementsOf(&values)) AddOnce(names, name.ToText());
    }
}

} // namespace Zandrel
