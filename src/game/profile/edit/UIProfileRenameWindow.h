#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Input;
class Label;
} // namespace Engine

namespace Zandrel {

struct EditPlayerInfoReqDef;

/// A new nickname: the first change is free, later ones cost the rename price. The name is trimmed and its length
/// checked here; the service checks the rest, and the diamonds go only once it has accepted.
class UIProfileRenameWindow : public UIPopupWindow {
public:
    static constexpr int DefaultPrice = 20, DefaultMinLen = 4, DefaultMaxLen = 25;

    void ShowWindow(Action<> updateCallback);
    void OnInputChange();
    void OnClickConfirmBtn();
    void OnClickCancelBtn();
    void Rename(const EditPlayerInfoReqDef& req);
    void HandleEscape() override;

protected:
    void OnCreated() override;

private:
    Ref<Input> inputNickname;
    Ref<Label> txtWordCount, txtPrice;
    Ref<Node> objTxtTips;
    /// The free confirmation, and the one that pays.
    Ref<Button> objBtnConfirm, objBtnPay, btnRenameCancel;
    FIELDS(UIProfileRenameWindow, inputNickname, txtWordCount, txtPrice, objTxtTips, objBtnConfirm, objBtnPay,
           btnRenameCancel)

    Action<> m_updateCallback;
    int m_price = DefaultPrice, m_minLen = DefaultMinLen, m_maxLen = DefaultMaxLen;
};

} // namespace Zandrel
