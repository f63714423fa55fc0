#pragma once

#include "game/wardrobe/model/Character.h"

namespace Zandrel {

/// One change of the outfit, which can be undone and done again. It gathers what it changes when it is made, and
/// holds a reference on every component it may put on or back.
class ICommand : public Object {
public:
    virtual int64_t GetId() const = 0;
    virtual void Execute() = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    /// Gives back the components it made, as far as nothing else uses them.
    virtual void ClearResources() = 0;
    virtual const List<WardrobeComponent*>& GetAddComponents() const = 0;
    virtual void DecrementComponentReference() = 0;
};

/// What every change keeps: the character it changes, its id, and the components it made. Done again, it does what
/// it did the first time.
class OutfitCommand : public ICommand {
public:
    int64_t GetId() const override { return mId; }
    void Redo() override { Execute(); }
    const List<WardrobeComponent*>& GetAddComponents() const override { return mNewComponents; }

protected:
    OutfitCommand(Character& character, int64_t id) : mCharacter(character), mId(id) {}

    Character& mCharacter;
    List<WardrobeComponent*> mNewComponents;
    int64_t mId;
};

/// Hears how many changes can be undone and redone.
class ICommandObserver {
public:
    virtual ~ICommandObserver() = default;
    virtual void OnCommandUpdate(int undoCount, int redoCount) = 0;
};

/// What the commands share: putting a component on, taking it off, and referring to components.
namespace CommandSteps {
/// Default underwear and the skin are drawn but not worn by choice.
bool IsHeldOnly(const WardrobeComponent& component);
/// Puts it on (held-only or worn) and selects its item.
void PutOn(Character& character, WardrobeComponent* component);
/// Deselects its item, takes it off and gives back its sprites.
void TakeOff(Character& character, WardrobeComponent* component, bool cannotUndo = false);
void Refer(WardrobeComponent* component, const std::string& referrer);
void Release(WardrobeComponent* component, const std::string& referrer);
void FireConflict(Object* sender);
/// Fills a new component from the item's images, or from the item alone when it has none; false without images.
bool Fill(WardrobeComponent* component, Item& item);
/// An item whose images were never made.
void LogMissingImages(const Item& item);
/// A whole outfit made at once, as a gender change or an emptying makes it: its face (the last one) shows the
/// expression the outfit holds. A face made from its item alone shows expression 0, which none of its pictures is.
void ShowExpressionOnFace(const List<WardrobeComponent*>& outfit);
} // namespace CommandSteps

} // namespace Zandrel
