#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Label;
}

namespace Zandrel {

class BookScriptCmd_SelectBranchOption;
class UIBookOptionItem;
class UIPayFrameWindow;

/// A model choice: the last line as a description above a board of option buttons. The block adds each option with
/// `SetProperty`, shows the window and waits; the buttons pick as in `UIBookOptionWindow`.
class UIStoryModelWindow : public UIWindow {
public:
    static inline Signal<> OnShowWindow, OnHideWindow;

    void SetProperty(const Shared<BookScriptCmd_SelectBranchOption>& cmd);
    void RefreshBtn();
    void PropChangeCallBack();
    void Show() override;
    void Hide() override;
    const List<Ref<UIBookOptionItem>>& GetOptions() const { return mOptionItems; }

protected:
    void OnCreated() override;

private:
    bool ShowsToggle(const UIBookOptionItem& item) const;

    Ref<Node> descPanel, objBoard, buttonTemplate;
    Ref<UIPayFrameWindow> payFrame;
    Ref<Label> desc;
    FIELDS(UIStoryModelWindow, descPanel, objBoard, buttonTemplate, payFrame, desc)

    List<Ref<UIBookOptionItem>> mOptionItems;
};

} // namespace Zandrel
