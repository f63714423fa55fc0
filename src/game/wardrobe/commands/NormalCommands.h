#pragma once

#include <set>

#include "game/wardrobe/commands/ICommand.h"

namespace Zandrel {

/// Puts an item on and takes off what it displaces: the item of its menu, items of conflicting and removed menus,
/// conflicting items, and default underwear that is no longer needed, putting on default underwear that now is.
class NormalChangeCommand : public OutfitCommand {
public:
    NormalChangeCommand(Character& character, Item& item, int64_t id, bool cannotUndo);

    void Execute() override { ExecuteAction(true); }
    void Undo() override;
    void Redo() override { ExecuteAction(false); }
    void ClearResources() override;
    void DecrementComponentReference() override;

private:
    void InitializeConflictItems(WardrobeComponent& added);
    void CheckAndAddConflictingItemComponents(WardrobeComponent* component);
    void CheckDefaultBraPants(const WardrobeComponent& added);
    void ExecuteAction(bool noticeManualConflict);
    bool GetIsNoticeManualConflictTips() const;
    static bool IsNonDefaultComponent(const WardrobeComponent& component);
    /// Every reference the command holds, once per time it was taken.
    List<WardrobeComponent*> Referred() const;
    bool HasConflicts() const;

    List<WardrobeComponent*> mOldComponents;
    std::optional<List<WardrobeComponent*>> mConflictingMenuComponents;
    std::optional<List<WardrobeComponent*>> mRemoveComponents;
    /// In the order found; `mConflictingItemRefs` counts a component found twice twice.
    List<WardrobeComponent*> mConflictingItemComponents;
    List<WardrobeComponent*> mConflictingItemRefs;
    Item& mItem;
    bool mCannotUndo;
};

/// Takes one item off, putting on default underwear where it is then needed.
class NormalRemoveCommand : public OutfitCommand {
public:
    NormalRemoveCommand(Character& character, Item& item, int64_t id);

    void Execute() override;
    void Undo() override;
    void ClearResources() override;
    void DecrementComponentReference() override;

private:
    List<WardrobeComponent*> mOldComponents;
    Item& mItem;
};

/// Takes everything off and puts the default outfit on.
class EmptyingCommand : public OutfitCommand {
public:
    EmptyingCommand(Character& character, int64_t id);

    void Execute() override;
    void Undo() override;
    void ClearResources() override;
    void DecrementComponentReference() override;

private:
    List<WardrobeComponent*> mOldComponents;
};

} // namespace Zandrel
