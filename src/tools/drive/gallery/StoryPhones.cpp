/*
 * Stages the story's two phone windows for the gallery, a voice call and a text chat, each filled
 * with fixed lines. Call and Chat do the shared work: they open the book, fill the window, show it
 * and hand it back, so the scenes built on them only add a spoken line or reply options. The table
 * at the end registers the scenes under window names during static initialisation.
 */
#include "game/interpreter/choices/OptionCmds.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/resources/BookResLoader.h"
#include "game/resources/FileSystemMgr.h"
#include "game/script/BookScriptCmdPropertyList.h"
#include "game/script/StoryEnums.h"
#include "game/storywindows/phone/UIBookPhoneTalkWindow.h"
#include "game/storywindows/phone/UIBookPhoneTextWindow.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

constexpr const char* Book = "en_salt_letter";

// Builds a reply as the script command that both windows take. The price sits in a property list,
// which is made only for a price above zero: Reply("On my way.") leaves the list as the command's
// constructor set it, while a reply with 20 diamonds carries a costCount of 20.
Shared<BookScriptCmd_SelectBranchOption> Reply(const char* words, int diamonds = 0) {
    auto option = MakeShared<BookScriptCmd_SelectBranchOption>();
    option->headMsg = words;
    if (diamonds > 0) {
        option->propertyList = MakeShared<BookScriptCmdPropertyList>();
        option->propertyList->costCount = diamonds;
    }
    return option;
}

// Hands the window back already shown, so what CallLine and CallReplies add reaches a call that is
// on screen. The book has to be opened first.
Ref<UIBookPhoneTalkWindow> Call(Driver& driver) {
    OpenBookClear(driver, Book);
    const auto window = UI::Get()->GetWindow<UIBookPhoneTalkWindow>();
    window->SetPhoneData("Juno", "", "female");
    window->Show();
    return window;
}

void Calling(Driver& driver) {
    Call(driver);
}

void CallLine(Driver& driver) {
    Call(driver)->SetProperty(EDialog::normal, "Juno",
                              "Mara? It's me. The lamp at the point went dark again, and Hale was not there.", 0,
                              EFaceExpress());
}

void CallReplies(Driver& driver) {
    const auto window = Call(driver);
    window->SetProperty(EDialog::normal, "Juno", "Are you coming down to the harbour or not?", 0, EFaceExpress());
    window->AddOption(Reply("I'm on my way."));
    window->AddOption(Reply("Tell me what you saw first.", 15));
}

/// The face of one who writes, as a chapter's messages fetch it before they show: the first chapter has none of his.
void FetchFace(Driver& driver, std::string_view role, std::string_view sex) {
    const std::string face = BookReaderMgr::Get()->storyResLoader->IconFaceResName(role, sex);
    // The callback keeps its own share of the flag, so a load that answers after this function has
    // ended still writes to live memory.
    const auto arrived = MakeShared<bool>(false);
    FileSystemMgr::Get()->LoadFileFromDisk(face, {Owner::None(), [arrived](const std::string&) { *arrived = true; }});
    driver.RunUntil([arrived] { return *arrived; }, Concat("the face of ", role));
}

// The messages are added after Show, in the order they are to be read; ChatReplies then adds its
// options below a finished exchange.
Ref<UIBookPhoneTextWindow> Chat(Driver& driver) {
    OpenBookClear(driver, Book);
    FetchFace(driver, "Theo", "male");
    const auto window = UI::Get()->GetWindow<UIBookPhoneTextWindow>();
    window->SetProperty("Theo", "male");
    window->Show();
    window->AddText("Theo", "Did you find the bottle?");
    window->AddText("Mara", "Washed up by the slipway. There's a letter inside.");
    window->AddText("Theo", "Don't open it on the street. Come to the shop.");
    return window;
}

void ChatLines(Driver& driver) {
    Chat(driver);
}

void ChatReplies(Driver& driver) {
    const auto window = Chat(driver);
    window->AddOption(Reply("On my way."));
    window->AddOption(Reply("Read it to you now, over the phone.", 20));
}

// The part after the hyphen keeps several scenes of one window apart. Calling gives no number and
// so takes the entry's default.
const bool s_registeredStoryPhones = GalleryEntry::Register({
    {"UIBookPhoneTalkWindow", Calling},
    {"UIBookPhoneTalkWindow-line", CallLine, 4},
    {"UIBookPhoneTalkWindow-replies", CallReplies, 3},
    {"UIBookPhoneTextWindow", ChatLines, 3},
    {"UIBookPhoneTextWindow-replies", ChatReplies, 3},
});

} // namespace
} // namespace Zandrel::Drive
