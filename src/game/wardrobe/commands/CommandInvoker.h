#pragma once

#include <deque>
#include <memory>

#include "game/wardrobe/commands/ICommand.h"

namespace Zandrel {

/// Runs the changes and keeps a bounded undo list, a redo list, and a pool of retired changes whose components may
/// still be worn. With capacity C at most C − 1 changes can be undone.
class CommandInvoker {
public:
    void Execute(std::unique_ptr<ICommand> command);
    void Undo();
    void Redo();
    /// Moves the start outfit's changes to the pool, so that nothing of it can be undone.
    void ClearStartCommand();
    /// Forgets everything, releasing nothing.
    void ClearAll();
    void AddObserver(ICommandObserver* observer) { _observers.push_back(observer); }
    void RemoveObserver(ICommandObserver* observer) { _observers.Remove(observer); }

    int UndoCount() const { return int(mCommandList.size()); }
    int RedoCount() const { return int(mRedoList.size()); }
    int PoolCount() const { return int(mCommandPool.size()); }

private:
    void CheckCommandPool();
    void CheckCommandList();
    void ClearRedoList();
    /// Releases a command that leaves the lists, and pools it while its components are still in use.
    void Retire(std::unique_ptr<ICommand> command);
    void Notify(int undoCount, int redoCount);

    std::deque<std::unique_ptr<ICommand>> mCommandList;
    std::deque<std::unique_ptr<ICommand>> mRedoList;
    List<std::unique_ptr<ICommand>> mCommandPool;
    List<ICommandObserver*> _observers;
};

class Item;

/// Numbers the changes, makes the command that fits the item's menu, and hands it to the invoker.
class CommandMgr {
public:
    void ChangeItem(Character& character, Item& item, bool cannotUndo);
    void ChangeFace(Character& character, Item& item, bool cannotUndo);
    void ChangeExpression(Character& character, Item& item, bool cannotUndo);
    void ChangeGender(Character& character, Item& item, bool cannotUndo);
    void ChangeNormal(Character& character, Item& item, bool cannotUndo);
    void RemoveItem(Character& character, Item& item, bool cannotUndo);
    void Emptying(Character& character);

    void Undo() { mCommandInvoker.Undo(); }
    void Redo() { mCommandInvoker.Redo(); }
    void Clear() { mCommandInvoker.ClearAll(); }
    void ClearStartCommand() { mCommandInvoker.ClearStartCommand(); }
    void AddObserver(ICommandObserver* observer) { mCommandInvoker.AddObserver(observer); }
    void RemoveObserver(ICommandObserver* observer) { mCommandInvoker.RemoveObserver(observer); }
    const CommandInvoker& Invoker() const { return mCommandInvoker; }

private:
    int64_t NextId() { return id++; }

    CommandInvoker mCommandInvoker;
    int64_t id = 0;
};

} // namespace Zandrel
