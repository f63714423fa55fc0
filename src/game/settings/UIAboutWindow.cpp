/*
 * Shows a popup with the system version from DataCenter, and opens the user agreement and privacy
 * policy at addresses read from the world parameters.
 */
#include "game/settings/UIAboutWindow.h"

#include "engine/canvas/text/Label.h"
#include "game/config/WorldParam.h"
#include "game/playerdata/DataCenter.h"
#include "game/ui/UtilUI.h"

namespace Zandrel {

REGISTER_COMPONENT(UIAboutWindow)

void UIAboutWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnUserAgreement->onClick.Add(this, &UIAboutWindow::OnClickUserAgreement);
    btnPrivacyPolicy->onClick.Add(this, &UIAboutWindow::OnClickPrivacyPolicy);
}

void UIAboutWindow::ShowWindow() {
    Show();
    // Set at each showing, not once in OnCreated, so the label follows the value DataCenter holds
    // now.
    labVersion->SetText(DataCenter::Get()->m_sSystemVersion);
}

void UIAboutWindow::OnClickUserAgreement() {
    UtilUI::OpenURL(WorldParam("ServiceUrl", std::string()));
}

void UIAboutWindow::OnClickPrivacyPolicy() {
    UtilUI::OpenURL(WorldParam("PolicyUrl", std::string()));
}

void UIAboutWindow::OnClickClose() {
    Hide();
}

} // namespace Zandrel
