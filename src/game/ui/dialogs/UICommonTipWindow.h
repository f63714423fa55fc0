#pragma once

#include "engine/canvas/text/Label.h"
#include "game/ui/UIPopupWindow.h"

namespace Zandrel {

/// Rules and help: a title over a text, as tall as the text up to the height its layout gives, and scrolling past it.
///
///     UI::Get()->ShowWindow<UICommonTipWindow>()->Show(Text("^text_tips_title"), rules);
class UICommonTipWindow : public UIPopupWindow {
public:
    using UIPopupWindow::Show;
    /// Fills the window that is already shown, with finished texts.
    void Show(std::string_view title, std::string_view content);

protected:
    void OnCreated() override;

private:
    Ref<Label> titleText;
    Ref<Label> contentText;
    Ref<Node> contentRect;
    FIELDS(UICommonTipWindow, titleText, contentText, contentRect)

    /// The height of the scrolling part in the layout: the most that the text takes before it scrolls.
    float m_maxTextHeight = 0;
};

} // namespace Zandrel
