#pragma once

#include "game/activities/floats/UIFloatPanel.h"

namespace Zandrel {

/// The limited gift, floating over the reading screen with its time left.
class UILimitPackPanel : public UIFloatPanel {
public:
    void OnClickItem() override;
    /// The offer changed or ran out: the reader's floats choose again.
    void RefreshPanel();

private:
    /// Watches the offer's time, so that the float goes as it runs out.
    void OnFrame() override;
    void OnActivated() override;

    bool m_bExpired = false;
};

/// The ice-break gift, floating over the reading screen with its time left.
class UIStartPackPanel : public UIFloatPanel {
public:
    void OnClickItem() override;
    void RefreshPanel();

private:
    /// Watches the offer's time: as a stage runs out the next one takes its place, and as the last does the float goes.
    void OnFrame() override;
    void OnActivated() override;

    bool m_bExpired = false;
};

} // namespace Zandrel
