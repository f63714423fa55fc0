#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Toggle;
} // namespace Engine

namespace Zandrel {

/// Binds a guest's account to a social one. The logo, the agreement, the buttons and the reward come in one after
/// another on every showing; a sign-in needs the agreement ticked. What follows the sign-in is `AccountBinding`'s, so
/// closing the window does not stop it.
class UILoginWindow : public UIPopupWindow {
public:
    void Show() override;
    void HidePopup() override;

    void HideAll();
    void SetLoginBtn();
    void ShowAnim();
    void SetButtons();
    void SetLogo();
    void OpenAnim(const Ref<Node>& node);
    void SetTogggle();
    void SetFaceBook();
    void SetGoogle();
    /// Never scheduled: the Apple button stays hidden.
    void SetApple();
    void SetRewardText();

    void EndUserAgreement();
    void PrivacyPolicy();
    void SignInWithFacebook();
    void SignInWithGoogle();
    void SignInWithApple();
    void OnCloseBtnClick();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnShowTweenComplete() override;
    void OnClickClose() override;

private:
    /// Tells the player to tick the agreement first, when it is not.
    bool AgreementAccepted() const;
    /// Grows the node from nothing past its size, by `overshoot`, and back.
    void PopIn(const Ref<Node>& node, float overshoot, float growSeconds, float settleSeconds);
    Vec3 RestingScale(const Ref<Node>& node) const;

    Ref<Toggle> agreeToggle;
    Ref<Node> loginAppleBtn;
    Ref<Node> imgLogo;
    Ref<Node> facebook, google, apple;
    Ref<Node> rewardText;
    Ref<Node> TogglePanel;
    Ref<Button> btnFacebook, btnGoogle, btnApple, btnAgreement, btnPrivacy;
    FIELDS(UILoginWindow, agreeToggle, loginAppleBtn, imgLogo, facebook, google, apple, rewardText, TogglePanel,
           btnFacebook, btnGoogle, btnApple, btnAgreement, btnPrivacy)

    /// The scales that the template gives, which every reveal grows to.
    List<std::pair<Ref<Node>, Vec3>> m_scales;
};

} // namespace Zandrel
