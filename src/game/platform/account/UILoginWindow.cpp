/*
 * Runs the sign-in window's reveal and passes its clicks on. `HideAll` puts every part out of
 * sight at the start and on hiding; once the window's own tween is complete, `ShowAnim` shows the
 * logo and schedules the rest. The reveals grow their nodes from zero to the scales recorded in
 * `OnCreated`. A sign-in click goes to `AccountBinding` only when the agreement is ticked.
 */
#include "game/platform/account/UILoginWindow.h"

#include "engine/canvas/controls/Toggle.h"
#include "engine/motion/Tweens.h"
#include "game/config/WorldParam.h"
#include "game/platform/account/AccountBinding.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {
namespace {

// When each part comes in, in seconds after the window has arrived.
constexpr float ToggleDelay = 0.1f, FacebookDelay = 0.3f, GoogleDelay = 0.35f, RewardDelay = 0.37f;
// The names under which `HideAll` cancels the delays. They must match the names given to
// `Delay::After` letter for letter, or a reveal would still run after the window is hidden.
constexpr auto Reveals = {"SetTogggle", "SetRewardText", "SetFaceBook", "SetGoogle", "SetApple"};

} // namespace

REGISTER_COMPONENT(UILoginWindow)

void UILoginWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    m_bUseAlpha = false;
    // Recorded before any reveal sets a scale to zero. A node that is left out would grow to 1
    // instead of its own size.
    for (const Ref<Node>& node : {imgLogo, facebook, google, apple, rewardText, TogglePanel})
        m_scales.push_back({node, node->LocalScale()});
    btnFacebook->onClick.Add(this, &UILoginWindow::SignInWithFacebook);
    btnGoogle->onClick.Add(this, &UILoginWindow::SignInWithGoogle);
    btnApple->onClick.Add(this, &UILoginWindow::SignInWithApple);
    btnAgreement->onClick.Add(this, &UILoginWindow::EndUserAgreement);
    btnPrivacy->onClick.Add(this, &UILoginWindow::PrivacyPolicy);
}

void UILoginWindow::OnStarted() {
    UIPopupWindow::OnStarted();
    HideAll();
}

void UILoginWindow::Show() {
    UIPopupWindow::Show();
    SetLoginBtn();
}

void UILoginWindow::OnShowTweenComplete() {
    UIPopupWindow::OnShowTweenComplete();
    ShowAnim();
}

void UILoginWindow::HidePopup() {
    UIPopupWindow::HidePopup();
    HideAll();
}

// Stops both kinds of pending work: tweens already running on the nodes, and delays that would
// switch a node on again later.
void UILoginWindow::HideAll() {
    for (const Ref<Node>& node : {TogglePanel, loginAppleBtn, imgLogo, facebook, google, apple, rewardText}) {
        Tweens::Kill(node);
        node->SetActive(false);
    }
    for (const char* reveal : Reveals) Delay::Cancel(this, reveal);
}

void UILoginWindow::SetLoginBtn() {
    loginAppleBtn->SetActive(false);
}

// Waits for the window's own tween, so the delays count from its end: logo at 0, agreement at 0.1,
// Facebook at 0.3, Google at 0.35 and reward at 0.37 seconds.
void UILoginWindow::ShowAnim() {
    SetLogo();
    Delay::After(ToggleDelay, {this, &UILoginWindow::SetTogggle}, "SetTogggle");
    SetButtons();
    Delay::After(RewardDelay, {this, &UILoginWindow::SetRewardText}, "SetRewardText");
}

void UILoginWindow::SetButtons() {
    Delay::After(FacebookDelay, {this, &UILoginWindow::SetFaceBook}, "SetFaceBook");
    Delay::After(GoogleDelay, {this, &UILoginWindow::SetGoogle}, "SetGoogle");
}

void UILoginWindow::SetLogo() {
    OpenAnim(imgLogo);
}

void UILoginWindow::OpenAnim(const Ref<Node>& node) {
    PopIn(node, 1.2f, 0.23f, 0.35f);
}

// Grows straight to the resting scale, without the overshoot that the logo and the buttons have.
void UILoginWindow::SetTogggle() {
    TogglePanel->SetActive(true);
    TogglePanel->SetLocalScale(0);
    Tweens::Scale(TogglePanel, RestingScale(TogglePanel), 0.2f);
}

void UILoginWindow::SetFaceBook() {
    PopIn(facebook, 1.1f, 0.33f, 0.12f);
}

void UILoginWindow::SetGoogle() {
    PopIn(google, 1.05f, 0.33f, 0.12f);
}

void UILoginWindow::SetApple() {
    PopIn(apple, 1.05f, 0.33f, 0.12f);
}

void UILoginWindow::SetRewardText() {
    rewardText->SetActive(true);
    rewardText->SetLocalScale(0);
    Tweens::Scale(rewardText, RestingScale(rewardText), 0.45f);
}

void UILoginWindow::PopIn(const Ref<Node>& node, float overshoot, float growSeconds, float settleSeconds) {
    constexpr float Rest = 0.3f;
    // Taken from the recorded scales and not from the node, whose current scale may be anywhere
    // between zero and the overshoot if an earlier tween was cut short.
    const Vec3 scale = RestingScale(node);
    Tweens::Kill(node);
    node->SetActive(true);
    node->SetLocalScale(0);
    // For a button at scale 1 with overshoot 1.1, this goes from 0 to 1.1 in 0.33 seconds and back
    // to 1 in 0.12; the sequence then lasts another 0.3 without movement.
    Sequence::Start(node)
        .Append(Tweens::Scale(node, scale * overshoot, growSeconds))
        .Append(Tweens::Scale(node, scale, settleSeconds))
        .Wait(Rest);
}

Vec3 UILoginWindow::RestingScale(const Ref<Node>& node) const {
    for (const auto& [known, scale] : m_scales)
        if (known == node) return scale;
    return Vec3::All(1);
}

void UILoginWindow::EndUserAgreement() {
    UtilUI::OpenURL(WorldParam("ServiceUrl", std::string()));
}

void UILoginWindow::PrivacyPolicy() {
    UtilUI::OpenURL(WorldParam("PolicyUrl", std::string()));
}

// Has a side effect: each call with the box unticked opens an alert, so call it once per click.
bool UILoginWindow::AgreementAccepted() const {
    if (agreeToggle->IsOn()) return true;
    Dialogs::Alert("^text_check_agreement");
    return false;
}

void UILoginWindow::SignInWithFacebook() {
    if (AgreementAccepted()) AccountBinding::WithFacebook();
}

void UILoginWindow::SignInWithGoogle() {
    if (AgreementAccepted()) AccountBinding::WithGoogle();
}

void UILoginWindow::SignInWithApple() {
    if (AgreementAccepted()) AccountBinding::WithApple();
}

void UILoginWindow::OnClickClose() {
    OnCloseBtnClick();
}

void UILoginWindow::OnCloseBtnClick() {
    Log::Info("Login OnCloseBtnClick");
    UI::Get()->HideWindow<UILoginWindow>();
}

} // namespace Zandrel
