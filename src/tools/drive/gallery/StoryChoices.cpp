// The windows of choices and of a chapter's end, with the data they would have while reading.

#include "game/interpreter/choices/OptionCmds.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/script/BookScriptCmdPropertyList.h"
#include "game/storywindows/choices/UIBookOptionWindow.h"
#include "game/storywindows/choices/UIFreeLoaderGiftWindow.h"
#include "game/storywindows/choices/UIPaymentOptionAlertWindow.h"
#include "game/storywindows/choices/UIStoryModelWindow.h"
#include "game/storywindows/choices/UIStorySelectItemWindow.h"
#include "game/storywindows/ending/UIBookEndingCongratulationWindow.h"
#include "game/storywindows/ending/UIBookEndingRewardWindow.h"
#include "game/storywindows/ending/UIBookEndingWindow.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

/// Makes the first book of the catalogue the one being read, at the given chapter of its list.
Shared<DataOfficialBook> ReadBook(const std::string& globalName = "") {
    Shared<DataOfficialBook> chosen;
    for (const auto& [id, book] : BookData().m_dicOfficialBookList)
        if (!chosen || book->m_sGlobalName == globalName) chosen = book;
    if (chosen) UserData().m_iCurBookId = chosen->m_iId;
    return chosen;
}

Shared<BookScriptCmd_SelectBranchOption> Option(const char* letter, const char* text, int diamonds,
                                                ECostType type = ECostType::Diamond) {
    auto option = MakeShared<BookScriptCmd_SelectBranchOption>();
    option->option = letter;
    option->headMsg = text;
    if (diamonds > 0) {
        option->propertyList = MakeShared<BookScriptCmdPropertyList>();
        option->propertyList->costType = type;
        option->propertyList->costCount = diamonds;
    }
    return option;
}

void ShowChoices(Driver&) {
    ReadBook();
    UserData().SetDiamond(40, false);
    const auto window = UI::Get()->GetWindow<UIBookOptionWindow>();
    window->SetTimedOption(9, "a");
    window->SetDramaFlag("c");
    window->AddItem(Option("a", "Slip the letter back into his coat", 0), 25);
    window->AddItem(Option("b", "Read it by the light of the lamp", 25), 25);
    window->AddItem(Option("c", "Follow him into the night market", 18), 25);
    window->Show();
    window->PlayShowAnimation();
}

void ShowPrompt(Driver&) {
    UI::Get()->GetWindow<UIPaymentOptionAlertWindow>()->ShowWindow({}, {});
}

void ShowFreeLoader(Driver&) {
    UI::Get()->GetWindow<UIFreeLoaderGiftWindow>()->ShowWindow({}, "a");
}

void ShowModel(Driver&) {
    ReadBook();
    const auto window = UI::Get()->GetWindow<UIStoryModelWindow>();
    window->SetProperty(Option("a", "The velvet mask", 0));
    window->SetProperty(Option("b", "The mask of silver feathers", 20));
    window->Show();
}

void ShowItems(Driver&) {
    ReadBook();
    const auto window = UI::Get()->GetWindow<UIStorySelectItemWindow>();
    window->AddItem(Option("a", "Take the brass key", 0));
    window->AddItem(Option("b", "Take the pressed rose", 15));
    window->SetItemTip("What will you keep from her desk?");
    window->Show();
    window->SetSelectedItem(1);
}

void ShowRewards(Driver&) {
    ReadBook();
    UserData().m_iLoginDays = 2;
    UI::Get()->GetWindow<UIBookEndingCongratulationWindow>()->ShowWindow({{1, 20}, {3, 5}, {102, 1, 24}}, 0, {});
}

void ShowVideoOffer(Driver&) {
    ReadBook();
    UI::Get()->GetWindow<UIBookEndingRewardWindow>()->ShowWindow({});
}

void ShowEnding(Driver&) {
    ReadBook();
    const auto window = UI::Get()->GetWindow<UIBookEndingWindow>();
    window->ShowWindow();
    window->ComplateChapterResFinished();
}

const bool s_registered = GalleryEntry::Register({
    {"UIBookOptionWindow", ShowChoices, 2},
    {"UIPaymentOptionAlertWindow", ShowPrompt},
    {"UIFreeLoaderGiftWindow", ShowFreeLoader},
    {"UIStoryModelWindow", ShowModel},
    {"UIStorySelectItemWindow", ShowItems},
    {"UIBookEndingCongratulationWindow", ShowRewards, 1.5f},
    {"UIBookEndingRewardWindow", ShowVideoOffer},
    {"UIBookEndingWindow", ShowEnding, 1.5f},
});

} // namespace
} // namespace Zandrel::Drive
