#pragma once

#include "game/net/records/account/AccountRemovalRecords.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Image;
class Toggle;
class Panel;
class Group;
class Input;
class Label;
class ScrollView;
} // namespace Engine

namespace Zandrel {

class UIDiskResources;
class UIFeedBackUploadImageItem;
class UITransferAccountLogic;

/// The transfer's main page: what it costs, and the start, dimmed while a request is open; the player's requests
/// and the rules.
class UITransferAccountMainWindow : public UIPopupWindow {
public:
    void Show() override;
    void HandleEscape() override { Hide(); }
    void RefreshButtonsState();
    void OnClickStart();
    void OnClickRecords();
    void OnClickRules();

private:
    void OnCreated() override;

    Ref<Label> txtStart, txtCost;
    Ref<Group> canvasGroup;
    Ref<UIDiskResources> imgBanner;
    Ref<Node> imgDefault, content;
    Ref<Button> btnStart, btnRecords, btnRules;
    FIELDS(UITransferAccountMainWindow, txtStart, txtCost, canvasGroup, imgBanner, imgDefault, content, btnStart,
           btnRecords, btnRules)

    bool m_bFirstInit = true;
};

/// The terms, to be read to the end before the transfer can go on.
class UITransferAccountStartWindow : public UIWindow {
public:
    void Show() override;
    void HandleEscape() override { Hide(); }
    void OnClickConfirm();
    bool IsToBottom() const { return m_bIsToBottom; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Ref<Label> txtRules, txtRule7, txtConfrim;
    Ref<ScrollView> scroll;
    Ref<Group> canvasGroup;
    Ref<Node> panelImage;
    Ref<Button> btnConfirm;
    FIELDS(UITransferAccountStartWindow, txtRules, txtRule7, txtConfrim, scroll, canvasGroup, panelImage, btnConfirm)

    Ref<UITransferAccountLogic> m_Logic;

    bool m_bFirstInit = true;
    bool m_bIsToBottom = false;
    std::string m_sRule7, m_sWithoutRule7;
};

/// The account to move, named by its user id and checked by the service. The conditions open over the page.
class UITransferAccountCheckAccountWindow : public UIWindow {
public:
    /// Room of the conditions' card beyond their text.
    static constexpr float RuleRoom = 540;

    void Show() override;
    /// Closes the conditions first.
    void HandleEscape() override;
    void OnClickCheck();
    void OnClickOtherMethod();
    void OnClickRule();

protected:
    void OnCreated() override;

private:
    void OnEndEdit(const std::string& text);
    void OnChecked(const TransferAccountCheckRes& res);

    Ref<Label> txtRules, txtConfirmButton;
    Ref<Input> inputField;
    Ref<Node> panelRule, imgBg;
    Ref<Button> btnCheck, btnOtherMethod, btnRule, btnCloseRule;
    FIELDS(UITransferAccountCheckAccountWindow, txtRules, txtConfirmButton, inputField, panelRule, imgBg, btnCheck,
           btnOtherMethod, btnRule, btnCloseRule)

    int m_iAccountId = 0;
    bool m_bfisrtInit = true;
};

/// The account was found and can be moved.
class UITransferAccountCheckSuccessWindow : public UIWindow {
public:
    void ShowWindow(int accountId, const std::string& userName);
    void HandleEscape() override { Hide(); }
    void OnClickContinue();

protected:
    void OnCreated() override;

private:
    Ref<Label> txtAccountId, txtUserName;
    Ref<Node> panelAccount;
    Ref<Button> btnContinue;
    FIELDS(UITransferAccountCheckSuccessWindow, txtAccountId, txtUserName, panelAccount, btnContinue)

    int m_iMethodType = 0;
    int m_iAccountId = 0;
    std::string m_sUserName;
};

/// The account was not found (128), or cannot be moved now (129): check another id, name the account by its sign-in
/// method, or read the conditions.
class UITransferAccountCheckFailWindow : public UIWindow {
public:
    static constexpr float RuleRoom = 557;

    void ShowWindow(int accountId, int result);
    /// Closes the conditions first.
    void HandleEscape() override;
    void OnClickOtherMethod();
    void OnClickRule();

protected:
    void OnCreated() override;

private:
    Ref<Label> txtAccountId, txtRules;
    Ref<Node> panelAccount, panelRule, panelNotFound, panelFrequent, imgBg;
    Ref<Button> btnCheckAgain, btnOtherMethod, btnRule, btnCloseRule;
    FIELDS(UITransferAccountCheckFailWindow, txtAccountId, txtRules, panelAccount, panelRule, panelNotFound,
           panelFrequent, imgBg, btnCheckAgain, btnOtherMethod, btnRule, btnCloseRule)

    bool m_bFirstInit = true;
    int m_iAccountId = 0;
    int m_iResult = 0;
};

/// The look of one sign-in method of the choice: its plate and its name's outline, bright while it is on.
class UITransferAccountMethodItem : public Component {
public:
    /// Plates in the nine-grid atlas.
    static constexpr auto SELECTIMAGE = "account_transfer_btn_bottom_checked";
    static constexpr auto UNSELECTIMAGE = "account_transfer_btn_bottom02";

    Ref<Toggle> toggle;

private:
    void OnCreated() override;
    void OnChanged(bool on);

    Ref<Image> imgBottom;
    Ref<Label> outline;

public:
    FIELDS(UITransferAccountMethodItem, toggle, imgBottom, outline)
};

/// The account to move named by the way it signs in, other than the way the player is signed in now.
class UITransferAccountOtherMethodWindow : public UIWindow {
public:
    void Show() override;
    void HandleEscape() override { Hide(); }
    void OnClickConfirm();

protected:
    void OnCreated() override;

private:
    Ref<Label> txtConfirm;
    Ref<UITransferAccountMethodItem> toggleFaceBook, toggleGoogle, toggleApple;
    Ref<Button> btnConfirm;
    FIELDS(UITransferAccountOtherMethodWindow, txtConfirm, toggleFaceBook, toggleGoogle, toggleApple, btnConfirm)

    int m_iMethod = 0;
    bool m_bFirstInit = true;
};

/// The evidence: a description and up to three photos; submitting charges the cost, by the service's word.
class UITransferAccountCheckPersonalWindow : public UIWindow {
public:
    static constexpr int MostPhotos = 3;
    static constexpr int LongestNote = 300;

    void ShowWindow(int methodType, int accountId);
    void Hide() override;
    void HandleEscape() override { Hide(); }
    void HandleSubmitCallBack();
    void OnClickAddPhoto();
    void OnClickSubmit();
    void OnPhoto(const std::string& base64);
    int PhotoCount() const { return photos.Count(); }

protected:
    void OnCreated() override;

private:
    void OnDescriptionChanged(const std::string& text);
    void OnPhotoDeleted(Ref<UIFeedBackUploadImageItem> item);

    Ref<Input> inputField;
    Ref<Label> txtLimit, txtCost;
    Ref<Node> UIPlayerFeedBackUploadImageItem, imageGroup;
    Ref<Button> btnAddPhoto, btnSubmit;
    FIELDS(UITransferAccountCheckPersonalWindow, inputField, txtLimit, txtCost, UIPlayerFeedBackUploadImageItem,
           imageGroup, btnAddPhoto, btnSubmit)

    int m_iMethodType = 0;
    int m_iAccountId = 0;
    List<Ref<UIFeedBackUploadImageItem>> photos;
};

} // namespace Zandrel
