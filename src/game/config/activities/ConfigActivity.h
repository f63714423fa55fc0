#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// One of the activities that are built into the client.
struct ConfigActivity : ConfigRowAutoParse {
    int activityId = 0;
    std::string bannerImg;
    std::string note;
    /// An `EActivityType`.
    int activityType = 0;
    /// The top-up whose price a package's entry shows.
    int payid = 0;
    FIELDS(ConfigActivity, activityId, bannerImg, note, activityType, payid)
};

class ConfigActivityList : public TConfigList<ConfigActivity> {
public:
    /// Of several rows, the last.
    Shared<ConfigActivity> GetConfigByType(int type) const;
};

/// A stage of an activity that adds up payments. It comes as JSON with the activity, not from a table.
struct ConfigAccumulateActivity {
    int id = 0;
    /// The progress that it takes.
    int level = 0;
    std::string reward;
    std::string country;
    FIELDS(ConfigAccumulateActivity, id, level, reward, country)
};

} // namespace Zandrel
