#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Label;
}

namespace Zandrel {

class UIPayFrameWindow;
class UINewGiftLimitDetailPanel;
class UIPropIcon;

/// A gift in the middle of a chapter: a role of the story says a line, and then a limited pack is offered beside a
/// free reward to claim. The story's gift command shows it and waits for a tap.
class UIBookGiftOptionWindow : public UIWindow {
public:
    void ShowWindow(const std::string& roleName, const std::string& content);
    /// Asks the service for the free reward, once.
    void OnClickFreeReward();
    /// The service granted it: the gift logic shows it, and the story goes on once it is closed.
    void OnFreeRewardClaimed(const std::string& awardStr, int propTime);
    bool IsChoiceShown() const;
    void Hide() override;

    /// Heard by the prop strip, which moves aside for the window's diamond counter.
    static inline Signal<> OnShowWindow, OnHideWindow;

protected:
    void OnCreated() override;

private:
    Ref<UIPayFrameWindow> payFrame;
    Ref<UINewGiftLimitDetailPanel> limitGiftDetailPanel;
    Ref<Node> panelChoice;
    Ref<UIPropIcon> imgIcon;
    Ref<Label> txtCount, roleName, dialogue;
    Ref<Button> btnFree;
    FIELDS(UIBookGiftOptionWindow, payFrame, limitGiftDetailPanel, panelChoice, imgIcon, txtCount, roleName, dialogue,
           btnFree)

    std::string m_sRoleName, m_sContent;
    bool m_bFirstInit = true;
};

} // namespace Zandrel
