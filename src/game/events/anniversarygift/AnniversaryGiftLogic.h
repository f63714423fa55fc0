#pragma once

#include "game/activities/ActivityLogic.h"
#include "game/net/records/events/LuckRecords.h"

namespace Zandrel {

/// The anniversary gift (custom activity 11): a diamond pack whose extra diamonds the service draws before it is
/// bought. Once bought it no longer shows.
class AnniversaryGiftLogic : public CustomActivityLogic {
public:
    bool HaveRedPoint() override;
    bool IsShow() override;
    void InitShow(const Ref<UIActivityItem>& activityItem) override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
    void UpdateShow(const Ref<UIActivityItem>& activityItem) override;
    void Init(const Shared<DataCustomActivity>& activity, const Shared<DataUserCustomActivity>& userCustomActivity,
              const Shared<DataCustomExtendConfig>& activeConfig, bool dayFirstLogin) override;
    bool IsFinish() override;

    /// The entry's press, also the jump key's.
    void Open();
    /// A pack's order is granted, with its `itemExtend`: the pack on screen is bought, and the entry goes and its
    /// window closes. An order of an earlier run changes nothing here, as the run on screen is still for sale.
    void Bought(const Json& itemExtend);

    /// Absent until known.
    Shared<DataAnniversaryGiftRandom> m_DataAnniversaryGiftRandom;
};

} // namespace Zandrel
