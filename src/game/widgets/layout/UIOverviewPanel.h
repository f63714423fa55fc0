#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class ScrollView;
} // namespace Engine

namespace Zandrel {

/// The base of a grid that fetches its items page by page: the first when it starts, the next whenever the view reaches
/// well past the end. Hiding it empties it for good, so make a new one for each showing.
class UIOverviewPanel : public Component {
public:
    /// To be called when the page has come. Leaving it out ends the paging.
    void OnAddGrid();

protected:
    void OnStarted() override;
    void OnDeactivated() override;
    void OnFrame() override;

    /// Asks for page `m_iPage`, of `m_iNum` items.
    virtual void AskForGrids() = 0;
    /// Clones `m_Item` into `content` for each item of the page.
    virtual void AddGrid() = 0;
    virtual Routine LaterTurnOff();
    /// The place to change `m_iNum` before the first request.
    virtual void FixNum();

    Ref<ScrollView> scrollView;
    /// The item template lies outside the content.
    Ref<Node> content, m_Item;
    float m_fSpacingX = 0, m_fSpacingY = 0;
    /// How far past the end the view must reach.
    float m_fDistance = 200;
    FIELDS(UIOverviewPanel, scrollView, content, m_Item, m_fSpacingX, m_fSpacingY, m_fDistance)

    /// The items of a row, the rows of a page, and the items of a page.
    int m_iLineGrids = 0, m_iRowGrids = 0, m_iNum = 0;
    int m_iPage = 1;
    bool m_bLoading = true;
    float m_fRectHeight = 0;
};

} // namespace Zandrel
