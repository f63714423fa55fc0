#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Input;
class Label;
} // namespace Engine

namespace Zandrel {

struct EditPlayerInfoReqDef;

/// A new signature, sent as typed; it shows once the service has accepted it.
class UIProfileEditSignWindow : public UIPopupWindow {
public:
    static constexpr int DefaultMinLen = 0, DefaultMaxLen = 150;

    void ShowWindow(Action<> updateCallback);
    void OnInputChange();
    void OnClickConfirmBtn();
    void OnClickCancelBtn();
    void SetSign(const EditPlayerInfoReqDef& req);
    void HandleEscape() override;

protected:
    void OnCreated() override;

private:
    Ref<Input> inputSign;
    Ref<Label> txtWordCount;
    Ref<Button> btnSignConfirm, btnSignCancel;
    FIELDS(UIProfileEditSignWindow, inputSign, txtWordCount, btnSignConfirm, btnSignCancel)

    Action<> m_updateCallback;
    int m_minLen = DefaultMinLen, m_maxLen = DefaultMaxLen;
};

} // namespace Zandrel
