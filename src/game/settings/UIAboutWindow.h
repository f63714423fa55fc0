#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

/// The version in use, with the user agreement and the privacy policy.
class UIAboutWindow : public UIPopupWindow {
public:
    void ShowWindow();

    void OnClickUserAgreement();
    void OnClickPrivacyPolicy();
    void OnClickClose() override;

protected:
    void OnCreated() override;

private:
    Ref<Label> labVersion;
    Ref<Button> btnUserAgreement, btnPrivacyPolicy;
    FIELDS(UIAboutWindow, labVersion, btnUserAgreement, btnPrivacyPolicy)
};

} // namespace Zandrel
