#pragma once

#include "engine/canvas/text/Label.h"
#include "game/ui/UIPopupWindow.h"

namespace Zandrel {

/// Rules and help: a title over a long text that scrolls.
///
///     UI::Get()->ShowWindow<UICommonTipWindow>()->Show(Text("^text_tips_title"), rules);
class UICommonTipWindow : public UIPopupWindow {
public:
    using UIPopupWindow::Show;
    /// Fills the window that is already shown, with finished texts.
    void Show(std::string_view title, std::string_view content);

private:
    Ref<Label> titleText;
    Ref<Label> contentText;
    Ref<Node> contentRect;
    FIELDS(UICommonTipWindow, titleText, contentText, contentRect)
};

} // namespace Zandrel
