// The windows of choices and of a chapter's end, with the data they would have while reading.

#include "game/interpreter/choices/ChoiceBlocks.h"
#include "game/interpreter/choices/OptionCmds.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/script/BookScriptCmdPropertyList.h"
#include "game/storywindows/choices/UIBookGiftOptionWindow.h"
#include "game/storywindows/choices/UIBookOptionFeedBackWindow.h"
#include "game/storywindows/choices/UIBookOptionWindow.h"
#include "game/storywindows/choices/UIFreeLoaderGiftWindow.h"
#include "game/storywindows/choices/UIPaymentOptionAlertWindow.h"
#include "game/storywindows/choices/UIStoryModelWindow.h"
#include "game/storywindows/choices/UIStorySearchWindow.h"
#include "game/storywindows/choices/UIStorySelectItemWindow.h"
#include "game/storywindows/ending/UIBookEndingCongratulationWindow.h"
#include "game/storywindows/ending/UIBookEndingRewardWindow.h"
#include "game/storywindows/ending/UIBookEndingWindow.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

/// The book whose reading screen stands behind these windows, as it does in play.
constexpr const char* ChoiceBook = "en_midnight_court";

/// Opens the book and makes it the one being read, so that its windows lie over its reading screen; the line it
/// begins with stays up when the window comes after a line in play.
Shared<DataOfficialBook> ReadBook(Driver& driver, bool keepLine = false, const std::string& globalName = ChoiceBook) {
    if (keepLine)
        OpenBookAtLine(driver, globalName);
    else
        OpenBookClear(driver, globalName);
    Shared<DataOfficialBook> chosen;
    for (const auto& [id, book] : BookData().m_dicOfficialBookList)
        if (!chosen || book->m_sGlobalName == globalName) chosen = book;
    if (chosen) UserData().m_iCurBookId = chosen->m_iId;
    return chosen;
}

template <class T = BookScriptCmd_SelectBranchOption>
Shared<T> Option(const char* letter, const char* text, int diamonds, ECostType type = ECostType::Diamond) {
    auto option = MakeShared<T>();
    option->option = letter;
    option->headMsg = text;
    if (diamonds > 0) {
        option->propertyList = MakeShared<BookScriptCmdPropertyList>();
        option->propertyList->costType = type;
        option->propertyList->costCount = diamonds;
    }
    return option;
}

/// An option that shows one of the book's things, whose picture its card loads as in play.
Shared<BookScriptCmd_SelectBranchOption> Item(const char* letter, const char* text, const char* item, int diamonds) {
    const auto option = Option<BookScriptCmd_SelectBranchOption_Item>(letter, text, diamonds);
    option->itemName = item;
    return option;
}

/// A block that holds the options, as the compiler would build it; it lives as long as the picture.
template <class T = BookScriptCmd_SelectBranchOption>
List<Shared<T>> Block(std::initializer_list<Shared<T>> options) {
    static List<Shared<BookScriptCmd_SwitchModule>> blocks;
    const auto block = blocks.emplace_back(MakeShared<BookScriptCmd_SwitchModule>());
    for (const auto& option : options) block->AddButtonCmd(nullptr, option);
    block->CountHighCost();
    return List<Shared<T>>(options);
}

void ShowChoices(Driver& driver) {
    ReadBook(driver, true);
    UserData().SetDiamond(40, false);
    const auto window = UI::Get()->GetWindow<UIBookOptionWindow>();
    window->SetTimedOption(9, "a");
    window->SetDramaFlag("c");
    for (const auto& option : Block({Option("a", "Slip the letter back into his coat", 0),
                                     Option("b", "Read it by the light of the lamp", 25),
                                     Option("c", "Follow him into the night market", 18)}))
        window->AddItem(option, 25);
    window->Show();
    window->PlayShowAnimation();
}

void ShowPrompt(Driver& driver) {
    ReadBook(driver);
    UI::Get()->GetWindow<UIPaymentOptionAlertWindow>()->ShowWindow({}, {});
}

void ShowFreeLoader(Driver& driver) {
    ReadBook(driver);
    UI::Get()->GetWindow<UIFreeLoaderGiftWindow>()->ShowWindow({}, "a");
}

void ShowModel(Driver& driver) {
    ReadBook(driver);
    const auto window = UI::Get()->GetWindow<UIStoryModelWindow>();
    window->SetProperty(Option("a", "The velvet mask", 0));
    window->SetProperty(Option("b", "The mask of silver feathers", 20));
    window->Show();
}

void ShowItems(Driver& driver) {
    ReadBook(driver);
    const auto window = UI::Get()->GetWindow<UIStorySelectItemWindow>();
    for (const auto& option :
         Block({Item("a", "Keep the invitation", "invitation", 0), Item("b", "Take the birch book", "birch_book", 15)}))
        window->AddItem(option);
    window->SetItemTip("What will you keep from her desk?");
    window->Show();
    window->SetSelectedItem(1);
}

/// Without a stage the spot stands where its template puts it.
void ShowSearch(Driver& driver) {
    ReadBook(driver);
    auto key = MakeShared<BookScriptCmd_SelectBranchOption_Searching>();
    key->option = "a";
    key->itemName = "brass_key";
    const auto window = UI::Get()->GetWindow<UIStorySearchWindow>();
    window->AddItem(key);
    window->Show();
    static Shared<BookScriptCmd_SelectBranchOption_Searching> kept;
    kept = key;
}

void ShowRewards(Driver& driver) {
    ReadBook(driver);
    UserData().m_iLoginDays = 2;
    UI::Get()->GetWindow<UIBookEndingCongratulationWindow>()->ShowWindow({{1, 20}, {3, 5}, {102, 1, 24}}, 0, {});
}

/// For a player of a segment that the table pays.
void ShowVideoOffer(Driver& driver) {
    ReadBook(driver);
    UserData().m_UserLayer = "A1";
    UI::Get()->GetWindow<UIBookEndingRewardWindow>()->ShowWindow({});
}

void ShowFeedback(Driver& driver) {
    ReadBook(driver);
    UI::Get()->GetWindow<UIBookOptionFeedBackWindow>()->ShowWindow("number", "Rowan trusts you a little more",
                                                                   "1,1,1,1,5");
}

/// The limit gift's bundles above the free gift, as the story's gift shows them to every player it reaches: only a
/// player on the gift model that has them meets it in play.
void ShowGift(Driver& driver) {
    ReadBook(driver);
    RunGiftOffers(true, false, 0);
    UI::Get()->GetWindow<UIBookGiftOptionWindow>()->ShowWindow("Mirelle",
                                                               "Before you go, take this. You will need it tonight.");
}

/// The reading windows' diamond counter, here over a character's gift, for a player who holds 240 diamonds.
void ShowPayFrame(Driver& driver) {
    ReadBook(driver);
    RunGiftOffers(true, false, 0);
    UserData().SetDiamond(240, false);
    UI::Get()->GetWindow<UIBookGiftOptionWindow>()->ShowWindow("Mirelle", "Take this, and spend it well.");
}

void EndChapter() {
    const auto window = UI::Get()->GetWindow<UIBookEndingWindow>();
    window->ShowWindow();
    window->ComplateChapterResFinished();
}

void ShowEnding(Driver& driver) {
    ReadBook(driver);
    EndChapter();
}

/// The last chapter of a finished book, with the service's recommendations.
void ShowFinishedBook(Driver& driver) {
    const auto book = ReadBook(driver);
    book->m_iIsUpdate = EBookUpdateType::TheEnd;
    book->m_iChapterCount = book->GetCurChapterOrderNum();
    if (book->m_sTags.empty()) book->m_sTags = "1";
    UserData().m_iIsTriggerChapterEndExtra = 1;
    BookData().m_listChapterEndBook.clear();
    for (const auto& [id, other] : BookData().m_dicOfficialBookList)
        if (other != book && !other->m_sTags.empty() && BookData().m_listChapterEndBook.Count() < 5)
            BookData().m_listChapterEndBook.push_back(id);
    EndChapter();
}

const bool s_registeredStoryChoices = GalleryEntry::Register({
    {"UIBookOptionWindow", ShowChoices, 2},
    {"UIPaymentOptionAlertWindow", ShowPrompt},
    {"UIFreeLoaderGiftWindow", ShowFreeLoader},
    {"UIStoryModelWindow", ShowModel},
    {"UIStorySelectItemWindow", ShowItems},
    {"UIStorySearchWindow", ShowSearch},
    {"UIBookEndingCongratulationWindow", ShowRewards, 1.5f},
    {"UIBookEndingRewardWindow", ShowVideoOffer},
    {"UIBookEndingWindow", ShowEnding, 1.5f},
    {"UIBookEndingWindow-finished", ShowFinishedBook, 3},
    {"UIBookOptionFeedBackWindow", ShowFeedback, 1.5f},
    {"UIBookGiftOptionWindow", ShowGift, 2.5f, PutGiftOffersAway},
    {"UIPayFrameWindow", ShowPayFrame, 2.5f, PutGiftOffersAway},
});

} // namespace
} // namespace Zandrel::Drive
