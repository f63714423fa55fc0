#pragma once

#include "game/activities/floats/UIFloatPanel.h"

namespace Engine {
class Slider;
class SkeletonGraphic;
} // namespace Engine

namespace Zandrel {

/// The battle pass's box over the reading screen, the float shown when no other offer is: the way to the next level,
/// and the pass itself a tap away. It stays for five lines after it appears or after a choice brought experience,
/// and for as long as a reward waits.
class UIBattlePassFloatingPanel : public UIFloatPanel {
public:
    static constexpr int ShownParagraphs = 5;

    void ShowBox();
    /// `added`: a story choice has just brought experience.
    void RefreshState(bool added);
    void OnClickButton();
    void OnClickItem() override { OnClickButton(); }

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void OnFrame() override;
    void Play(const std::string& animation);
    void SetBoxShown(bool shown);
    void ApplyLook();

    Ref<Node> shieldFrame;
    Ref<SkeletonGraphic> skeletonGraphic;
    Ref<Slider> slider;
    /// What shows of the box; the panel itself takes the tap.
    Ref<Node> button;
    FIELDS(UIBattlePassFloatingPanel, shieldFrame, skeletonGraphic, slider, button)

    bool m_boxShown = false;
};

} // namespace Zandrel
