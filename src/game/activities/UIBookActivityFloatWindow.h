#pragma once

#include "game/ui/UIWindow.h"

namespace Zandrel {

class UIAdFreePanel;
class UIHideOptionRewardPanel;

/// The activities that float over the reading screen. For now it holds the reward panel of hidden options and the
/// ad-free entrance: beside the entrance, taps and the back key reach the story beneath.
// TODO(activities): the battle pass box, the ticket-free and free-book floats, and the chapter's video offer.
class UIBookActivityFloatWindow : public UIWindow {
public:
    /// Hides every float over the reader, as the chapter's end does.
    void HideAllFloat();
    void ShowEffectObject();
    void HideEffectObject();
    /// Flies the award of a chosen hidden option up from where the option stood.
    void ShowHideOptionReward(Vec3 worldPos, const std::string& awardStr);

protected:
    void OnActivated() override;
    void OnFrame() override;
    void OnDeactivated() override;

private:
    Ref<UIHideOptionRewardPanel> rewardPanel;
    Ref<UIAdFreePanel> objAdFreePanel;
    FIELDS(UIBookActivityFloatWindow, rewardPanel, objAdFreePanel)
};

} // namespace Zandrel
