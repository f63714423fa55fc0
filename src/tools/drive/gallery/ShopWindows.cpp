#include "game/shop/UIShopWindow.h"
#include "game/shop/pay/UICheckInfullWaitWindow.h"
#include "game/shop/shops/UIPurchaseTicketWindow.h"
#include "game/ui/UI.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

void ShowShop(Driver&) {
    UI::Get()->GetWindow<UIShopWindow>()->ShowWindow({}, EVipSourceType::Lobby);
}

void HideWaiting(Driver&) {
    UICheckInfullWaitWindow::Close();
}

const bool s_registered = GalleryEntry::Register({
    {"UIShopWindow", ShowShop, 2},
    {"UICheckInfullWaitWindow", nullptr, 1, HideWaiting},
    {"UIPurchaseTicketWindow"},
});

} // namespace
} // namespace Zandrel::Drive
