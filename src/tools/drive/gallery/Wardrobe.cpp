#include "game/wardrobe/windows/UIWardrobeNotEnoughWindow.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

void EnterWardrobe(Driver& driver) {
    driver.Do("tap 962 1830");
    driver.Do("wait UIProfileWindow");
    driver.Do("seconds 1");
    driver.Do("tap UIProfileWindow/btnCloset");
}

void ShowWardrobe(Driver& driver) {
    EnterWardrobe(driver);
    driver.Do("wait UIWardrobeWindow");
    driver.Do("seconds 2");
}

void TryOnAndBuy(Driver& driver) {
    ShowWardrobe(driver);
    driver.Do("tap \"Linen Blouse\"");
    driver.Do("tap UIWardrobeWindow/btnBuy");
}

void LackDiamonds(Driver& driver) {
    UIWardrobeNotEnoughWindow::Open(WardrobeNotEnough::Diamonds, 35, 25, 3, {});
}

const bool s_registered = GalleryEntry::Register({
    {"UIWardrobeLoadingWindow", EnterWardrobe, 0.5f},
    {"UIWardrobeWindow", ShowWardrobe},
    {"UIWardrobeWindow-buy", TryOnAndBuy},
    {"UIWardrobeNotEnoughWindow", LackDiamonds},
});

} // namespace
} // namespace Zandrel::Drive
