#pragma once

#include "game/wardrobe/commands/ICommand.h"

namespace Zandrel {

/// A new expression, drawn by a fresh copy of the worn face that shows it.
class ChangeExpressionCommand : public OutfitCommand {
public:
    ChangeExpressionCommand(Character& character, Item& item, int64_t id, bool cannotUndo);

    void Execute() override;
    void Undo() override;
    void ClearResources() override;
    void DecrementComponentReference() override;

    /// The second "_"-separated part of an expression's resource name; 0 without one.
    static int ExpressionNumberOf(const Item& item);

private:
    WardrobeComponent* mOldFaceComponent = nullptr;
    WardrobeComponent* mNewFaceComponent = nullptr;
    WardrobeComponent* mOldExpressionComponent = nullptr;
    WardrobeComponent* mNewExpressionComponent = nullptr;
    Item& mItem;
    bool mCannotUndo;
    bool mReleased = false;
};

/// A new face with the skin that matches it, keeping the expression and the pose.
class ChangeFaceCommand : public OutfitCommand {
public:
    ChangeFaceCommand(Character& character, Item& item, int64_t id, bool cannotUndo);

    void Execute() override;
    void Undo() override;
    void ClearResources() override;
    void DecrementComponentReference() override;

private:
    WardrobeComponent* mOldFaceComponent = nullptr;
    WardrobeComponent* mOldSkinComponent = nullptr;
    WardrobeComponent* mOldPoseComponent = nullptr;
    WardrobeComponent* mNewFaceComponent = nullptr;
    WardrobeComponent* mNewSkinComponent = nullptr;
    WardrobeComponent* mNewPoseComponent = nullptr;
    Item& mItem;
    bool mCannotUndo;
    bool mReleased = false;
};

/// The other sex, in its saved outfit (or its defaults).
class ChangeGenderCommand : public OutfitCommand {
public:
    ChangeGenderCommand(Character& character, Item& item, int64_t id, bool cannotUndo);

    void Execute() override;
    void Undo() override;
    void ClearResources() override;
    void DecrementComponentReference() override;

private:
    Item& mItem;
    List<WardrobeComponent*> mOldComponents;
    ESexType mOldSexType;
    ESexType mNewSexType;
    bool mCannotUndo;
    bool mReleased = false;
};

} // namespace Zandrel
