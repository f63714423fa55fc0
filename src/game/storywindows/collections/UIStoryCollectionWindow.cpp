/*
 * Keeps the page index within its range, sets the arrows to match and holds the command's mark for
 * the windows built on it.
 */
#include "game/storywindows/collections/UIStoryCollectionWindow.h"

namespace Zandrel {

void UIStoryCollectionWindow::OnCreated() {
    UIWindow::OnCreated();
    domain = EDomain::BookReader;
    itemBlueprint->SetActive(false);
}

void UIStoryCollectionWindow::SetPropertyFromCmd() {
    m_mark.Set();
}

int UIStoryCollectionWindow::TurnPage(bool stay, bool left) {
    if (!stay) m_iNowPageIndex += left ? -1 : 1;
    // Without pages the upper bound would be -1, below the lower one, which std::clamp does not
    // allow; max makes it 0.
    m_iNowPageIndex = std::clamp(m_iNowPageIndex, 0, std::max(m_iPageCount - 1, 0));
    leftBtn->SetActive(m_iNowPageIndex > 0);
    rightBtn->SetActive(m_iNowPageIndex < m_iPageCount - 1);
    return m_iNowPageIndex * m_iPerPageMax;
}

List<Ref<Node>> UIStoryCollectionWindow::Entries() const {
    // Entries destroyed by a page turn can still be among the children for a while.
    return itemParent->Children().Filter([](const Ref<Node>& child) { return !child->IsBeingDestroyed(); });
}

} // namespace Zandrel
