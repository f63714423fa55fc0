#pragma once

#include "game/ui/UIWindow.h"

namespace Zandrel {

class UIMyBooksPanel;

/// The player's own page, the lobby's profile tab. For now it holds the shelf of the player's books, the way into
/// the whole lists of favourites and reading history.
// TODO(profile): the head, the name, the level and the rest of the page.
class UIProfileWindow : public UIWindow {
public:
    void Show() override;
    /// Redraws the page from the player's data; `onlyInfo` leaves the shelf as it is.
    void RefreshShow(bool onlyInfo);
    /// The likes of the day and what they give.
    void RefreshLikes();
    void RefreshHeadFrameRedPoint();

    const Ref<UIMyBooksPanel>& GetMyBooksPanel() const { return uiMyBooksPanel; }

private:
    Ref<UIMyBooksPanel> uiMyBooksPanel;
    FIELDS(UIProfileWindow, uiMyBooksPanel)

    bool m_bPanelsReady = false;
};

} // namespace Zandrel
