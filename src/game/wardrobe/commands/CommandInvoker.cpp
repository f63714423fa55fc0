/*
 * Runs outfit changes and moves them between an undo list, a redo list and a pool of retired
 * changes; the front of each list is the next one to undo or redo. The manager part numbers a
 * change, picks the command class by the item's menu and hands it to Execute. Building a command
 * already looks up what the character has on, so it must be built and executed in one go, with no
 * other change between.
 */
#include "game/wardrobe/commands/CommandInvoker.h"

#include "game/wardrobe/WardrobeMgr.h"
#include "game/wardrobe/WardrobeUtil.h"
#include "game/wardrobe/commands/FaceCommands.h"
#include "game/wardrobe/commands/NormalCommands.h"

namespace Zandrel {
namespace {

// Looks up by menu, so the result may be another component than the one passed; callers check it
// for null.
WardrobeComponent* HeldLike(const WardrobeComponent& component) {
    return WardrobeMgr::Get()->GetCharacterComponent(component.GetMenuName());
}

/// Its component is finished: cleared, or free and given back now.
bool Finish(WardrobeComponent* component) {
    if (component->IsClear()) return true;
    const WardrobeComponent* held = HeldLike(*component);
    // A matching command id counts as in use even when this component is not displayed itself.
    // With nothing held in the menu, only CanBeDestroyed decides.
    const bool inUse = held && (component->IsDisplayed() || component->GetCommandId() == held->GetCommandId());
    if (!component->CanBeDestroyed() || inUse) return false;
    component->DestroyObj();
    return true;
}

} // namespace

void CommandInvoker::Execute(std::unique_ptr<ICommand> command) {
    command->Execute();
    mCommandList.push_front(std::move(command));
    // Runs before the two steps that may retire commands, so what they pool now is first examined
    // on the next Execute.
    CheckCommandPool();
    CheckCommandList();
    ClearRedoList();
    Notify(UndoCount(), RedoCount());
}

void CommandInvoker::CheckCommandPool() {
    for (int i = mCommandPool.Count() - 1; i >= 0; --i) {
        bool finished = true;
        // Finish stands first in the expression below, so it still runs for the remaining
        // components after one of them is unfinished. A command without components leaves the pool
        // at once.
        for (WardrobeComponent* component : List(mCommandPool[i]->GetAddComponents()))
            finished = Finish(component) && finished;
        if (finished) mCommandPool.RemoveAt(i);
    }
}

void CommandInvoker::Retire(std::unique_ptr<ICommand> command) {
    bool worn = false;
    bool shared = false;
    for (WardrobeComponent* component : command->GetAddComponents()) {
        const WardrobeComponent* held = HeldLike(*component);
        worn = worn || (held && held->GetId() == component->GetId());
        // Read before the release below, while this command's own reference still counts: 1 can be
        // this command alone, 2 means another holder, so the command is pooled.
        shared = shared || component->GetReferenceCount() > 1;
    }
    command->DecrementComponentReference();
    if (worn || shared)
        mCommandPool.push_back(std::move(command));
    else
        command->ClearResources();
}

void CommandInvoker::CheckCommandList() {
    // The new command is already in the list. With a capacity of 5, the fifth command makes the
    // count 5 and the oldest is retired, leaving 4.
    if (UndoCount() < WardrobeUtil::mCommandCapacity) return;
    std::unique_ptr<ICommand> oldest = std::move(mCommandList.back());
    mCommandList.pop_back();
    Retire(std::move(oldest));
}

void CommandInvoker::ClearRedoList() {
    while (!mRedoList.empty()) {
        std::unique_ptr<ICommand> command = std::move(mRedoList.front());
        mRedoList.pop_front();
        Retire(std::move(command));
    }
}

void CommandInvoker::Undo() {
    if (mCommandList.empty()) return;
    mCommandList.front()->Undo();
    mRedoList.push_front(std::move(mCommandList.front()));
    mCommandList.pop_front();
    Notify(UndoCount(), RedoCount());
}

void CommandInvoker::Redo() {
    if (mRedoList.empty()) return;
    mRedoList.front()->Redo();
    mCommandList.push_front(std::move(mRedoList.front()));
    mRedoList.pop_front();
    Notify(UndoCount(), RedoCount());
}

void CommandInvoker::ClearStartCommand() {
    mRedoList.clear();
    // Moving leaves null pointers behind, so the list must be emptied before it is used again.
    for (auto& command : mCommandList) mCommandPool.push_back(std::move(command));
    mCommandList.clear();
}

void CommandInvoker::ClearAll() {
    mRedoList.clear();
    mCommandList.clear();
    mCommandPool.clear();
}

void CommandInvoker::Notify(int undoCount, int redoCount) {
    // Loops over a copy, so an observer may add or remove observers from within its callback.
    for (ICommandObserver* observer : List(_observers)) observer->OnCommandUpdate(undoCount, redoCount);
}

void CommandMgr::ChangeItem(Character& character, Item& item, bool cannotUndo) {
    const std::string& menu = item.GetMenuName();
    if (menu == WardrobeUtil::mFaceMenuName) return ChangeFace(character, item, cannotUndo);
    if (menu == WardrobeUtil::mExpressionMenuName) return ChangeExpression(character, item, cannotUndo);
    if (menu == WardrobeUtil::mGenderMenuName) return ChangeGender(character, item, cannotUndo);
    ChangeNormal(character, item, cannotUndo);
}

void CommandMgr::ChangeFace(Character& character, Item& item, bool cannotUndo) {
    // The id also goes to the components the command creates, where Finish compares it.
    const int64_t commandId = NextId();
    mCommandInvoker.Execute(std::make_unique<ChangeFaceCommand>(character, item, commandId, cannotUndo));
}

void CommandMgr::ChangeExpression(Character& character, Item& item, bool cannotUndo) {
    const int64_t commandId = NextId();
    mCommandInvoker.Execute(std::make_unique<ChangeExpressionCommand>(character, item, commandId, cannotUndo));
}

void CommandMgr::ChangeGender(Character& character, Item& item, bool cannotUndo) {
    const int64_t commandId = NextId();
    mCommandInvoker.Execute(std::make_unique<ChangeGenderCommand>(character, item, commandId, cannotUndo));
}

void CommandMgr::ChangeNormal(Character& character, Item& item, bool cannotUndo) {
    const int64_t commandId = NextId();
    mCommandInvoker.Execute(std::make_unique<NormalChangeCommand>(character, item, commandId, cannotUndo));
}

void CommandMgr::RemoveItem(Character& character, Item& item, bool) {
    const int64_t commandId = NextId();
    mCommandInvoker.Execute(std::make_unique<NormalRemoveCommand>(character, item, commandId));
}

void CommandMgr::Emptying(Character& character) {
    const int64_t commandId = NextId();
    mCommandInvoker.Execute(std::make_unique<EmptyingCommand>(character, commandId));
}

} // namespace Zandrel
