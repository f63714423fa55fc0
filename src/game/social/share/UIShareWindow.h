#pragma once

#include "game/social/share/UIShareLogic.h"
#include "game/ui/UIPopupWindow.h"

namespace Zandrel {

/// The ways to share the game: to the social network or through the phone's share sheet. Opened from an invite
/// window it shares the invite link with the player's code, else the plain link. The service's acknowledgement of
/// the share closes it.
class UIShareWindow : public UIPopupWindow {
public:
    void SetShareSource(ShareSource source, const std::string& code);
    void OnClickFacebook();
    void OnClickSystem();
    void OnClickClose();
    std::string GetShareUrl() const;
    void ResetData();
    void SystemShareResult(int) {}
    void Hide() override;

    int SharePlatform() const { return sharePlatform; }
    ShareSource Source() const { return shareSource; }

protected:
    void OnCreated() override;
    void OnShowFinished() override;

private:
    void WaitFor(const SentRequest& sent);

    Ref<Button> btnFacebook, btnSystem, btnClose;
    FIELDS(UIShareWindow, btnFacebook, btnSystem, btnClose)

    int sharePlatform = 1;
    ShareSource shareSource = ShareSource::None;
    std::string inviteCode;
    /// A share's report is on the way.
    bool m_sharing = false;
};

} // namespace Zandrel
