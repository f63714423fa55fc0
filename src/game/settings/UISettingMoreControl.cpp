/*
 * Connects the buttons of the further settings to their targets: web pages, the feedback, share,
 * cache and account deletion windows, and the ad privacy form. The handlers keep no state of their
 * own; each one fetches its window or service at the moment of the tap.
 */
#include "game/settings/UISettingMoreControl.h"

#include "game/ads/GoogleAdMobController.h"
#include "game/config/WorldParam.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/settings/UILobbyClearCacheWindow.h"
#include "game/social/delete/UIDeleteUserRequestWindow.h"
#include "game/social/feedback/UIFeedbackWindow.h"
#include "game/social/share/UIShareWindow.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"

namespace Zandrel {

REGISTER_COMPONENT(UISettingMoreControl)

void UISettingMoreControl::OnCreated() {
    btnAgreement->onClick.Add(this, &UISettingMoreControl::OnClickAgreement);
    btnPrivacy->onClick.Add(this, &UISettingMoreControl::OnClickPrivacy);
    btnFeedback->onClick.Add(this, &UISettingMoreControl::OnClickFeedback);
    btnClean->onClick.Add(this, &UISettingMoreControl::OnClickClean);
    btnShare->onClick.Add(this, &UISettingMoreControl::OnClickShare);
    btnDelAccount->onClick.Add(this, &UISettingMoreControl::OnClickDelAccount);
    btnUserContentPrivacy->onClick.Add(this, &UISettingMoreControl::OnClickUserConsentPrivacy);
}

// Shows the ad privacy button only when the user data holds 1. OnCreated doesn't call this, so the
// owner has to, once the user data is there.
void UISettingMoreControl::RefreshButtons() {
    btnUserContentPrivacy->SetActive(UserData().m_iShowPrivacyContent == 1);
}

void UISettingMoreControl::OnClickAgreement() {
    // Reads the same parameter as the about window, so both open the same page.
    UtilUI::OpenURL(WorldParam("ServiceUrl", std::string()));
}

void UISettingMoreControl::OnClickPrivacy() {
    UtilUI::OpenURL(WorldParam("PolicyUrl", std::string()));
}

void UISettingMoreControl::OnClickFeedback() {
    Log::Info("OnClickFeedback!");
    UI::Get()->GetWindow<UIFeedbackWindow>()->ShowWindow(false);
}

void UISettingMoreControl::OnClickClean() {
    Log::Info("OnClickClean!");
    UILobbyClearCacheWindow::ShowWindow();
}

void UISettingMoreControl::OnClickShare() {
    UI::Get()->GetWindow<UIShareWindow>()->Show();
}

void UISettingMoreControl::OnClickDelAccount() {
    // Only opens the request window; the tap itself deletes nothing.
    UI::Get()->GetWindow<UIDeleteUserRequestWindow>()->Show();
}

void UISettingMoreControl::OnClickUserConsentPrivacy() {
    // Without an ad controller the tap does nothing.
    if (const Ref<GoogleAdMobController> ads = GoogleAdMobController::Get()) ads->ShowPrivacyContent();
}

} // namespace Zandrel
