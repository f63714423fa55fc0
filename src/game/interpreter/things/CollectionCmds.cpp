/*
 * Runs the story commands that hand the reader a collected thing or a book page, and holds the
 * story until the window showing it is closed. InitCmdList lays down the steps, which open a
 * window by name and wait for the tap; Begin runs the base class's Begin first and then fills that
 * same window. Apart from the command that only shows the finds again, each Begin also writes the
 * entry into the story state. The two item commands ask in advance for one shared picture.
 */
#include "game/interpreter/things/CollectionCmds.h"

#include "game/interpreter/Reading.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/script/BookContext.h"
#include "game/storywindows/collections/UIBookCollectionWindow.h"
#include "game/storywindows/collections/UIStoryJournalWindow.h"
#include "game/storywindows/collections/UIStoryMagicBookWindow.h"
#include "game/storywindows/collections/UIStoryVademecumWindow.h"

namespace Zandrel {

namespace {

constexpr std::string_view CollectionWindow = "UIBookCollectionWindow";
constexpr std::string_view JournalWindow = "UIStoryJournalWindow";
constexpr std::string_view MagicBookWindow = "UIStoryMagicBookWindow";
constexpr std::string_view VademecumWindow = "UIStoryVademecumWindow";

/// The picture that the finds are shown on: the last "Blueprint" row of the book's table.
std::optional<BookResListBuilder::Info> BlueprintNeed() {
    const BookContext& book = BookContext::Current();
    std::string resName;
    // Each matching row overwrites the one before: with Blueprint rows "a" and then "b" in a book
    // named "B", the path becomes "Books/B/collect/b". With no such row the path ends at
    // "/collect/" and is passed on all the same.
    for (const auto& row : book.configItemCollectList.values())
        if (row->type == "Blueprint") resName = row->resName;
    return Reading::Need(EStoryResType::CollectBlueprint, Concat("Books/", book.mBookName, "/collect/", resName));
}

} // namespace

// For "Key", "+" and 2 this gives "*Key +2 ", trailing space included.
std::string BookScriptCmd_CollectItem::Format() const {
    return Engine::Format("*{0} {1}{2} ", collectName, op, value);
}

void BookScriptCmd_CollectItem::InitCmdList() {
    // Queued ahead of the window, so the clearing step comes before the window opens. The other
    // commands here open theirs without it.
    AddClear();
    // Closing the window is the tap that the wait takes.
    AddWindowUntilTap(CollectionWindow);
}

void BookScriptCmd_CollectItem::Begin() {
    BookScriptWaitingCmd::Begin();
    // Saved outside the window test, so the find is recorded even when no window is there to show
    // it.
    Reading::State().SaveCollect(ECollectType::Collect, collectName);
    if (const auto window = Reading::Window<UIBookCollectionWindow>()) {
        // The window is told which find it is before it is told to lay itself out.
        window->SetProperty(collectName);
        window->SetPropertyFromCmd();
    }
}

std::optional<BookResListBuilder::Info> BookScriptCmd_CollectItem::FetchResInfo() {
    return BlueprintNeed();
}

std::string BookScriptCmd_CollectItemShow::Format() const {
    return Engine::Format("*{0} Show ", collectName);
}

void BookScriptCmd_CollectItemShow::InitCmdList() {
    // Closing the window is the tap that the wait takes.
    AddWindowUntilTap(CollectionWindow);
}

void BookScriptCmd_CollectItemShow::Begin() {
    BookScriptWaitingCmd::Begin();
    if (const auto window = Reading::Window<UIBookCollectionWindow>()) {
        // Nothing is saved here: this displays what earlier commands recorded, and repeating it
        // leaves the state alone.
        window->ShowCollect();
        window->SetPropertyFromCmd();
    }
}

std::optional<BookResListBuilder::Info> BookScriptCmd_CollectItemShow::FetchResInfo() {
    return BlueprintNeed();
}

std::string BookScriptCmd_Journal::Format() const {
    return Engine::Format("Journal {0}", msg);
}

void BookScriptCmd_Journal::InitCmdList() {
    // Closing the window is the tap that the wait takes.
    AddWindowUntilTap(JournalWindow);
}

void BookScriptCmd_Journal::Begin() {
    BookScriptWaitingCmd::Begin();
    Reading::State().SaveCollect(ECollectType::Journal, msg);
    if (const auto window = Reading::Window<UIStoryJournalWindow>()) {
        window->SetProperty(msg);
        window->SetPropertyFromCmd();
    }
}

std::string BookScriptCmd_MagicBook::Format() const {
    return Engine::Format("MagicBook {0}", title);
}

void BookScriptCmd_MagicBook::InitCmdList() {
    // Closing the window is the tap that the wait takes.
    AddWindowUntilTap(MagicBookWindow);
}

void BookScriptCmd_MagicBook::Begin() {
    BookScriptWaitingCmd::Begin();
    // The title goes to the state alone; the window call below carries no argument, unlike the one
    // for the vademecum.
    Reading::State().SaveCollect(ECollectType::MagicBook, title);
    if (const auto window = Reading::Window<UIStoryMagicBookWindow>()) window->SetPropertyFromCmd();
}

std::string BookScriptCmd_Vademecum::Format() const {
    return Engine::Format("*Vademecum {0}", title);
}

void BookScriptCmd_Vademecum::InitCmdList() {
    // Closing the window is the tap that the wait takes.
    AddWindowUntilTap(VademecumWindow);
}

void BookScriptCmd_Vademecum::Begin() {
    BookScriptWaitingCmd::Begin();
    // Saved whether or not the window exists, as with the other kinds, each under its own
    // ECollectType.
    Reading::State().SaveCollect(ECollectType::Vademecum, title);
    if (const auto window = Reading::Window<UIStoryVademecumWindow>()) window->SetPropertyFromCmd(title);
}

} // namespace Zandrel
