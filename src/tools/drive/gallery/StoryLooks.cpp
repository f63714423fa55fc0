// The windows of looks: the avatar choice, its banner and the fitting room, on a book's real roles and outfits.

#include "game/interpreter/Reading.h"
#include "game/interpreter/choices/OptionCmds.h"
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/reader/BookHelperLogic.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/CurrentBook.h"
#include "game/reader/roles/Actor.h"
#include "game/reader/roles/BookRoleMgr.h"
#include "game/reader/stage/BookCamera.h"
#include "game/reader/stage/BookSceneMgr.h"
#include "game/reader/state/DataStoryStorageInfo.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/script/BookScriptCmdPropertyList.h"
#include "game/storywindows/looks/UIBookChooseMessageWindow.h"
#include "game/storywindows/looks/UIBookSelectAvatarWindow.h"
#include "game/storywindows/looks/UIFittingRoomWindow.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

// A whole driver command, passed to Do as it stands, not just the name of the book.
constexpr const char* Book = "open en_midnight_court";
// Every look below is offered for this role, and the same name loads the actor and finds the saved
// role.
constexpr const char* Heroine = "Wren";

using AvatarOption = BookScriptCmd_SelectBranchOption_Avatar;

// Builds one option for the heroine. A property list is made only for a price above zero: 20
// diamonds give a list with costCount 20, while a free look leaves the list null, so a caller that
// wants to parse properties into it must create it first.
Shared<AvatarOption> Look(const char* letter, EAvatar type, int id, const char* desc, int diamonds = 0) {
    auto option = MakeShared<AvatarOption>();
    option->option = letter;
    option->avatarType = type;
    option->avatarName = id;
    option->roleName = Heroine;
    option->desc = desc;
    if (diamonds > 0) {
        option->propertyList = MakeShared<BookScriptCmdPropertyList>();
        option->propertyList->costType = ECostType::Diamond;
        option->propertyList->costCount = diamonds;
    }
    return option;
}

/// The heroine alone on the stage, framed for a choice of clothes.
void Stage(Driver& driver) {
    driver.Do(Book);
    // Opening the book can leave a line or a hint up, and these would lie over the stage.
    for (const char* board : {"UIRoleTalkWindow", "UIBookNarratorTalkWindow", "UIBookTapHintWindow"})
        UI::Get()->HideWindow(board);
    Reading::Stage().LoadBG("ballroom_enchanted", true, true);
    auto& roles = Reading::Roles();
    const auto heroine = roles.LoadActor(Heroine, true);
    heroine->SetAlpha(1);
    // Set before the camera moves, since the camera is sent to the position of this role.
    heroine->scenePos = EScenePos::middle;
    Reading::Cameras().MoveToRolePosImmediate(heroine, true);
}

// Fills the avatar window with two free outfits and a gown for 20 diamonds, for a player who holds
// 60, so the gown can be afforded. The window is returned for the callers that go on from there.
Ref<UIBookSelectAvatarWindow> Avatars(Driver& driver) {
    Stage(driver);
    UserData().SetDiamond(60, false);
    const auto window = UI::Get()->GetWindow<UIBookSelectAvatarWindow>();
    for (auto [letter, id, desc, button] :
         {std::tuple{"a", 1, "Honest wool, and pockets for everything.", "Stay plain"},
          std::tuple{"b", 2, "Violet, for market days and stolen invitations.", "Blend in"}}) {
        const auto look = Look(letter, EAvatar::outfit, id, desc);
        // Look was given no price here and made no list, so one is created to hold the button's
        // words.
        look->propertyList = MakeShared<BookScriptCmdPropertyList>();
        look->propertyList->Parse(Concat("button: ", button));
        window->AddItem(look);
    }
    const auto gown = Look("c", EAvatar::outfit, 3, "Starlight gown", 20);
    // The price of 20 has already made the list. The text repeats that cost and adds an id, a
    // button and a message.
    gown->propertyList->Parse("cost: 20 id: starlight_gown button: Be seen message: Cut from the sky of a clear night");
    window->AddItem(gown);
    window->Show();
    return window;
}

void ChooseOutfit(Driver& driver) {
    Avatars(driver);
}

void ChoosePaidOutfit(Driver& driver) {
    const auto window = Avatars(driver);
    driver.Do("seconds 1");
    // Two steps to the right lead from look a past b to c, the paid gown. The second between them
    // lets the first step play out.
    window->OnRight();
    driver.Do("seconds 1");
    window->OnRight();
}

/// A look that the story gives no message, beside one that it does.
void BareOutfit(Driver& driver) {
    Stage(driver);
    UserData().SetDiamond(60, false);
    const auto window = UI::Get()->GetWindow<UIBookSelectAvatarWindow>();
    // This look has a button but neither description nor message; the one after it has a
    // description but no property list.
    const auto bare = Look("a", EAvatar::outfit, 1, "");
    bare->propertyList = MakeShared<BookScriptCmdPropertyList>();
    bare->propertyList->Parse("button: Stay plain");
    window->AddItem(bare);
    window->AddItem(Look("b", EAvatar::outfit, 2, "Violet, for market days and stolen invitations."));
    window->Show();
}

void WholeRole(Driver& driver) {
    // Starts from the same three outfits as ChooseOutfit, then asks for the view of the whole role
    // after a second.
    const auto window = Avatars(driver);
    driver.Do("seconds 1");
    window->OnClickShowTotalRole();
}

void ChooseName(Driver& driver) {
    Stage(driver);
    const auto book = CurrentBook();
    // The book's id is stored as text, and the step is skipped when no book is current.
    if (book) UserData().m_iShortChooseBooks.push_back(Concat(book->m_iId));
    LogicMgr::Get()->m_BookHelperLogic->SetMainName("Wren", Heroine);
    const auto window = UI::Get()->GetWindow<UIBookSelectAvatarWindow>();
    // Faces are offered here instead of outfits, both without a price.
    window->AddItem(Look("a", EAvatar::face, 1, "Fair"));
    window->AddItem(Look("b", EAvatar::face, 2, "Warm"));
    window->Show();
}

void Banner(Driver& driver) {
    Stage(driver);
    const auto window = UI::Get()->GetWindow<UIBookChooseMessageWindow>();
    window->Show();
    // The text is looked up by the kind of look, here an outfit, and the window is shown before it
    // is set.
    window->SetProperty(std::string(UIBookChooseMessageWindow::MessageKey(EAvatar::outfit)));
    window->PlayShowAnimation();
}

/// The three outfits and both hair styles offered so far, the gown still to be bought.
void Closet(Driver& driver) {
    Stage(driver);
    UserData().SetDiamond(60, false);
    auto& state = Reading::State();
    // The fitting room is opened only after these looks are saved as enabled, so they are there
    // when it shows. EmptyCloset opens it without this step.
    for (const int outfit : {1, 2, 3}) state.SaveEnableAvatar(EAvatar::outfit, outfit);
    for (const int hair : {1, 2}) state.SaveEnableAvatar(EAvatar::hair, hair);
    state.GetRole(Heroine)->SetAvatar(EAvatar::face, 1);
    UI::Get()->ShowWindow("UIFittingRoomWindow");
}

/// Before the story has offered any look.
void EmptyCloset(Driver& driver) {
    Stage(driver);
    UI::Get()->ShowWindow("UIFittingRoomWindow");
}

void ClosetOutfits(Driver& driver) {
    Closet(driver);
    // Relies on Closet having shown the room, as the window found is used without a check.
    UI::Get()->FindWindow<UIFittingRoomWindow>()->OnClickBtnOutFit();
}

void ClosetGown(Driver& driver) {
    ClosetOutfits(driver);
    const auto room = UI::Get()->FindWindow<UIFittingRoomWindow>();
    // Clicks the last outfit row, passing the row and its index: with three rows that is index 2.
    // There must be at least one row, which the outfits saved in Closet provide.
    room->OnClickItem(EAvatar::outfit, room->OutfitRows().back(), room->OutfitRows().Count() - 1);
}

// Filled in while the program's static objects are initialised. The closet entries build on one
// another: the detail runs ClosetOutfits, which runs Closet, so a change to Closet alters three
// pictures.
const bool s_registeredStoryLooks = GalleryEntry::Register({
    {"UIBookSelectAvatarWindow", ChooseOutfit, 2},
    {"UIBookSelectAvatarWindow-paid", ChoosePaidOutfit, 2},
    {"UIBookSelectAvatarWindow-bare", BareOutfit, 2},
    {"UIBookSelectAvatarWindow-naming", ChooseName, 2},
    {"UIBookSelectAvatarWindow-whole", WholeRole, 2},
    {"UIBookChooseMessageWindow", Banner, 1},
    {"UIFittingRoomWindow", Closet, 2},
    {"UIFittingRoomWindow-outfits", ClosetOutfits, 2},
    {"UIFittingRoomWindow-empty", EmptyCloset, 2},
    {"UIFittingRoomWindow-detail", ClosetGown, 2},
});

} // namespace
} // namespace Zandrel::Drive
