#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct ActivityBanner;
struct DataCustomActivity;
struct DataCustomExtendConfig;
struct DataUserCustomActivity;

/// The activity part of the player model.
// TODO(activities): idle.
class DataCenterActivity {
public:
    void LoginInit(const std::string& key, const List<DataCustomActivity>& activities,
                   const List<DataUserCustomActivity>& progress, const List<DataCustomExtendConfig>& configs);
    void Init(const std::string& bannerKey, const List<ActivityBanner>& banners, const std::string& festivalName);
    /// A shown activity has a red point.
    // TODO(activities): none yet.
    bool HavePoint() const { return false; }
};

} // namespace Zandrel
