#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Zandrel {

class DatePickerGroup;
struct EditPlayerInfoReqDef;

/// The birthday, on drums between 1970 and today; a first one starts on the present moment.
class UIProfileEditBirthdayWindow : public UIPopupWindow {
public:
    void ShowWindow(Action<> updateCallback);
    void OnDateUpdate();
    void OnClickConfirmBtn();
    void OnClickCancelBtn();
    void SetBirthday(const EditPlayerInfoReqDef& req);
    void HandleEscape() override;

protected:
    void OnCreated() override;

private:
    Ref<DatePickerGroup> datePickGroup;
    Ref<Node> imgTopLine, imgBottomLine;
    Ref<Button> btnBirthdayConfirm, btnBirthdayCancel;
    FIELDS(UIProfileEditBirthdayWindow, datePickGroup, imgTopLine, imgBottomLine, btnBirthdayConfirm, btnBirthdayCancel)

    Action<> m_updateCallback;
};

} // namespace Zandrel
