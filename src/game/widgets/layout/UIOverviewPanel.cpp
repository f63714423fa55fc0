/*
 * Works out how many items fill the view, asks for the first page, and asks for another when
 * scrolling passes the content's end. `m_bLoading` starts true and holds back further requests
 * until `OnAddGrid` has added the page and `LaterTurnOff` has run.
 */
#include "game/widgets/layout/UIOverviewPanel.h"

#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "game/resources/ResLoader.h"

namespace Zandrel {

void UIOverviewPanel::OnStarted() {
    Layout::Flush();
    const Vec2 spacing{m_fSpacingX, m_fSpacingY};
    // The last item needs no spacing after it, so the view is widened by one: 320 wide with items
    // of 100 and a spacing of 10 gives 330 / 110 = 3 in a row.
    const Vec2 room = scrollView->OwnNode().Size() + spacing, cell = m_Item->SizeDelta() + spacing;
    m_fRectHeight = scrollView->OwnNode().Size().y;
    m_iLineGrids = cell.x > 0 ? Numbers::Truncate(room.x / cell.x) : 1;
    m_iRowGrids = (cell.y > 0 ? Numbers::Truncate(room.y / cell.y) : 0) + 1;
    m_iNum = m_iLineGrids * m_iRowGrids;
    FixNum();
    AskForGrids();
}

void UIOverviewPanel::FixNum() {}

void UIOverviewPanel::OnFrame() {
    // With a view 600 high, content of 2000 and a distance of 200, the next page is requested from
    // a scroll position of 1600.
    if (m_bLoading || content->AnchoredPosition().y + m_fRectHeight < content->SizeDelta().y + m_fDistance) return;
    m_bLoading = true;
    ++m_iPage;
    AskForGrids();
}

void UIOverviewPanel::OnAddGrid() {
    AddGrid();
    StartRoutine(LaterTurnOff());
}

Routine UIOverviewPanel::LaterTurnOff() {
    co_await EndOfFrame();
    m_bLoading = false;
}

void UIOverviewPanel::OnDeactivated() {
    m_iPage = 1;
    if (!content) return;
    // The walk uses a list of its own, as destroying items can change the content's children.
    const List<Ref<Node>> items = content->Children();
    std::for_each(items.rbegin(), items.rend(), ResLoader::DestroyObject);
}

} // namespace Zandrel
