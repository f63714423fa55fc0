#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

enum class EAvatar;

// In these three, `ToJson` and `FromJson` are the compact form, an array, and `FromKeyValueJson` reads the older one,
// an object. `ToJson` is null for an entry that is not worth saving.

/// What a role wears of one kind.
struct DataStoryAvatar {
    static constexpr int TakenOff = -1;

    DataStoryAvatar();
    Json ToJson() const;
    void FromJson(const Json& jd);
    void FromKeyValueJson(const Json& jd);

    EAvatar avatarType;
    int index = 0;       ///< the variant; 0 while no choice is recorded
    int recordIndex = 0; ///< a variant to come back to
};

/// What properties and items have in common.
struct DataStoryCount {
    void FromJson(const Json& jd);
    void FromKeyValueJson(const Json& jd);

    std::string name;
    int count = 0;
};

struct DataStoryRoleProp : DataStoryCount {
    Json ToJson() const;
};

struct DataStoryItem : DataStoryCount {
    Json ToJson() const;
};

/// What a story remembers of one role. Names of properties and items ignore case.
class DataStoryRole {
public:
    Shared<DataStoryAvatar> FindAvatar(EAvatar avatarType) const;
    /// These four add the entry when it is missing.
    Shared<DataStoryAvatar> GetAvatar(EAvatar avatarType);
    void SetAvatar(EAvatar avatarType, int index);
    int GetAvatarRecord(EAvatar avatarType);
    void SetAvatarRecord(EAvatar avatarType, int index);

    Shared<DataStoryRoleProp> FindProp(std::string_view name) const;
    int GetProp(std::string_view name) const;
    void SetProp(std::string_view name, int n);

    Shared<DataStoryItem> FindItem(std::string_view name) const;
    int ItemCount(std::string_view name) const;
    bool IsItemGained(std::string_view name) const;
    void SetItem(std::string_view name, int count);

    Json ToJson() const;
    /// Appends to the lists.
    void FromJson(const Json& jd);

    std::string roleName; ///< as the script calls it
    std::string nickName;
    std::string lastName;
    std::string countryName;
    std::string modelName;
    List<Shared<DataStoryAvatar>> avatarList;
    List<Shared<DataStoryRoleProp>> propertyList;
    List<Shared<DataStoryItem>> itemList;
};

} // namespace Zandrel
