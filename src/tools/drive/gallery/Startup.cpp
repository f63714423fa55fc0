#include "game/platform/account/UILoginWindow.h"
#include "game/platform/notify/UIDevicePermissionsAccessWindow.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

void ExplainNotifications(Driver&) {
    UI::Get()->GetWindow<UIDevicePermissionsAccessWindow>()->ShowWindow(EPermissionsType::Notifications, {});
}

const bool s_registered = GalleryEntry::Register({
    {"UILoginWindow", nullptr, 2},
    {"UIDevicePermissionsAccessWindow", ExplainNotifications},
});

} // namespace
} // namespace Zandrel::Drive
