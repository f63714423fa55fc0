#include "game/social/ShareTexture.h"
#include "game/wardrobe/WardrobeMgr.h"
#include "game/wardrobe/windows/UIWardrobeNotEnoughWindow.h"
#include "game/wardrobe/windows/guide/UIWardrobeGuideWindow.h"
#include "game/wardrobe/windows/share/UIWardrobeShareWindow.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

void EnterWardrobe(Driver& driver) {
    driver.Do("tap UILobbyWindow/ListBottomBtns[4]");
    driver.Do("wait UIProfileWindow");
    driver.Do("seconds 1");
    driver.Do("tap UIProfileWindow/btnCloset");
}

void ShowWardrobe(Driver& driver) {
    EnterWardrobe(driver);
    driver.Do("wait UIWardrobeWindow");
    driver.Do("seconds 2");
}

/// Opens a menu of the second level; the next tap waits for the menu's clip.
void OpenMenu(Driver& driver, const char* tap) {
    ShowWardrobe(driver);
    driver.Do(tap);
    driver.Do("seconds 0.5");
}

void ShowTops(Driver& driver) {
    OpenMenu(driver, "tap \"^text_wardrobe_menu_top\"");
}

/// The blouse that the buying picture tries on; its buy panel is one tap from a purchase.
constexpr int LinenBlouse = 100041;

// The player may have bought the blouse since (random input in a soak, whose buy panel offers it at once) and worn
// it; the panel would then have nothing to sell. The wardrobe asks for its items as it opens.
void TryOnAndBuy(Driver& driver) {
    driver.Do(Format("service set user.wardrobe.items.{}=0 user.wardrobe.outfits={{}}", LinenBlouse));
    ShowTops(driver);
    driver.Do("tap \"^text_wardrobe_linen_blouse\"");
    driver.Do("tap UIWardrobeWindow/btnBuy");
}

void LackDiamonds(Driver& driver) {
    UIWardrobeNotEnoughWindow::Open(WardrobeNotEnough::Diamonds, 35, 25, 3, {});
}

void OpenFilter(Driver& driver) {
    ShowWardrobe(driver);
    driver.Do("tap UIWardrobeWindow/btnFilter");
    driver.Do("tap \"^text_wardrobe_elegant\"");
}

void AskBeforeEmptying(Driver& driver) {
    ShowWardrobe(driver);
    driver.Do("tap UIWardrobeWindow/btnEmptying");
}

void HoldAnItem(Driver& driver) {
    OpenMenu(driver, "tap \"^text_wardrobe_menu_gown\"");
    driver.Do("drag UIWardrobeWindow/btnItem 0 0 0.7");
}

void ShowWays(Driver& driver) {
    OpenMenu(driver, "tap \"^text_wardrobe_menu_gown\"");
    driver.Do("tap \"^text_wardrobe_ember_gown\"");
}

void ShowDetailsFromWays(Driver& driver) {
    ShowWays(driver);
    driver.Do("wait UIWardrobeWayWindow");
    driver.Do("tap UIWardrobeWayWindow/btnDetails");
}

void ShowWornItems(Driver& driver) {
    ShowTops(driver);
    driver.Do("tap \"^text_wardrobe_linen_blouse\"");
    driver.Do("tap UIWardrobeWindow/btnWearing");
}

void ShareTheLook(Driver& driver) {
    ShowWardrobe(driver);
    driver.Do("tap UIWardrobeWindow/btnShare");
}

void ShowAPhoto(Driver& driver) {
    ShowWardrobe(driver);
    const Shared<ShareTexture> picture = WardrobeMgr::Get()->GetShareTexture();
    UI::Get()->GetWindow<UIWardrobePhotoWindow>()->ShowWindow(picture ? picture->mTexture : nullptr);
}

void ShowGuidePages(Driver& driver) {
    UI::Get()->GetWindow<UIWardrobeGuideWindow>()->ShowWindow({});
}

void PutGuideAway(Driver& driver) {
    UI::Get()->HideWindow<UIWardrobeGuideWindow>();
}

const bool s_registeredWardrobe = GalleryEntry::Register({
    {"UIWardrobeLoadingWindow", EnterWardrobe, 0.5f},
    {"UIWardrobeWindow", ShowWardrobe},
    {"UIWardrobeWindow-tops", ShowTops},
    {"UIWardrobeWindow-buy", TryOnAndBuy},
    {"UIWardrobeWindow-worn", ShowWornItems},
    {"UIWardrobeNotEnoughWindow", LackDiamonds},
    {"UIWardrobeFilterWindow", OpenFilter},
    {"UIWardrobeClearTipsWindow", AskBeforeEmptying},
    {"UIWardrobeDetailsWindow", HoldAnItem},
    {"UIWardrobeDetailsWindow-centred", ShowDetailsFromWays},
    {"UIWardrobeWayWindow", ShowWays},
    {"UIWardrobeShareWindow", ShareTheLook},
    {"UIWardrobePhotoWindow", ShowAPhoto},
    {"UIWardrobeGuideWindow", ShowGuidePages, 1, PutGuideAway},
});

} // namespace
} // namespace Zandrel::Drive
