#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandrel {

class GameEventArgs;
class LoveItem;
class UIMyBooksPanel;
class UIProfileInfoPanel;

/// The player's own page, the lobby's profile tab: the closet value and the heart of today's likes, who the player
/// is, and the shelf of the player's books, the way into the whole lists of favourites and reading history.
class UIProfileWindow : public UIWindow {
public:
    void Show() override;
    void Hide() override;
    /// Redraws the page from the player's data; with `refreshLove` the heart too.
    void RefreshShow(bool refreshLove);
    void RefreshHeadFrame();
    void RefreshLove();
    void RefreshUserInfoPanel();
    void RefreshClosetValue();
    void UpdateBookPanels();
    /// The head's dot.
    void RefreshHeadFrameRedPoint();
    /// Today's likes, without the gauge's change.
    void RefreshLikes();
    /// Into the wardrobe.
    void OnClickCloset();

    const Ref<UIMyBooksPanel>& GetMyBooksPanel() const { return uiMyBooksPanel; }
    const Ref<LoveItem>& GetLoveItem() const { return loveItem; }

private:
    void OnDestroyed() override;
    void PlayerLevelUpdate(Ref<Object> sender, const GameEventArgs& args);
    void BookFavoriteEvent(Ref<Object> sender, const GameEventArgs& args);
    void Unsubscribe();

    Ref<UIMyBooksPanel> uiMyBooksPanel;
    Ref<UIProfileInfoPanel> m_UIProfileInfoPanel;
    Ref<LoveItem> loveItem;
    Ref<Label> txtClosetValue;
    Ref<Button> btnCloset;
    FIELDS(UIProfileWindow, uiMyBooksPanel, m_UIProfileInfoPanel, loveItem, txtClosetValue, btnCloset)

    bool m_bPanelsReady = false;
};

} // namespace Zandrel
