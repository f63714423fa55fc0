#include "game/profile/UIProfileWindow.h"

#include "game/lobby/mybooks/UIMyBooksPanel.h"

namespace Zandrel {

REGISTER_COMPONENT(UIProfileWindow)

void UIProfileWindow::Show() {
    UIWindow::Show();
    if (!m_bPanelsReady) {
        m_bPanelsReady = true;
        uiMyBooksPanel->InitPanel();
    } else {
        // Favourites and reading may have changed while the page was away.
        uiMyBooksPanel->RefreshPanel();
    }
}

} // namespace Zandrel

namespace Zandrel {

void UIProfileWindow::RefreshShow(bool onlyInfo) {
    if (!onlyInfo) uiMyBooksPanel->RefreshPanel();
}

void UIProfileWindow::RefreshLikes() {}

void UIProfileWindow::RefreshHeadFrameRedPoint() {}

} // namespace Zandrel
