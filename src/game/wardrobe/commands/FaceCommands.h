#pragma once

#include "game/wardrobe/commands/ICommand.h"

namespace Zandrel {

/// A new expression, drawn by a fresh copy of the worn face that shows it.
class ChangeExpressionCommand : public ICommand {
public:
    ChangeExpressionCommand(Character& character, Item& item, int64_t id, bool cannotUndo);

    int64_t GetId() const override { return mId; }
    void Execute() override;
    void Undo() override;
    void Redo() override { Execute(); }
    void ClearResources() override;
    const List<WardrobeComponent*>& GetAddComponents() const override { return mNewComponents; }
    void DecrementComponentReference() override;

    /// The second "_"-separated part of an expression's resource name; 0 without one.
    static int ExpressionNumberOf(const Item& item);

private:
    Character& mCharacter;
    WardrobeComponent* mOldFaceComponent = nullptr;
    WardrobeComponent* mNewFaceComponent = nullptr;
    WardrobeComponent* mOldExpressionComponent = nullptr;
    WardrobeComponent* mNewExpressionComponent = nullptr;
    List<WardrobeComponent*> mNewComponents;
    Item& mItem;
    int64_t mId;
    bool mCannotUndo;
    bool mReleased = false;
};

/// A new face with the skin that matches it, keeping the expression and the pose.
class ChangeFaceCommand : public ICommand {
public:
    ChangeFaceCommand(Character& character, Item& item, int64_t id, bool cannotUndo);

    int64_t GetId() const override { return mId; }
    void Execute() override;
    void Undo() override;
    void Redo() override { Execute(); }
    void ClearResources() override;
    const List<WardrobeComponent*>& GetAddComponents() const override { return mNewComponents; }
    void DecrementComponentReference() override;

private:
    Character& mCharacter;
    WardrobeComponent* mOldFaceComponent = nullptr;
    WardrobeComponent* mOldSkinComponent = nullptr;
    WardrobeComponent* mOldPoseComponent = nullptr;
    WardrobeComponent* mNewFaceComponent = nullptr;
    WardrobeComponent* mNewSkinComponent = nullptr;
    WardrobeComponent* mNewPoseComponent = nullptr;
    List<WardrobeComponent*> mNewComponents;
    Item& mItem;
    int64_t mId;
    bool mCannotUndo;
    bool mReleased = false;
};

/// The other sex, in its saved outfit (or its defaults).
class ChangeGenderCommand : public ICommand {
public:
    ChangeGenderCommand(Character& character, Item& item, int64_t id, bool cannotUndo);

    int64_t GetId() const override { return mId; }
    void Execute() override;
    void Undo() override;
    void Redo() override { Execute(); }
    void ClearResources() override;
    const List<WardrobeComponent*>& GetAddComponents() const override { return mNewComponents; }
    void DecrementComponentReference() override;

private:
    Character& mCharacter;
    Item& mItem;
    List<WardrobeComponent*> mOldComponents;
    List<WardrobeComponent*> mNewComponents;
    ESexType mOldSexType;
    ESexType mNewSexType;
    int64_t mId;
    bool mCannotUndo;
    bool mReleased = false;
};

} // namespace Zandrel
