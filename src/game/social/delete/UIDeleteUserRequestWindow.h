#pragma once

#include "engine/scene/Routine.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

/// What deleting the account means, a line for each line of the text, empty ones too.
void MakeDeletionLines(const Ref<Node>& textBlueprint, const Ref<Node>& textContent, const std::string& info);

/// Asks for the account to be deleted after the service's waiting days. The delete button comes only after a
/// countdown from 15, started again at each showing. Once the service has it, a guest's game closes and a bound
/// player is signed out.
class UIDeleteUserRequestWindow : public UIPopupWindow {
public:
    static constexpr int WaitSeconds = 15;

    void Show() override;
    Routine WaitTime();
    void OnDeleteClick();
    void Delete();
    /// The countdown's figure, or -1 once the delete button shows.
    int Counter() const { return m_counter; }

protected:
    void OnCreated() override;

private:
    Ref<Node> textBlueprint, textContent;
    Ref<Button> objBtnDelete, objBtnWait;
    Ref<Label> txtWait;
    FIELDS(UIDeleteUserRequestWindow, textBlueprint, textContent, objBtnDelete, objBtnWait, txtWait)

    std::string info;
    RoutineHandle m_countdown;
    int m_counter = WaitSeconds;
};

/// Deletes the account at once, after one confirmation; the game closes once the service has done it.
class UIDeleteUserWindow : public UIPopupWindow {
public:
    void OnDeleteClick();
    void Delete();

protected:
    void OnCreated() override;

private:
    Ref<Node> textBlueprint, textContent;
    Ref<Button> objBtnDelete;
    FIELDS(UIDeleteUserWindow, textBlueprint, textContent, objBtnDelete)

    std::string info;
};

} // namespace Zandrel
