#include "game/activities/DataCenterActivity.h"

namespace Zandrel {

void DataCenterActivity::LoginInit(const std::string& key, const List<DataCustomActivity>& activities,
                                   const List<DataUserCustomActivity>& progress,
                                   const List<DataCustomExtendConfig>& configs) {}

void DataCenterActivity::Init(const std::string& bannerKey, const List<ActivityBanner>& banners,
                              const std::string& festivalName) {}

} // namespace Zandrel
