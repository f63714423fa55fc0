#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Group;
class Image;
class Label;
class Panel;
class ScrollView;
} // namespace Engine

namespace Zandrel {

struct DataChoiceTask;
class DataChoiceTaskCenter;
class DataOfficialBook;
class UIHideOptionTaskWindow;

/// One hidden branch in the task window: locked, or unlocked with its hint and, until its detail is opened, a dot.
class UIHideOptionTaskItem : public Component {
public:
    void Init(const Shared<DataChoiceTask>& task, const Shared<DataChoiceTaskCenter>& center,
              const Ref<UIHideOptionTaskWindow>& window);
    void OnClickItem();
    bool IsUnlock() const;
    void Refresh();

protected:
    void OnCreated() override;

private:
    Ref<Label> txtEnd, txtTips;
    Ref<Node> imgBg, imgRedPoint, lockMark;
    FIELDS(UIHideOptionTaskItem, imgBg, txtEnd, txtTips, imgRedPoint, lockMark)

    Shared<DataChoiceTask> m_DataChoiceTask;
    Shared<DataChoiceTaskCenter> m_DataChoiceTaskCenter;
    Ref<UIHideOptionTaskWindow> m_HideOptionTaskWindow;
    std::string m_sEnd;
};

/// A book's hidden branches, how many the player has reached, and the reward for reaching them all, which the claim
/// button asks the service for once. The book details window opens it with `ShowWindow`; the claim reply calls
/// `HandleClaimReward` on the open window.
class UIHideOptionTaskWindow : public UIPopupWindow {
public:
    static constexpr float ClaimedAlpha = 0.6f;

    void ShowWindow(const Shared<DataOfficialBook>& book, Action<> hideAction);
    void HandleClaimReward(const std::string& awardStr, int propTime);
    void OnClickClaimButton();
    void OnClickRuleButton();
    void OnClickClosePopUp();
    void Hide() override;
    void HandleEscape() override;

    bool IsClaimed() const;
    bool IsClaimable() const;
    bool IsShowEmpty() const;
    const Shared<DataOfficialBook>& GetOffcialBook() const { return m_book; }
    std::string ProgressText() const;
    int VisibleRows() const;

protected:
    void OnCreated() override;

private:
    void Refresh();
    void FitList(int rows);

    Ref<Label> txtProgess, txtTips, txtRules, txtClaim;
    Ref<Image> imgProgress1, imgGiftFull;
    Ref<Panel> imgClaimBottom;
    Ref<Node> imgProgress2, imgProgress3, imgGiftEmpty, panelGiftFull, imgClaimed, imgRedPoint, panelRule, prefTask,
        content;
    Ref<Group> canvasGroup;
    Ref<ScrollView> scrollView;
    Ref<Button> btnClaim, btnRule, btnClosePopUp;
    FIELDS(UIHideOptionTaskWindow, txtProgess, txtTips, txtRules, txtClaim, imgProgress1, imgGiftFull, imgClaimBottom,
           imgProgress2, imgProgress3, imgGiftEmpty, panelGiftFull, imgClaimed, imgRedPoint, panelRule, prefTask,
           content, canvasGroup, scrollView, btnClaim, btnRule, btnClosePopUp)

    Shared<DataChoiceTaskCenter> m_DataChoiceTaskCenter;
    Shared<DataOfficialBook> m_book;
    Action<> m_HideAction;
    std::string m_sProgress = "({0}/{1})";
    std::string m_sTaskRule;
    std::string m_sTipsTemplate;
    float m_fProgressWidth = 0;
    /// The most that the list takes before it scrolls, as its template gives it.
    float m_fListHeight = 0;
    List<Ref<UIHideOptionTaskItem>> m_lstTasks;
};

/// What an unlocked hidden branch reveals: a text, or a picture fetched while a default shows.
class UIHideOptionDetailWindow : public UIPopupWindow {
public:
    void ShowWindow(const Shared<DataChoiceTask>& task, const Shared<DataChoiceTaskCenter>& center,
                    Action<> hideAction);
    void Hide() override;
    void HandleEscape() override;

private:
    Ref<Node> panelDes, panelImg, imgDefault;
    Ref<Label> txtDes;
    Ref<Node> imgBg;
    Ref<Image> imgIcon;
    FIELDS(UIHideOptionDetailWindow, panelDes, panelImg, imgDefault, txtDes, imgBg, imgIcon)

    Shared<DataChoiceTask> m_dataChoiceTask;
    Shared<DataChoiceTaskCenter> m_dataChoiceTaskCenter;
    Action<> m_HideAction;
};

} // namespace Zandrel
