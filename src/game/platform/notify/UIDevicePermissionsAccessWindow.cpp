/*
 * Shows one window for two permissions, with the texts, picture and reminder key chosen by type.
 * Showing it stores the time that DevicePermissionsLogic later reads to space out the reminders.
 * Confirming leads to the system's prompt or settings, and the host's answer comes back through
 * HandlePermissionChanged, which closes the window only if the permission was granted. Whichever
 * way the window closes, HidePopup takes down the waiting dialog and releases the caller's
 * callback.
 */
#include "game/platform/notify/UIDevicePermissionsAccessWindow.h"

#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Texts.h"
#include "game/config/texts/ConfigMulLanguage.h"
#include "game/kernel/PlatformAPI.h"
#include "game/kernel/util/UtilTime.h"
#include "game/platform/NativeReceiver.h"
#include "game/platform/NativeSender.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterPhone.h"
#include "game/playerdata/ELanguageType.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/resources/ResLoader.h"
#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {
namespace {

// All that differs between the permissions. The four texts are keys, looked up in the current
// language when the window is shown.
struct Kind {
    const char* title;
    const char* content;
    const char* confirm;
    const char* decline;
    const char* picture;
    const char* timeKey;
};

const Kind& KindOf(EPermissionsType type) {
    static const Kind notifications{"^text_notify_permissions_title",
                                    "^text_notify_permissions_content",
                                    "^text_notify_permissions_ok",
                                    "^text_notify_permissions_no",
                                    "notify_example",
                                    UIDevicePermissionsAccessWindow::NotificationTimeKey};
    static const Kind tracking{"^text_tracking_title", "^text_tracking_content",
                               "^text_tracking_ok",    "^text_tracking_no",
                               "tracking_example",     UIDevicePermissionsAccessWindow::TrackingTimeKey};
    // Every type but Tracking gets the notification set, so a new type needs its own entry and a
    // branch here.
    return type == EPermissionsType::Tracking ? tracking : notifications;
}

/// The folder and the suffix of the language's pictures; Indonesian has English ones.
std::pair<std::string_view, std::string_view> LanguageParts() {
    switch (CurrentLanguage()) {
        case ELanguageType::EN:
        case ELanguageType::ID: return {"en/", "_en"};
        case ELanguageType::SP: return {"sp/", "_sp"};
        case ELanguageType::FR: return {"fr/", "_fr"};
        case ELanguageType::GE: return {"de/", "_de"};
        case ELanguageType::PO: return {"po/", "_po"};
        case ELanguageType::RU: return {"ru/", "_ru"};
        // Other languages, Italian among them, use the pictures in the root folder, which have no
        // suffix.
        default: return {"", ""};
    }
}

} // namespace

REGISTER_COMPONENT(UIDevicePermissionsAccessWindow)

void UIDevicePermissionsAccessWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnConfirm->onClick.Add(this, &UIDevicePermissionsAccessWindow::OnClickConfirm);
    btnDecline->onClick.Add(this, [this] { Hide(); });
}

// Spanish on iOS with the tracking type gives
// "System/Texture/MulLanguage/sp/tracking_example_ios_sp". On a platform that is neither iOS nor
// Android the platform part is empty, but its underscore stays.
std::string UIDevicePermissionsAccessWindow::ExamplePicture(EPermissionsType type) {
    const auto [folder, suffix] = LanguageParts();
    const std::string_view platform = PlatformAPI::IsIOS ? "ios" : PlatformAPI::IsAndroid ? "android" : "";
    return Concat("System/Texture/MulLanguage/", folder, KindOf(type).picture, "_", platform, suffix);
}

void UIDevicePermissionsAccessWindow::ShowWindow(EPermissionsType type, Action<> callback) {
    mOpenType = type;
    mCloseCallback = std::move(callback);
    Show();
    const Kind& kind = KindOf(type);
    // Stored at the showing and not at the answer, so declining also starts the wait until the
    // next reminder.
    ISavedPrefs::SetInt(kind.timeKey, UtilTime::GetServerTime(), false);
    labTitle->SetText(Text(kind.title));
    labContent->SetText(Text(kind.content));
    labConfirm->SetText(Text(kind.confirm));
    labDecline->SetText(Text(kind.decline));
    ResLoader::LoadUIRawImage(ExamplePicture(type), imgExample);
}

void UIDevicePermissionsAccessWindow::OnClickConfirm() {
    const Ref<NativeSender> sender = NativeSender::Get();
    // Without a bridge the button does nothing and the window stays open; the player can still
    // decline.
    if (!sender) return;
    if (mOpenType == EPermissionsType::Tracking) {
        m_waiting = true;
        Dialogs::ShowWaiting();
        return sender->GoTrackingSetting();
    }
    // The system's own prompt is of use only while the player has not decided. After a refusal iOS
    // does not show it again, so any other status leads to the settings page. The waiting dialog
    // is raised only for the trips to the settings.
    if (DataCenter::Get()->m_dataCenterPhone->mNotificationStatus ==
        static_cast<int>(ENotifyPermissionsResult::NotDetermined))
        return sender->RequestNotificationsPermission();
    m_waiting = true;
    Dialogs::ShowWaiting();
    sender->GoNotificationSetting();
}

void UIDevicePermissionsAccessWindow::HandlePermissionChanged(bool granted) {
    // The exchange clears the flag as it reads it, so HidePopup, which may follow from Hide below,
    // does not take the waiting dialog down a second time.
    if (std::exchange(m_waiting, false)) Dialogs::HideWaiting();
    if (granted) Hide();
}

void UIDevicePermissionsAccessWindow::HidePopup() {
    if (std::exchange(m_waiting, false)) Dialogs::HideWaiting();
    UIPopupWindow::HidePopup();
    // The callback is moved out of the member before it runs. It can therefore open this window
    // again with a new callback without losing that one, and a second hiding finds nothing to run.
    if (const Action<> callback = std::exchange(mCloseCallback, {})) callback();
}

} // namespace Zandrel
