#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Zandrel {

class GameEventArgs;

/// The entrance to the ad-free offer at the foot of the reading screen. An ad brings it for a few seconds, or for as
/// long as reading lasts when no time is set; buying the offer takes it away. The float window above refreshes it,
/// counts it down every frame and turns it off with itself.
class UIAdFreePanel : public Component {
public:
    /// Listens for the entrance's events and hides it.
    void Init();
    /// Counts down by the fixed step, once a frame.
    void UpdateAdFreeEntrance();
    void PanelOnDisable();
    bool IsShown() const;
    float SecondsLeft() const { return mShowAdFreeEntranceSecond; }

    /// The entrance of the float window now in use, to fly an offer into.
    static Ref<UIAdFreePanel> Current();
    /// The float window that holds the entrance is open and visible.
    static bool IsWindowShown();
    /// Where an offer flies to, in world space.
    Vec3 EntrancePosition() const;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnShowEntrance(Ref<Object> sender, const GameEventArgs& args);
    void OnHideEntrance(Ref<Object> sender, const GameEventArgs& args);
    void OnClickItem();
    void SetShown(bool shown);

    float mShowAdFreeEntranceSecond = 0;
    Ref<Button> btnEntrance;
    FIELDS(UIAdFreePanel, btnEntrance)
};

} // namespace Zandrel
