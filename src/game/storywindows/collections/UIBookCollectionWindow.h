#pragma once

#include "game/storywindows/collections/StoryCommandMark.h"
#include "game/ui/UIPopupWindow.h"

namespace Zandrel {

struct ConfigStoryItemCollect;

/// The book's collection picture (its "Blueprint" row), on which every find so far shows and a new one pops in a
/// second later. The finds are the reading state's Collect list.
///
/// A collect command stores the find, calls `SetProperty` (find) and `SetPropertyFromCmd`, and waits for a tap that
/// closing the window gives; a show-collection command calls `ShowCollect` and `SetPropertyFromCmd` instead. Without
/// a picture the window is an empty veil, which a tap closes.
class UIBookCollectionWindow : public UIWindow {
public:
    static constexpr float PopDelay = 1, PopTime = 0.5f, ShownFade = 0.1f, PopStartScale = 0.5f;

    void SetProperty(const std::string& collectName);
    void ShowCollect();
    void SetPropertyFromCmd();
    bool IsFromCmd() const { return m_mark.IsSet(); }
    const List<Shared<ConfigStoryItemCollect>>& GetCollectedItemList() const { return m_itemCollectedList; }
    Shared<ConfigStoryItemCollect> GetCollectedItem(std::string_view showName) const;
    void AutoFitScreen();
    void Hide() override;

    bool HasPicture() const { return bool(m_collectGo); }
    bool IsPopping() const { return m_pop.IsRunning(); }
    bool m_bShowFinished = false;

protected:
    void OnCreated() override;

private:
    Routine ShowAnimator(Ref<Node> part);
    void ScalePop(const Ref<Node>& part);
    Ref<Node> PartOf(const ConfigStoryItemCollect& row) const;
    void FetchPicture(const Ref<Node>& part, const std::string& resName) const;
    std::string PicturePath() const;
    bool LoadPicture();

    Ref<Button> btnEmptyClose;
    FIELDS(UIBookCollectionWindow, btnEmptyClose)

    List<Shared<ConfigStoryItemCollect>> m_itemCollectList, m_itemCollectedList;
    RoutineHandle m_pop;
    std::string m_collectName;
    std::string m_collectBlueprintName;
    Ref<Node> m_collectGo;
    StoryCommandMark m_mark;
};

/// A small confirm-or-cancel pop-up of the collection. Nothing opens it yet; the callback runs when it has hidden.
class UIBookCollectedTipsWindow : public UIPopupWindow {
public:
    void ShowWindow(Action<> confirm, Action<> cancel);
    void OnClickConfirmBtn();
    void OnClickCancelBtn();

protected:
    void OnCreated() override;
    void HidePopup() override;

private:
    Ref<Button> btnConfirm, btnCancel;
    FIELDS(UIBookCollectedTipsWindow, btnConfirm, btnCancel)

    Action<> m_confirmAction, m_cancelAction;
    int m_iCloseType = 0;
};

} // namespace Zandrel
