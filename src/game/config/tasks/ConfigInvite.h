#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// A milestone in inviting friends.
struct ConfigInvite : ConfigRowAutoParse {
    int order = 0;
    /// How many friends it takes.
    int parma = 0;
    std::string rewardStr;
    FIELDS(ConfigInvite, order, parma, rewardStr)
};

class ConfigInviteList : public TConfigList<ConfigInvite> {
public:
    Shared<ConfigInvite> GetInviteById(int id) const;
    int GetMaxInviteTarget() const;
    /// The target of the milestone before this one: 0 for the first, -1 for an unknown id. It leaves the table sorted
    /// by target.
    int GetLastConfigParma(int id);
};

struct ConfigInviteTask : ConfigRowAutoParse {
    /// A text key.
    std::string name;
    int type = 0;
    int parma = 0;
    std::string icon;
    int order = 0;
    std::string rewardStr;
    FIELDS(ConfigInviteTask, name, type, parma, icon, order, rewardStr)
};

class ConfigInviteTaskList : public TConfigList<ConfigInviteTask> {
public:
    Shared<ConfigInviteTask> GetInviteTaskById(int id) const;
};

} // namespace Zandrel
