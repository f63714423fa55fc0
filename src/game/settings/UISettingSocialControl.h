#pragma once

#include "engine/canvas/controls/Button.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The buttons to the game's social pages, those the service lists: 1 for Facebook, 2 for Instagram.
class UISettingSocialControl : public Component {
public:
    static constexpr int FacebookId = 1;
    static constexpr int InstagramId = 2;

    /// Shows the buttons of the listed pages; hides the whole control for an empty list.
    void ShowListedPages(std::string_view ids);

    void OnClickInstagram();
    void OnClickSnapchat();
    void OnClickFacebook();

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    Ref<Node> objFrame;
    Ref<Button> btnInstagram, btnSnapchat, btnFacebook;
    FIELDS(UISettingSocialControl, objFrame, btnInstagram, btnSnapchat, btnFacebook)
};

} // namespace Zandrel
