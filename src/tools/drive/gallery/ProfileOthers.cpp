/*
 * Reaches the followers, rankings and likers by driving the interface as a player would, with taps
 * and waits. Each entry starts from the seeded profile page, and each wait holds back the next tap
 * until its window is there.
 */
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

/// The own page among the seeded players.
void ShowSeededProfile(Driver& driver) {
    driver.Do("service seed players.txt");
    driver.Do("tap UILobbyWindow/ListBottomBtns[4]");
    driver.Do("wait UIProfileWindow");
    driver.Do("seconds 1");
}

void ShowFollowers(Driver& driver) {
    ShowSeededProfile(driver);
    driver.Do("tap UIProfileWindow/btnFollowers");
    driver.Do("wait UIFriendWindow");
}

void ShowRanks(Driver& driver, bool likes) {
    ShowSeededProfile(driver);
    driver.Do("tap UIProfileWindow/imgRanking");
    driver.Do("wait UIRankWindow");
    // The ranking is left on the page it opens with unless likes are asked for.
    if (likes) driver.Do("tap UIRankWindow/btnLike");
    driver.Do("seconds 1");
}

/// Today's likers, once their diamonds are claimed.
void ShowLikers(Driver& driver) {
    ShowSeededProfile(driver);
    driver.Do("tap UIProfileWindow/btnReward");
    driver.Do("wait UICongratulationsWindow");
    driver.Do("tap \"^text_claim\"");
    // The reward window has to be gone before the profile beneath it is tapped again, and the
    // claim comes before the likers are opened.
    driver.Do("gone UICongratulationsWindow");
    driver.Do("seconds 3");
    driver.Do("tap UIProfileWindow/btnLove");
    driver.Do("wait UILikeDetailWindow");
    driver.Do("seconds 1");
}

const bool s_registeredProfileOthers = GalleryEntry::Register({
    {"UIFriendWindow", ShowFollowers},
    {"UILikeDetailWindow", ShowLikers},
    {"UIRankWindow", [](Driver& driver) { ShowRanks(driver, false); }},
    {"UIRankWindow-likes", [](Driver& driver) { ShowRanks(driver, true); }},
});

} // namespace
} // namespace Zandrel::Drive
