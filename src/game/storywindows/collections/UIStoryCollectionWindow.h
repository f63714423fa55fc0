#pragma once

#include "game/storywindows/collections/StoryCommandMark.h"
#include "game/ui/UIWindow.h"

namespace Zandrel {

/// What the journal and the handbook share: an entry template and its parent, page arrows and the cover. Each
/// belongs to the reading scene, and pages hold `m_iPerPageMax` entries.
class UIStoryCollectionWindow : public UIWindow {
public:
    void SetPropertyFromCmd();
    bool IsFromCmd() const { return m_mark.IsSet(); }
    int PageIndex() const { return m_iNowPageIndex; }
    int PageCount() const { return m_iPageCount; }
    bool LeftArrowShown() const { return leftBtn->IsActiveSelf(); }
    bool RightArrowShown() const { return rightBtn->IsActiveSelf(); }
    /// The entries of the page shown.
    List<Ref<Node>> Entries() const;

protected:
    void OnCreated() override;
    /// Moves a page back or forward, or stays with `stay`; keeps it within the pages, sets the arrows and gives the
    /// page's first index.
    int TurnPage(bool stay, bool left);

    Ref<Node> itemBlueprint, itemParent, leftBtn, rightBtn, openCoverNode;
    FIELDS(UIStoryCollectionWindow, itemBlueprint, itemParent, leftBtn, rightBtn, openCoverNode)

    int m_iPerPageMax = 6;
    int m_iPageCount = 0;
    int m_iNowPageIndex = 0;
    StoryCommandMark m_mark;
};

} // namespace Zandrel
