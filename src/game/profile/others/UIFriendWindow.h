#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

class UIFriendScollerControl;

/// The followers or the following of one player, as `FriendLogic` holds them: ten at a time, the next ten once the
/// list is dragged past its end. Each row leads to its player's card and follows or unfollows at a tap.
class UIFriendWindow : public UIPopupWindow {
public:
    void Show() override;
    /// The list belongs to the local player.
    bool IsSelf() const;
    /// The rows again, where the list stands; the empty notice when nobody is held.
    void RefreshShow();
    void OnClickBack();
    void HandleEscape() override;

    const Ref<UIFriendScollerControl>& GetScroller() const { return uiFriendScrollerControl; }

protected:
    void OnClickClose() override;

private:
    Ref<Node> contentPanel, emptyPanel;
    Ref<Label> txtTitle, txtEmpty;
    Ref<UIFriendScollerControl> uiFriendScrollerControl;
    FIELDS(UIFriendWindow, contentPanel, emptyPanel, txtTitle, txtEmpty, uiFriendScrollerControl)
};

} // namespace Zandrel
