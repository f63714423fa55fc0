/*
 * Identifies each red dot by a number and a name. Apart from one fixed value the numbers follow
 * from the order, so inserting an entry in the middle shifts those after it, up to the next fixed
 * value.
 */
#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The red dots. A window registers those that it has and ignores the others.
enum class ERedDotType {
    NavigationNotice,
    NavigationMessage,
    NavigationComment,
    NavigationSettings,
    LobbyTopMenu,
    LobbyBookShelf,
    LobbyUpdate,
    LobbyCategory,
    LobbyProfile,
    LobbyEvent,
    MessageMail,
    MessageNotification,
    LobbyTopRMoney,
    HeadFrame,
    BF,
    ProfileTop,
    Achievement,
    BFArchieve,
    BFGift,
    BFCloth,
    BFPhone,
    // The count jumps here: BFPhone is 20, 21 to 29 are unused, and LittleGame continues at 31.
    BFDate = 30,
    LittleGame,
    NavigationBag,
    FashionRoom,
    Mybook,
    TaskCenter,
};
// A new enumerator has to be added here as well; the jump in the values does not show in this
// list.
ENUM_NAMES(ERedDotType, NavigationNotice, NavigationMessage, NavigationComment, NavigationSettings, LobbyTopMenu,
           LobbyBookShelf, LobbyUpdate, LobbyCategory, LobbyProfile, LobbyEvent, MessageMail, MessageNotification,
           LobbyTopRMoney, HeadFrame, BF, ProfileTop, Achievement, BFArchieve, BFGift, BFCloth, BFPhone, BFDate,
           LittleGame, NavigationBag, FashionRoom, Mybook, TaskCenter)

} // namespace Zandrel
