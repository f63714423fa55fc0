#pragma once

#include "game/events/wheel/UIActivityWheelRecodePanel.h"
#include "game/events/wheel/UIActivityWheelRecodeWindow.h"

namespace Zandrel {

/// The reading wheel's prizes of the last day, as the lucky wheel lists its own. The back key hides it.
class UIBookWheelRecodeWindow : public UIActivityWheelRecodeWindow {
protected:
    void ClearRecords() override;
};

/// The reading wheel's page of records.
class UIBookWheelRecodePanel : public UIActivityWheelRecodePanel {
protected:
    List<UserWheelRecord>& Records() override;
};

} // namespace Zandrel
