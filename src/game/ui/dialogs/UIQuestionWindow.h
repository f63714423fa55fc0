#pragma once

#include "engine/canvas/text/Label.h"
#include "game/ui/UIPopupWindow.h"

namespace Zandrel {

/// What the alert and the confirmation share: a message, two buttons, and an action for each. One of the actions runs
/// once the window has gone, so it may ask the next question. A new question drops the actions of an open one.
class UIQuestionWindow : public UIPopupWindow {
public:
    static constexpr float BG_MIN_H = 856;

    void OnClickConfirmBtn();
    void OnClickCancelBtn();
    void HidePopup() override;
    /// Counts the questions asked in it, so that an asker can tell whether a newer one has dropped its own.
    int QuestionsAsked() const { return m_questionsAsked; }

protected:
    void OnCreated() override;

    /// Lets an answer that was already given run, then takes the new actions and shows the window.
    void Ask(std::string_view title, Action<> confirm, Action<> cancel);
    /// Grows the panel by as much as the message is taller than the room that the smallest panel has for it.
    void FitPanel(float messageHeight, float room);

    Ref<Node> bg;
    Ref<Label> labTitle;
    Ref<Label> labTips;
    Ref<Button> btnConfirm;
    Ref<Label> labConfirm;
    Ref<Button> btnCancel;
    FIELDS(UIQuestionWindow, bg, labTitle, labTips, btnConfirm, labConfirm, btnCancel)

private:
    enum class ECloseType { Confirm, Cancel };

    void Close(ECloseType type);

    Action<> m_confirmAction;
    Action<> m_cancelAction;
    ECloseType m_iCloseType = ECloseType::Confirm;
    int m_questionsAsked = 0;
};

} // namespace Zandrel
