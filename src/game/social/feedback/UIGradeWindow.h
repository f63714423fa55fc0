#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
class Button;
} // namespace Engine

namespace Zandrel {

class UIGradeWindow;

/// One star of the rating: lit while the choice reaches it.
class UIGradeStar : public Component {
public:
    void Init(Ref<UIGradeWindow> window, int num);
    void RefreshChoiceState(int choiceNum);
    void OnClickChoise();

private:
    void OnCreated() override;

    Ref<Node> starGray, star;
    FIELDS(UIGradeStar, starGray, star)

    Ref<UIGradeWindow> m_window;
    int m_iNum = 0;
};

/// Asks the player to rate the game. The stars chosen go to the service; four or more lead on to a review, in the
/// app while the last one lies more than 29 days back, else on the store's page.
class UIGradeWindow : public UIPopupWindow {
public:
    /// The analytics id of the rating pop-up.
    static constexpr int app_judge = 1004;
    static constexpr int PreselectedStars = 3;
    static constexpr int ReviewDays = 29;

    void ShowWindow(Action<> hideCallBack);
    void Show() override;
    void Hide() override;
    void RefreshStarState(int choiceNum);
    void OnClickGrade();
    void OnClickCancel();
    int Choice() const { return m_iChoiceNum; }

private:
    void OnCreated() override;
    void PrepareOnce();

    List<Ref<UIGradeStar>> starArray;
    Ref<Label> txtThink;
    Ref<Node> imgSmallStar, imgFinger;
    Ref<Button> btnGrade, btnCancel;
    FIELDS(UIGradeWindow, starArray, txtThink, imgSmallStar, imgFinger, btnGrade, btnCancel)

    int m_iChoiceNum = PreselectedStars;
    bool m_bInit = false;
    Action<> hideCallBack;
};

} // namespace Zandrel
