#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Toggle;
} // namespace Engine

namespace Zandrel {

/// The reading screen's small settings: story music and sound effects on or off (stored on the device and told to
/// the service), feedback and sharing. The HUD's settings button opens it.
class UIBookSettingsWindow : public UIPopupWindow {
public:
    /// Puts the switches as they are stored, without their motion.
    void Show() override;
    void OnClickMusic();
    void OnClickSound();
    void OnClickFeedback();
    void OnClickShare();
    void OnClickCancel();

    /// The link that sharing passes on.
    static std::string ShareLink(int userId);

protected:
    void OnCreated() override;

private:
    Ref<Toggle> btnMusic, btnSound;
    Ref<Button> btnFeedback, btnShare, btnCancel;
    FIELDS(UIBookSettingsWindow, btnMusic, btnSound, btnFeedback, btnShare, btnCancel)
};

/// An older, whole-screen form of the same switches and a share button. Nothing opens it.
class UIBookSettingWindow : public UIWindow {
public:
    void Show() override;
    void OnClickMusic();
    void OnClickSound();
    void OnClickFeedback();
    void OnClickShare();
    void OnClickCancel();

protected:
    void OnCreated() override;

private:
    Ref<Toggle> btnMusic, btnSound;
    Ref<Button> btnShare, btnCancel;
    FIELDS(UIBookSettingWindow, btnMusic, btnSound, btnShare, btnCancel)
};

/// Flips the music (item 1) or sound (item 2) switch, moves its knob and tells the service; gives the new state.
bool FlipStorySound(int item, const Ref<Toggle>& knob);

} // namespace Zandrel
