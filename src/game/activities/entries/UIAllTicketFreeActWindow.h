#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

/// Announces the all-ticket-free event: its start date while it is still to come, its period while it runs. The
/// title is a picture that the operator names, in the player's language where it has one; one that cannot be found, or
/// whose name leaves its folder, stays hidden.
class UIAllTicketFreeActWindow : public UIPopupWindow {
public:
    /// Hides at once when no event is in its show period.
    void ShowWindow();

private:
    void OnCreated() override;
    void LoadTitle(const std::string& name);
    /// Asks for the title picture at `path`, and for the English one when that language has none.
    void RequestTitle(const std::string& path, const std::string& english);
    void OnClickGo();

    Ref<Node> preContent;
    Ref<Node> goContent;
    Ref<Label> pretTimeText;
    Ref<Label> goTimeText;
    Ref<Image> titleImg;
    Ref<Label> secondTipsText;
    Ref<Button> btnGo;
    /// The title in words, while there is no picture.
    Ref<Label> titleText;
    FIELDS(UIAllTicketFreeActWindow, preContent, goContent, pretTimeText, goTimeText, titleImg, secondTipsText, btnGo,
           titleText)

    /// The picture being loaded; a later showing may have asked for another.
    std::string titleImageName;
};

} // namespace Zandrel
