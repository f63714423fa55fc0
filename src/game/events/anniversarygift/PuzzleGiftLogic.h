#pragma once

#include "game/activities/ActivityLogic.h"
#include "game/shop/EGiftSourceType.h"

namespace Zandrel {

struct DataPuzzleGift;
struct PuzzleGiftRandomResDef;

/// The puzzle gift (custom activity 10): packs of the collect-puzzle event's wild cards and more, drawn by the
/// service once an event run and bought one after another until none is left.
class PuzzleGiftLogic : public CustomActivityLogic {
public:
    void Init(const Shared<DataCustomActivity>& activity, const Shared<DataUserCustomActivity>& userCustomActivity,
              const Shared<DataCustomExtendConfig>& activeConfig, bool dayFirstLogin) override;
    bool IsShow() override;
    bool IsFinish() override;
    bool HaveRedPoint() override;
    void InitShow(const Ref<UIActivityItem>& activityItem) override;
    void UpdateShow(const Ref<UIActivityItem>& activityItem) override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;

    /// Opens the gift's window from `source`, first asking the service to draw the pack when none is known. False
    /// when the gift does not run or is bought out.
    bool Open(EGiftSourceType source);
    /// The draw reply: the pack is kept and its window opens.
    void OnDrawn(const PuzzleGiftRandomResDef& res);
    /// A pack bought, with the purchase's record of it: the next pack (or none), and the wild cards it brought to the
    /// collect-puzzle event. Gives the reward to show. A pack of an earlier run leaves the run on screen's offer be.
    std::string Bought(const Json& itemExtend);
    /// The bought reward's wild cards join the collect-puzzle event while it runs and its state is loaded.
    static void AddWildCards(const std::string& reward);

    /// Absent until known.
    Shared<DataPuzzleGift> m_DataPuzzleGift;
};

} // namespace Zandrel
