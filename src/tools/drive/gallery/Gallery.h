#pragma once

#include "game/ui/UI.h"
#include "tools/drive/Driver.h"

namespace Zandrel {
class UIGiftLogic;
}

namespace Zandrel::Drive {

/// One picture of the `gallery` command. Each feature lists its windows in a file of its own in this folder, under a
/// name of the file's (here Shop.cpp), as the optimised builds compile a few files in one unit:
///
///     const bool s_registeredShop = GalleryEntry::Register({
///         {"UIShopWindow"},
///         {"UIAlertWindow-list", ShowNumberedAlert},
///     });
struct GalleryEntry {
    static bool Register(std::initializer_list<GalleryEntry> entries);

    /// The window's class. Further pictures of it add "-" and a word.
    std::string name;
    /// Brings the window up, starting from a fresh lobby; `driver.Do` runs any line of a script. By default it is
    /// just shown.
    void (*show)(Driver& driver) = nullptr;
    /// How long it gets to settle before the picture is taken.
    float seconds = 1;
    /// Puts right what the showing left half done, for the entries after it.
    void (*after)(Driver& driver) = nullptr;
};

/// Every entry of the gallery, in the order its pictures are taken.
const List<GalleryEntry>& GalleryEntries();

/// The `part`-th (from 1) of `parts` runs of whole entries, in order, as even in number as they can be: the parts from
/// 1 to `parts` together are every entry once, in the order of the whole. Throws `Failure` for a part that is not
/// one of them, or for more parts than there are entries.
List<GalleryEntry> GalleryPart(int part, int parts);

/// Shows a waiting overlay by `show` until its spinner has come up: a reply that nothing waited for may take it down
/// in the meantime.
void HoldWaitingOverlay(Driver& driver, std::string_view window, void (*show)());

/// True the first time it is asked about `what` in a run of the driver: the service, and what was seeded into it, lives
/// on through every life of the client that a script restarts, while a life's own memory does not.
bool FirstTimeThisRun(Driver& driver, std::string_view what);

/// Puts the player on the gift model that has the limit gift, the ice-break gift and the ladder, as every new account
/// is: the limit gift running for a day, the ice-break gift in its first stage, the ladder on that step (0 for none).
/// A book's gift and the gift windows show these offers to such a player alone, whatever account the gallery found.
UIGiftLogic& RunGiftOffers(bool limit, bool ice, int newerStage);

/// Ends those offers and gives the player back the gift model found before, for the entries after it.
void PutGiftOffersAway(Driver& driver);

/// Opens a book of that global name and waits for the line or letter it begins with to have come up.
void OpenBookAtLine(Driver& driver, std::string_view globalName);

/// Opens a book of that global name and puts away the line or letter it begins with, so that a window shown next lies
/// over a clear reading screen, as it would in play.
void OpenBookClear(Driver& driver, std::string_view globalName);

} // namespace Zandrel::Drive
