/*
 * Stages the windows that a story brings up over its page: items, gifts, props, pop-ups, naming,
 * letters, video and settings. Each scene first opens the book it needs, since several of them
 * read the current book's context or resource loader, and then fills and shows its window directly
 * instead of playing the story up to it. The table at the end ties the scenes to window names.
 */
#include "game/reader/BookReaderMgr.h"
#include "game/reader/resources/BookResLoader.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/storywindows/letters/UIBookLetterWindow.h"
#include "game/storywindows/letters/UIBookRoleNameWindow.h"
#include "game/storywindows/things/UIBookSettingsWindow.h"
#include "game/storywindows/things/UIStoryItemWindows.h"
#include "game/storywindows/things/UIStoryPopWindow.h"
#include "game/storywindows/things/UIStoryPropsWindow.h"
#include "game/storywindows/things/UIStoryVideoWindow.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

/// The book with props, spells and a handbook; the one with a journal and a collection.
constexpr const char* MagicBook = "open en_midnight_court";
// Both constants are whole driver commands, not book names, so they go to Do as they stand.
// OpenBookClear takes the bare name, which is why LetterBook spells it out.
constexpr const char* JournalBook = "open en_salt_letter";

void TakeItem(Driver& driver) {
    driver.Do(MagicBook);
    const auto window = UI::Get()->GetWindow<UIStoryTakeItemWindow>();
    window->SetProperty("Wren slips the invitation into her sleeve. Its wax seal is still warm.", "invitation");
    window->Show();
}

// Uses the same window as TakeItem, but passes an item without a sentence to go with it.
void ItemShow(Driver& driver) {
    driver.Do(MagicBook);
    const auto window = UI::Get()->GetWindow<UIStoryTakeItemWindow>();
    window->SetProperty("", "birch_book");
    window->Show();
}

void GiftShow(Driver& driver) {
    driver.Do(MagicBook);
    const auto window = UI::Get()->GetWindow<UIStoryGiftShowWindow>();
    window->SetProperty("invitation");
    window->Show();
}

// The items are added before Show, so the list is complete when it first appears.
void ItemList(Driver& driver) {
    driver.Do(MagicBook);
    const auto window = UI::Get()->GetWindow<UIStoryItemListWindow>();
    for (const char* item : {"invitation", "birch_book", "old_key"}) window->AddItem(item);
    window->Show();
}

void Props(Driver& driver) {
    driver.Do(MagicBook);
    // ShowWindow both shows the strip and returns it, so the label is set on a strip that is
    // already up.
    const auto strip = UI::Get()->ShowWindow<UIStoryPropsWindow>();
    strip->SetPropLabel("MAGIC", 7);
}

void Pop(Driver& driver) {
    driver.Do(MagicBook);
    UI::Get()->GetWindow<UIStoryPopWindow>()->ShowWindow("Elias ", "trust", "+2");
}

// The counterpart of Pop with a negative change. The sign is part of the text, "+2" or "-1", and
// is not worked out from a number.
void PopLoss(Driver& driver) {
    driver.Do(MagicBook);
    UI::Get()->GetWindow<UIStoryPopWindow>()->ShowWindow("Elias ", "love", "-1");
}

void Naming(Driver& driver) {
    driver.Do(MagicBook);
    const auto window = UI::Get()->GetWindow<UIBookRoleNameWindow>();
    // The main player comes from the current book's context, so the book must be open before this
    // call.
    window->SetProperty(BookContext::Current().GetMainPlayer(), "The herald waits, quill raised. What is your name?",
                        "Wren", false);
    window->Show();
    // Show alone does not ask for the entrance; the animation is started by a call of its own once
    // the window is up.
    window->PlayShowAnimation();
}

// The naming window again, set up through SetCountryProperty to ask for a land instead of a name.
// No player is passed here.
void Country(Driver& driver) {
    driver.Do(MagicBook);
    const auto window = UI::Get()->GetWindow<UIBookRoleNameWindow>();
    window->SetCountryProperty("And the land you hail from?", "Avalane");
    window->Show();
    window->PlayShowAnimation();
}

// Two calls to AddContent give the letter two passages, in reading order, and both come before
// Show.
void Letter(Driver& driver) {
    driver.Do(JournalBook);
    const auto window = UI::Get()->GetWindow<UIBookLetterWindow>();
    window->AddContent("My dearest Mara,\nthe tide came in early today, and with it a bottle I could not ignore.", "");
    window->AddContent("Meet me at the lighthouse when the lamps are lit. Come alone.", "");
    window->Show();
}

// A single passage which, unlike those in Letter, also fills the second argument.
void Preface(Driver& driver) {
    driver.Do(JournalBook);
    const auto window = UI::Get()->GetWindow<UIBookLetterWindow>();
    window->AddContent("Every harbour keeps a secret. This one kept two.", "the keeper of the Salt Letter");
    window->Show();
}

/// Unfolded over a book's stage as the opening line leaves it, in the hand that a chapter names: its page stays blank
/// in play, as the letter's lines go to the sheet over it. Typing it out (`ShowContent`) would continue the story when
/// done, and bring the book's next line up across the letter. (The Salt Letter opens on a sheet over a black screen.)
void LetterBook(Driver& driver) {
    OpenBookClear(driver, "en_midnight_court");
    const auto window = UI::Get()->ShowWindow<UIStoryLetterBookWindow>();
    // Showing the window and unfolding the letter are separate steps, and Open acts on the window
    // that ShowWindow has just returned.
    window->Open();
    window->SetFont("hand");
}

void Video(Driver& driver) {
    driver.Do(MagicBook);
    const auto window = UI::Get()->GetWindow<UIStoryVideoWindow>();
    // The open book's loader turns the short name into a path, so the video can be named only
    // after the book is open.
    window->SetProperty(BookReaderMgr::Get()->storyResLoader->GetVideoResPath("court_arrival"));
    window->Show();
}

void Settings(Driver& driver) {
    driver.Do(MagicBook);
    UI::Get()->ShowWindow<UIBookSettingsWindow>();
}

// Shows UIBookSettingWindow, a separate class from the UIBookSettingsWindow above; the names
// differ by one letter, so take care which of them a change is meant for.
void OlderSettings(Driver& driver) {
    driver.Do(MagicBook);
    UI::Get()->GetWindow<UIBookSettingWindow>()->Show();
}

// The numbers differ by scene: the two pop-ups have 0.4, far below the 4 of the letter, and
// entries without a number take the default.
const bool s_registeredStoryThings = GalleryEntry::Register({
    {"UIStoryTakeItemWindow", TakeItem, 1.5f},
    {"UIStoryTakeItemWindow-show", ItemShow, 1.5f},
    {"UIStoryGiftShowWindow", GiftShow},
    {"UIStoryItemListWindow", ItemList, 1.5f},
    {"UIStoryPropsWindow", Props},
    {"UIStoryPopWindow", Pop, 0.4f},
    {"UIStoryPopWindow-loss", PopLoss, 0.4f},
    {"UIBookRoleNameWindow", Naming},
    {"UIBookRoleNameWindow-country", Country},
    {"UIBookLetterWindow", Letter, 4},
    {"UIBookLetterWindow-preface", Preface, 3},
    {"UIStoryLetterBookWindow", LetterBook, 3},
    {"UIStoryVideoWindow", Video, 1.5f},
    {"UIBookSettingsWindow", Settings},
    {"UIBookSettingWindow", OlderSettings},
});

} // namespace
} // namespace Zandrel::Drive
