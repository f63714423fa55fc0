#pragma once

#include "game/ui/UIWindow.h"

namespace Zandrel {

class BookScriptCmd_SelectBranchOption_Searching;

/// One spot to tap over the scene of a search.
class UIStorySearchItem : public Component {
public:
    void SetProperty(const Shared<BookScriptCmd_SelectBranchOption_Searching>& cmd);
    void OnClick();
    const Shared<BookScriptCmd_SelectBranchOption_Searching>& Cmd() const { return mCmd; }

protected:
    void OnCreated() override;

private:
    void Place();

    Shared<BookScriptCmd_SelectBranchOption_Searching> mCmd;
};

/// A search: a tappable spot over the scene for each thing still to be found. A tap takes the option's way at once,
/// without a request. What was found stays found for the rest of the reading, even while the window is hidden.
class UIStorySearchWindow : public UIWindow {
public:
    void AddItem(const Shared<BookScriptCmd_SelectBranchOption_Searching>& cmd);
    /// The story's "found" command.
    void SetCompleted(const std::string& itemName);
    bool IsCompleted(const std::string& itemName) const;
    const List<Ref<UIStorySearchItem>>& Items() const { return mItemList; }

protected:
    void OnCreated() override;
    void OnHideFinished() override;

private:
    Ref<Node> hotspotTemplate;
    FIELDS(UIStorySearchWindow, hotspotTemplate)

    List<std::string> mCompletedList;
    List<Ref<UIStorySearchItem>> mItemList;
};

} // namespace Zandrel
