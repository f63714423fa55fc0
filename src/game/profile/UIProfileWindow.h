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

    const Ref<UIMyBooksPanel>& GetMyBooksPanel() const { return uiMyBooksPanel; }
    /// Into the wardrobe.
    void OnClickCloset();

protected:
    void OnCreated() override;

private:
    Ref<UIMyBooksPanel> uiMyBooksPanel;
    Ref<Button> btnCloset;
    FIELDS(UIProfileWindow, uiMyBooksPanel, btnCloset)

    bool m_bPanelsReady = false;
};

} // namespace Zandrel
