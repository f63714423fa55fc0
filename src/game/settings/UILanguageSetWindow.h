#pragma once

#include "game/playerdata/ELanguageType.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
class Toggle;
} // namespace Engine

namespace Zandrel {

/// Chooses the game's language among seven. A new one is asked about, sent to the service, and once the service has
/// taken it the game reloads in it; until then the current language stays.
class UILanguageSetWindow : public UIPopupWindow {
public:
    void Show() override;

    void OnLanguageTrigger(bool isOn);
    void OnClickAlertConfirm();
    void OnLanguageChange(ELanguageType type);
    void OnClickAlertCancel();
    void OnClickAlertClose();
    void RevertToggle();
    void OnClickCloseBtn();

    /// The language that waits for the player's confirmation.
    ELanguageType PendingLanguage() const { return curSelectType; }

protected:
    void OnCreated() override;

private:
    void ShowConfirmation(bool visible);

    Ref<Label> labTitle;
    Ref<Toggle> togEN, togES, togFR, togDE, togPO, togRU, togID;
    Ref<Node> confirmNode;
    Ref<Label> labAlertContent;
    Ref<Button> btnAlertConfirm, btnAlertCancel, btnAlertClose;
    FIELDS(UILanguageSetWindow, labTitle, togEN, togES, togFR, togDE, togPO, togRU, togID, confirmNode, labAlertContent,
           btnAlertConfirm, btnAlertCancel, btnAlertClose)

    ELanguageType curSelectType{};
    List<Ref<Toggle>> m_arrToggles;
    List<ELanguageType> m_arrToggleLans;
};

} // namespace Zandrel
