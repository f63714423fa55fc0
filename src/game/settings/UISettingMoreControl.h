#pragma once

#include "engine/canvas/controls/Button.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The links and tools of the settings window: the agreement and the policy, feedback, the cache, sharing the game,
/// deleting the account and the ad-privacy consent.
class UISettingMoreControl : public Component {
public:
    /// The consent button shows only when the ad network asked for it.
    void RefreshButtons();

    void OnClickAgreement();
    void OnClickPrivacy();
    void OnClickFeedback();
    void OnClickClean();
    void OnClickShare();
    void OnClickDelAccount();
    void OnClickUserConsentPrivacy();

protected:
    void OnCreated() override;

private:
    Ref<Button> btnAgreement, btnPrivacy, btnFeedback, btnClean, btnShare, btnDelAccount, btnUserContentPrivacy;
    FIELDS(UISettingMoreControl, btnAgreement, btnPrivacy, btnFeedback, btnClean, btnShare, btnDelAccount,
           btnUserContentPrivacy)
};

} // namespace Zandrel
