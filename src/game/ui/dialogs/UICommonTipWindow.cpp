#include "game/ui/dialogs/UICommonTipWindow.h"

namespace Zandrel {

REGISTER_COMPONENT(UICommonTipWindow)

void UICommonTipWindow::Show(std::string_view title, std::string_view content) {
    titleText->SetMarkup(title);
    contentText->SetMarkup(content);
    Layout::RebuildNow(contentRect);
    contentRect->SetAnchoredPosition({contentRect->AnchoredPosition().x, 0});
}

} // namespace Zandrel
