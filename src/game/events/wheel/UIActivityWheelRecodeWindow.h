#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Zandrel {

class UIActivityWheelRecodePanel;

/// The lucky wheel's prizes of the last day. Each showing starts an empty list and a new panel, which asks for the
/// first page; hiding drops the panel.
class UIActivityWheelRecodeWindow : public UIPopupWindow {
public:
    void Show() override;
    void Hide() override;
    /// Shows the page that has come, or nothing while no panel is open.
    void OnRecordsCame();

protected:
    virtual void ClearRecords();

    Ref<Node> m_UIActivityWheelRecodePanelPref, transBg;
    FIELDS(UIActivityWheelRecodeWindow, m_UIActivityWheelRecodePanelPref, transBg)

    Ref<UIActivityWheelRecodePanel> m_UIActivityWheelRecodePanel;
};

} // namespace Zandrel
