#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Zandrel {

class UIHeadPanel;
class UIPropIcon;

/// The player's own settings: head, nickname, id, title, medals, birthday with its star sign and signature, and the
/// account's sign-in, sign-out and (for testers) deletion. Nickname, signature and birthday change in pop-ups of
/// their own, each of which the service must accept first.
class UIProfileInfoEditWindow : public UIPopupWindow {
public:
    static constexpr int MaxMedals = 5;
    /// The counter under the signature counts to this, whatever the service's limit.
    static constexpr int SignCounterMax = 150;

    void ShowWindow(Action<> hideCallback);
    void RefreshHead();
    void RefreshNickname();
    void RefreshTitle();
    void RefreshMedal();
    void RefreshBrithday();
    void RefreshSign();
    /// The text key of the star sign's name, or "^text_none" for a day that is not in the calendar.
    static std::string GetConstellation(int month, int day);

    void OnClickHead();
    void OnClickNickname();
    void OnClickTitle();
    void OnClickMedal();
    void OnClickBirthday();
    void OnClickSign();
    void OnClickLogin();
    void OnClickLogout();
    void OnClickDeleteAccount();
    void OnClickClose() override;
    void HandleEscape() override;

protected:
    void OnCreated() override;

private:
    Ref<UIHeadPanel> uiHeadPanel;
    Ref<Label> txtNickname, txtNicknameWordCount, txtUserId, txtBrithday, txtConstellation, txtSign, txtSignWordCount;
    Ref<Node> objImgTitleNone, transPanelMedals, objImgMedalAdd, objBtnLogin, objBtnLogout, objMedalAdd, objItemDelete;
    Ref<UIPropIcon> imgTitle;
    List<Ref<UIPropIcon>> imgMedalArray;
    Ref<Button> btnHead, btnNickname, btnTitle, btnMedal, btnBirthday, btnSign, btnLogin, btnLogout, btnDelete;
    FIELDS(UIProfileInfoEditWindow, uiHeadPanel, txtNickname, txtNicknameWordCount, txtUserId, txtBrithday,
           txtConstellation, txtSign, txtSignWordCount, objImgTitleNone, transPanelMedals, objImgMedalAdd, objBtnLogin,
           objBtnLogout, objMedalAdd, objItemDelete, imgTitle, imgMedalArray, btnHead, btnNickname, btnTitle, btnMedal,
           btnBirthday, btnSign, btnLogin, btnLogout, btnDelete)

    Action<> m_hideCallback;
};

} // namespace Zandrel
