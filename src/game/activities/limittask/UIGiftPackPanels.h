#pragma once

#include "game/activities/floats/UIFloatPanel.h"

namespace Zandrel {

/// What the gift floats over the reading screen share: the reader's floats choose again as the offer changes or runs
/// out, once for each time the float is shown.
class UIGiftPackPanel : public UIFloatPanel {
public:
    /// The offer changed or ran out: the reader's floats choose again.
    void RefreshPanel();

protected:
    void OnActivated() override;
    /// Whether the offer has run out since the float was shown.
    bool HasExpired() const { return m_bExpired; }
    /// What the offer's clock calls as it runs out.
    Action<> OnExpired();

private:
    bool m_bExpired = false;
};

/// The limited gift, floating over the reading screen with its time left.
class UILimitPackPanel : public UIGiftPackPanel {
public:
    void OnClickItem() override;

private:
    /// Watches the offer's time, so that the float goes as it runs out.
    void OnFrame() override;
};

/// The ice-break gift, floating over the reading screen with its time left.
class UIStartPackPanel : public UIGiftPackPanel {
public:
    void OnClickItem() override;

private:
    /// Watches the offer's time: as a stage runs out the next one takes its place, and as the last does the float goes.
    void OnFrame() override;
};

} // namespace Zandrel
