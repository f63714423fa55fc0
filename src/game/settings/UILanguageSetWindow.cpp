/*
 * Lets the player pick a language by toggle and confirm it before it is requested. A pick that
 * differs from the user's current language is kept in curSelectType while the confirmation box is
 * up. Confirming sends the request and hides the window; cancelling sets the toggles back. The
 * current language is read from the user data each time and is not written here.
 */
#include "game/settings/UILanguageSetWindow.h"

#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Texts.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {
namespace {

ELanguageType CurrentUserLanguage() {
    return UserData().m_curLanguage.value();
}

} // namespace

REGISTER_COMPONENT(UILanguageSetWindow)

void UILanguageSetWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    m_arrToggles = {togEN, togES, togFR, togDE, togPO, togRU, togID};
    // Runs parallel to m_arrToggles: index 3 is togDE there and GE here. A language added to one
    // list needs its partner at the same index in the other.
    m_arrToggleLans = {ELanguageType::EN, ELanguageType::SP, ELanguageType::FR, ELanguageType::GE,
                       ELanguageType::PO, ELanguageType::RU, ELanguageType::ID};
    for (const Ref<Toggle>& toggle : m_arrToggles)
        toggle->onValueChanged.Add(this, &UILanguageSetWindow::OnLanguageTrigger);
    btnAlertConfirm->onClick.Add(this, &UILanguageSetWindow::OnClickAlertConfirm);
    btnAlertCancel->onClick.Add(this, &UILanguageSetWindow::OnClickAlertCancel);
    btnAlertClose->onClick.Add(this, &UILanguageSetWindow::OnClickAlertClose);
}

void UILanguageSetWindow::Show() {
    UIPopupWindow::Show();
    // Closing the window reverts nothing, so each showing starts by hiding the box and setting the
    // toggles to the current language.
    ShowConfirmation(false);
    RevertToggle();
}

void UILanguageSetWindow::OnLanguageTrigger(bool isOn) {
    if (!isOn) return;
    const int index = m_arrToggles.FindIndex([](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
    // Picking the current language again asks nothing, and a negative index means no toggle is on.
    if (index < 0 || m_arrToggleLans[index] == CurrentUserLanguage()) return;
    const ELanguageType chosen = m_arrToggleLans[index];
    const std::string name = Text(Concat("^text_language_", static_cast<int>(chosen)));
    labAlertContent->SetText(Text("^text_language_tips1", name));
    curSelectType = chosen;
    ShowConfirmation(true);
}

void UILanguageSetWindow::OnClickAlertConfirm() {
    OnLanguageChange(curSelectType);
    TATools::SendSwitchLanguage(EnumName(CurrentUserLanguage()), EnumName(curSelectType));
    ShowConfirmation(false);
    Hide();
}

void UILanguageSetWindow::OnLanguageChange(ELanguageType type) {
    HttpMsgReq::SendSetLanguageReq(static_cast<int>(type));
}

void UILanguageSetWindow::OnClickAlertCancel() {
    RevertToggle();
    ShowConfirmation(false);
}

void UILanguageSetWindow::OnClickAlertClose() {
    // Closing the box counts as a refusal, so the toggles go back as well.
    OnClickAlertCancel();
}

void UILanguageSetWindow::RevertToggle() {
    const ELanguageType current = CurrentUserLanguage();
    const int index = m_arrToggleLans.IndexOf(current);
    // Set without notifying, or OnLanguageTrigger would run in the middle of the loop. If the
    // current language is not among the seven, no toggle is on.
    for (int i = 0; i < m_arrToggles.Count(); ++i) m_arrToggles[i]->SetOnWithoutNotify(i == index);
    curSelectType = current;
}

void UILanguageSetWindow::ShowConfirmation(bool visible) {
    confirmNode->SetActive(visible);
    // The box's own cross answers it; the window's would leave it open underneath.
    if (m_closeButton) m_closeButton->SetActive(!visible);
}

void UILanguageSetWindow::OnClickCloseBtn() {
    Hide();
}

} // namespace Zandrel
