/*
 * Pictures the windows of things collected in a story. Most functions open a book, save a few
 * names as collected in its story data and then show the window, in that order, because Collect
 * writes through the current book context. The variants differ in whether an item is chosen or
 * read afterwards.
 */
#include "game/reader/state/StoryDataMgr.h"
#include "game/script/BookContext.h"
#include "game/storywindows/collections/UIBookCollectionWindow.h"
#include "game/storywindows/collections/UIStoryJournalWindow.h"
#include "game/storywindows/collections/UIStoryMagicBookWindow.h"
#include "game/storywindows/collections/UIStoryVademecumWindow.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

// Saves into the current book's story data, so a book must be open before the call.
void Collect(ECollectType kind, std::initializer_list<const char*> names) {
    for (const char* name : names) BookContext::Current().storyData->SaveCollect(kind, name);
}

void Collection(Driver& driver) {
    OpenBookClear(driver, "en_salt_letter");
    Collect(ECollectType::Collect, {"glass_green", "glass_red"});
    const auto window = UI::Get()->GetWindow<UIBookCollectionWindow>();
    // One of the two names saved above, so the window is given something the reader has.
    window->SetProperty("glass_red");
    window->SetPropertyFromCmd();
}

void CollectedTips(Driver& driver) {
    OpenBookClear(driver, "en_salt_letter");
    // Nothing is collected here, and both arguments stay empty.
    UI::Get()->GetWindow<UIBookCollectedTipsWindow>()->ShowWindow({}, {});
}

void MagicBook(Driver& driver) {
    driver.Do("open en_midnight_court");
    Collect(ECollectType::MagicBook, {"Listening", "Kindling"});
    const auto window = UI::Get()->GetWindow<UIStoryMagicBookWindow>();
    window->Show();
    // The first item is chosen only after the window shows; MagicBookOpened stops before this
    // step.
    window->OnChooseItem(0);
}

/// As it opens, before a spell is chosen.
void MagicBookOpened(Driver& driver) {
    driver.Do("open en_midnight_court");
    Collect(ECollectType::MagicBook, {"Listening", "Kindling"});
    UI::Get()->GetWindow<UIStoryMagicBookWindow>()->Show();
}

void Journal(Driver& driver) {
    OpenBookClear(driver, "en_salt_letter");
    Collect(ECollectType::Journal, {"the_wreck"});
    const auto window = UI::Get()->GetWindow<UIStoryJournalWindow>();
    window->SetProperty("the_wreck");
    window->Show();
}

void JournalReading(Driver& driver) {
    Journal(driver);
    // Journal has just shown the window; it gets 0.3 seconds before the reading starts on top of
    // it.
    driver.RunSeconds(0.3f);
    UI::Get()->GetWindow<UIStoryJournalWindow>()->StartReadJournal({"^text_journal_the_wreck"});
}

void Vademecum(Driver& driver) {
    driver.Do("open en_midnight_court");
    Collect(ECollectType::Vademecum, {"moonbell", "dawnwort"});
    UI::Get()->GetWindow<UIStoryVademecumWindow>()->Show();
}

void VademecumEntry(Driver& driver) {
    driver.Do("open en_midnight_court");
    Collect(ECollectType::Vademecum, {"moonbell", "widowvine"});
    const auto window = UI::Get()->GetWindow<UIStoryVademecumWindow>();
    // The entry is named before Show, and it is one of the two just collected. Vademecum names
    // none.
    window->SetPropertyFromCmd("widowvine");
    window->Show();
}

const bool s_registeredStoryCollections = GalleryEntry::Register({
    {"UIBookCollectionWindow", Collection, 2},
    {"UIBookCollectedTipsWindow", CollectedTips},
    {"UIStoryMagicBookWindow", MagicBook},
    {"UIStoryMagicBookWindow-opened", MagicBookOpened},
    {"UIStoryJournalWindow", Journal},
    {"UIStoryJournalWindow-reading", JournalReading, 3},
    {"UIStoryVademecumWindow", Vademecum, 2},
    {"UIStoryVademecumWindow-entry", VademecumEntry, 1.5f},
});

} // namespace
} // namespace Zandrel::Drive
