#pragma once

#include "game/net/records/events/LuckRecords.h"
#include "game/widgets/layout/UIOverviewPanel.h"

namespace Zandrel {

/// The lucky wheel's prize records of the last day, ten to a page, asked of the service page by page as the list is
/// scrolled to its end. The wheel's logic holds what has come; the panel shows it.
class UIActivityWheelRecodePanel : public UIOverviewPanel {
public:
    static constexpr int PageSize = 10;

    /// The page asked last has come into the logic's list.
    void OnCompeleteShow();

protected:
    void OnCreated() override;
    void AskForGrids() override;
    void AddGrid() override;
    void FixNum() override;
    void ShowNoneFrame(int count);
    /// The list that the record reply fills.
    virtual List<UserWheelRecord>& Records();

    /// The rows stand in `content`, which lays them out.
    Ref<Node> noneFrame;
    FIELDS(UIActivityWheelRecodePanel, noneFrame)

    List<UserWheelRecord> recordDatas;
};

} // namespace Zandrel
