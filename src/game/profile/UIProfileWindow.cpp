#include "game/profile/UIProfileWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "game/lobby/mybooks/UIMyBooksPanel.h"
#include "game/wardrobe/WardrobeMgr.h"

namespace Zandrel {

REGISTER_COMPONENT(UIProfileWindow)

void UIProfileWindow::OnCreated() {
    UIWindow::OnCreated();
    btnCloset->onClick.Add(this, &UIProfileWindow::OnClickCloset);
}

void UIProfileWindow::OnClickCloset() {
    WardrobeMgr::Get()->Enter(EWardrobeEnterSource::Profile);
}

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
