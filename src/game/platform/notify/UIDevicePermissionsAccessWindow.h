#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
class RawImage;
} // namespace Engine

namespace Zandrel {

enum class EPermissionsType { Notifications, Tracking };

/// Explains why the game asks for a permission, with an example picture, and leads to the system's prompt or
/// settings. The time of the showing is stored whatever the player then does.
class UIDevicePermissionsAccessWindow : public UIPopupWindow {
public:
    static constexpr auto NotificationTimeKey = "lastReminderNotificationTime";
    static constexpr auto TrackingTimeKey = "lastReminderTrackingTime";

    /// The callback runs once, when the window has hidden.
    void ShowWindow(EPermissionsType type, Action<> callback);
    /// The host's answer while the window shows.
    void HandlePermissionChanged(bool granted);
    void HidePopup() override;

    /// "System/Texture/MulLanguage/en/notify_example_android_en" and the like.
    static std::string ExamplePicture(EPermissionsType type);

protected:
    void OnCreated() override;

private:
    void OnClickConfirm();

    Ref<Label> labTitle, labContent, labConfirm, labDecline;
    Ref<RawImage> imgExample;
    Ref<Button> btnConfirm, btnDecline;
    FIELDS(UIDevicePermissionsAccessWindow, labTitle, labContent, labConfirm, labDecline, imgExample, btnConfirm,
           btnDecline)

    EPermissionsType mOpenType = EPermissionsType::Notifications;
    Action<> mCloseCallback;
    bool m_waiting = false;
};

} // namespace Zandrel
