#pragma once

#include "game/reader/state/DataStoryRole.h"
#include "game/reader/state/ECollectType.h"

namespace Zandrel {

/// What a story carries from chapter to chapter: its roles, the avatar variants met so far, and the collections.
class DataStoryStorageInfo {
public:
    DataStoryStorageInfo() = default;
    explicit DataStoryStorageInfo(const Json& jd);

    /// Ignores case.
    Shared<DataStoryRole> FindRole(std::string_view roleName) const;
    /// Adds the role, named in lower case, when it is missing.
    Shared<DataStoryRole> GetRole(std::string_view roleName);
    /// Neither adds what is there already.
    void SaveEnableAvatar(EAvatar type, int index);
    void SaveCollect(ECollectType type, const std::string& itemName);
    int HasCollectedCount(ECollectType type) const;
    void ResetData();
    /// Names and dresses the actors on stage as their roles are stored.
    void ChangeAllRoleAvatar() const;

    /// Null when there is nothing in it.
    Json ToJson() const;
    /// A part that the JSON lacks stays as it is.
    void FromJson(const Json& jd);
    /// Each replaces one part with what the JSON holds under the names of the kinds.
    void ReadEnableAvatars(const Json& byKind);
    void ReadCollections(const Json& byKind);

    /// In the order they were met.
    List<Shared<DataStoryRole>> roleList;
    Dict<EAvatar, List<int>> m_dicEnableAvatar;
    Dict<ECollectType, List<std::string>> m_dicCollect;
};

} // namespace Zandrel
