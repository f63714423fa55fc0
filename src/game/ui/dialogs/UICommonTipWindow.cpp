#include "game/ui/dialogs/UICommonTipWindow.h"

namespace Zandrel {

REGISTER_COMPONENT(UICommonTipWindow)

void UICommonTipWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    m_maxTextHeight = contentRect->Parent()->SizeDelta().y;
}

void UICommonTipWindow::Show(std::string_view title, std::string_view content) {
    titleText->SetMarkup(title);
    contentText->SetMarkup(content);
    Layout::RebuildNow(contentRect);
    // A short text keeps the panel short; a long one fills the scrolling part and scrolls. The text is measured at the
    // width the panel gives it.
    Layout::RebuildNow(GetNode());
    const Ref<Node> scroll = contentRect->Parent();
    scroll->SetSizeDelta({scroll->SizeDelta().x, std::min(m_maxTextHeight, Layout::PreferredHeight(contentRect))});
    Layout::RebuildNow(GetNode());
    contentRect->SetAnchoredPosition({contentRect->AnchoredPosition().x, 0});
}

} // namespace Zandrel
