#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

/// The own page among the seeded players, with today's likes to claim and a bought frame and sculpture.
void ShowSeededProfile(Driver& driver) {
    driver.Do("service seed players.txt");
    UserData().m_iHeadFrameId = 302;
    UserData().m_iAvatarId = 605;
    driver.Do("tap 962 1830");
    driver.Do("wait UIProfileWindow");
}

/// The own card, as others see it.
void ShowOwnCard(Driver& driver) {
    ShowSeededProfile(driver);
    driver.Do("tap UIProfileWindow/btnPreview");
    driver.Do("wait UIProfileDetailWindow");
}

const bool s_registered = GalleryEntry::Register({
    {"UIProfileWindow-likes", ShowSeededProfile, 2},
    {"UIExchangeCodeWindow"},
    {"UIProfileDetailWindow", ShowOwnCard, 2},
});

} // namespace
} // namespace Zandrel::Drive
