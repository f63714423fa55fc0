#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

class UIFreeBookItem;

/// The free-book activity's shelf, one `UIFreeBookItem` each, under the activity's slogan. Opening it clears the
/// activity's dot until a later activity starts.
class UIActivityFreeBookWindow : public UIPopupWindow {
public:
    /// Builds the cards at the first showing; later showings keep them.
    void ShowWindow();
    /// The ids of the ticket-free books the window shows.
    Shared<List<int>> GetLoadBooks() const;
    void OnClickCloseButton();

    std::string eGameEvent;

private:
    void OnCreated() override;
    void OnClickClose() override;

    Ref<Node> content;
    Ref<UIFreeBookItem> prefUIFreeBookItem;
    Ref<Label> txtTitle;
    FIELDS(UIActivityFreeBookWindow, content, prefUIFreeBookItem, txtTitle)

    bool m_iFirstInit = true;
    List<Ref<UIFreeBookItem>> m_lstBookItems;
};

} // namespace Zandrel
