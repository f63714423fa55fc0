#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Zandrel {

class UIActivityBookItem;

/// The books of a reading-reward activity, one `UIActivityBookItem` each, as a page of the lobby with its back button.
class UIActivityBookWindow : public UIPopupWindow {
public:
    /// Cards of ids left out are hidden, the others reused in the new order.
    void ShowWindow(int actiType, const List<int>& bigBookIdArray);
    /// The big book ids the window shows.
    Shared<List<int>> GetBigBookIds() const { return m_bigBookIdArray; }

private:
    void OnCreated() override;
    void RefreshList();

    Ref<Node> scrollContent;
    Ref<UIActivityBookItem> profActivityItem;
    FIELDS(UIActivityBookWindow, scrollContent, profActivityItem)

    List<Ref<UIActivityBookItem>> m_list;
    Shared<List<int>> m_bigBookIdArray = MakeShared<List<int>>();
    int m_iActiType = 0;
};

} // namespace Zandrel
