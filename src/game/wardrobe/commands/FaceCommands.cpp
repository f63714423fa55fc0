/*
 * Swaps the expression, the face or the sex of a character. Each constructor looks up the old
 * components and makes the new ones; Execute and Undo then only exchange the two sets, which is
 * why the same command can be redone. With cannotUndo the constructor itself discards what is
 * replaced, and later steps must not touch it. References are given back once per command, whether
 * the release comes from the history or from ClearResources.
 */
#include "game/wardrobe/commands/FaceCommands.h"

#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/wardrobe/WardrobeMgr.h"
#include "game/wardrobe/WardrobeUtil.h"

namespace Zandrel {
using namespace CommandSteps;
namespace {

// Uses the held-only path whatever the menu is, where PutOn would choose the path by the
// component.
void PutBackHeldOnly(Character& character, WardrobeComponent* component) {
    character.AddRealComponent(component->GetMenuName(), component);
}

/// Takes it off silently and gives it back to the pool. A pooled component forgets its item, so the item loses its
/// selected mark first.
void Discard(Character& character, WardrobeComponent* component) {
    // Callers pass what they looked up without checking it, so an empty menu arrives here as null.
    if (!component) return;
    component->GetItem()->SetSelected(false);
    character.RemoveComponent(component->GetMenuName(), true);
    component->DestroyObj();
}

} // namespace

int ChangeExpressionCommand::ExpressionNumberOf(const Item& item) {
    const List<std::string_view> parts = Strings::SplitViews(item.GetResName(), '_');
    // For "face_12_a" the second part gives 12. "face" has one part and "face_x" has no number
    // there, so both give 0.
    return parts.Count() >= 2 ? Numbers::ParseInt(parts[1]).value_or(0) : 0;
}

ChangeExpressionCommand::ChangeExpressionCommand(Character& character, Item& item, int64_t id, bool cannotUndo)
    : OutfitCommand(character, id), mItem(item), mCannotUndo(cannotUndo) {
    WardrobeMgr* manager = WardrobeMgr::Get().Get();
    const std::string& referrer = item.GetResName();
    mOldExpressionComponent = character.GetComponent(item.GetMenuName());
    mOldFaceComponent = character.GetComponent(WardrobeUtil::mFaceMenuName);
    mNewExpressionComponent = manager->CreateComponent(item, id);
    // The expression gets its item but no images, since the face is what draws it.
    mNewExpressionComponent->SetData(&item);
    Refer(mNewExpressionComponent, referrer);
    mNewComponents.push_back(mNewExpressionComponent);
    if (mOldFaceComponent) {
        Item& face = *mOldFaceComponent->GetItem();
        mNewFaceComponent = manager->CreateComponent(face, id);
        // Set before Fill, so the number is already there when the images are handed over.
        mNewFaceComponent->SetExtraInfo(ExpressionNumberOf(item));
        mNewComponents.push_back(mNewFaceComponent);
        if (!Fill(mNewFaceComponent, face)) LogMissingImages(item);
        Refer(mNewFaceComponent, referrer);
    }
    // Comes after the copy of the face was made, because that needed the old face's item. The
    // exchange leaves null in the fields, so Execute finds nothing old to remove.
    if (cannotUndo) {
        Discard(character, std::exchange(mOldExpressionComponent, nullptr));
        Discard(character, std::exchange(mOldFaceComponent, nullptr));
        return;
    }
    // Undo puts these same objects back, so they are referred to for as long as the command may
    // need them.
    Refer(mOldExpressionComponent, referrer);
    Refer(mOldFaceComponent, referrer);
}

void ChangeExpressionCommand::Execute() {
    if (mOldFaceComponent) {
        // The item keeps its selected mark here, unlike the expression's below, because the new
        // face is made from the same item.
        mCharacter.RemoveComponent(mOldFaceComponent->GetMenuName(), mCannotUndo);
        mOldFaceComponent->DestroyChild();
    }
    if (mOldExpressionComponent) {
        mCharacter.RemoveComponent(mOldExpressionComponent->GetMenuName(), mCannotUndo);
        mOldExpressionComponent->GetItem()->SetSelected(false);
    }
    if (mNewFaceComponent) {
        // The same face in a fresh copy: its item stays chosen, also when the start outfit discarded the old one.
        mCharacter.AddComponent(WardrobeUtil::mFaceMenuName, mNewFaceComponent);
        mNewFaceComponent->GetItem()->SetSelected(true);
    }
    mCharacter.AddComponent(mNewExpressionComponent->GetMenuName(), mNewExpressionComponent);
    // Must follow the deselecting above. If the same expression is chosen again, both components
    // share one item, and the other order would leave it unmarked.
    mItem.SetSelected(true);
    mCharacter.Display();
}

void ChangeExpressionCommand::Undo() {
    if (mNewFaceComponent) {
        mCharacter.RemoveComponent(mNewFaceComponent->GetMenuName());
        mNewFaceComponent->DestroyChild();
    }
    mCharacter.RemoveComponent(mNewExpressionComponent->GetMenuName());
    mItem.SetSelected(false);
    // No mark is set: old and new face share one item, and Undo did not deselect it.
    if (mOldFaceComponent) mCharacter.AddComponent(mOldFaceComponent->GetMenuName(), mOldFaceComponent);
    if (mOldExpressionComponent) {
        PutBackHeldOnly(mCharacter, mOldExpressionComponent);
        mOldExpressionComponent->GetItem()->SetSelected(true);
    }
    mCharacter.Display();
}

void ChangeExpressionCommand::ClearResources() {
    if (mNewFaceComponent) {
        // The number is cleared first, so that the component does not go back still carrying this
        // expression.
        mNewFaceComponent->SetExtraInfo(0);
        mNewFaceComponent->DestroyObj();
    }
    mNewExpressionComponent->DestroyObj();
    DecrementComponentReference();
}

void ChangeExpressionCommand::DecrementComponentReference() {
    // Clearing releases too, after the history released: the references go back once.
    if (std::exchange(mReleased, true)) return;
    const std::string& referrer = mItem.GetResName();
    Release(mNewFaceComponent, referrer);
    Release(mNewExpressionComponent, referrer);
    // The old components were discarded in the constructor and never referred to, so there is
    // nothing more to release.
    if (mCannotUndo) return;
    Release(mOldFaceComponent, referrer);
    Release(mOldExpressionComponent, referrer);
}

ChangeFaceCommand::ChangeFaceCommand(Character& character, Item& item, int64_t id, bool cannotUndo)
    : OutfitCommand(character, id), mItem(item), mCannotUndo(cannotUndo) {
    WardrobeMgr* manager = WardrobeMgr::Get().Get();
    const std::string& referrer = item.GetResName();
    mOldFaceComponent = character.GetComponent(item.GetMenuName());
    mOldSkinComponent = character.GetComponent(WardrobeUtil::mSkinMenuName);
    mOldPoseComponent = character.GetComponent(WardrobeUtil::mPoseMenuName);
    // Read before the old face may be discarded below. If the old face shows expression 3, the new
    // one starts with 3; without an old face it starts with 0.
    const int expression = mOldFaceComponent ? mOldFaceComponent->GetExtraInfo() : 0;
    if (cannotUndo) {
        Discard(character, std::exchange(mOldFaceComponent, nullptr));
        Discard(character, std::exchange(mOldSkinComponent, nullptr));
        Discard(character, std::exchange(mOldPoseComponent, nullptr));
    } else {
        Refer(mOldFaceComponent, referrer);
        Refer(mOldSkinComponent, referrer);
        Refer(mOldPoseComponent, referrer);
    }
    mNewFaceComponent = manager->CreateComponent(item, id);
    mNewComponents.push_back(mNewFaceComponent);
    mNewFaceComponent->SetExtraInfo(expression);
    if (!Fill(mNewFaceComponent, item)) {
        LogMissingImages(item);
    } else {
        // The skin is derived from the face's image data, so it can only be looked up once Fill
        // succeeded. It may still be null, and then no new skin is put on.
        mNewSkinComponent = WardrobeUtil::GetSkinComponent(*mNewFaceComponent->GetData(), id);
        if (mNewSkinComponent) mNewComponents.push_back(mNewSkinComponent);
    }
    if (cannotUndo) return;
    // The pose is made anew from the item of the worn one. A change that cannot be undone never
    // gets here, as its old pose is already discarded.
    if (mOldPoseComponent) {
        Item& pose = *mOldPoseComponent->GetItem();
        mNewPoseComponent = manager->CreateComponent(pose, id);
        if (Fill(mNewPoseComponent, pose)) {
            // Listed only once it has images, so the list never holds the copy that is given back
            // below. In that case the old pose still comes off in Execute and no pose replaces it,
            // until Undo brings the old one back.
            mNewComponents.push_back(mNewPoseComponent);
        } else {
            mNewPoseComponent->DestroyObj();
            mNewPoseComponent = nullptr;
        }
    }
    Refer(mNewFaceComponent, referrer);
    Refer(mNewSkinComponent, referrer);
    Refer(mNewPoseComponent, referrer);
}

void ChangeFaceCommand::Execute() {
    if (mOldFaceComponent) {
        mCharacter.RemoveComponent(mOldFaceComponent->GetMenuName(), mCannotUndo);
        mOldFaceComponent->GetItem()->SetSelected(false);
        mOldFaceComponent->DestroyChild();
    }
    // The skin and the pose come off with their marks, and what replaces them is marked, so that their lists tick
    // one skin and one pose.
    for (WardrobeComponent* old : {mOldSkinComponent, mOldPoseComponent})
        if (old) {
            mCharacter.RemoveComponent(old->GetMenuName(), mCannotUndo);
            old->GetItem()->SetSelected(false);
            old->DestroyChild();
        }
    mCharacter.AddComponent(mItem.GetMenuName(), mNewFaceComponent);
    // The skin is held, not worn by choice, so it takes the same path that PutOn would pick for
    // it.
    if (mNewSkinComponent) mCharacter.AddRealComponent(WardrobeUtil::mSkinMenuName, mNewSkinComponent);
    if (mNewPoseComponent) mCharacter.AddComponent(mNewPoseComponent->GetMenuName(), mNewPoseComponent);
    // The new pose shares its item with the old one, which was deselected above; marking it
    // earlier would lose the mark.
    for (WardrobeComponent* added : {mNewSkinComponent, mNewPoseComponent})
        if (added) added->GetItem()->SetSelected(true);
    mItem.SetSelected(true);
    mCharacter.Display();
}

void ChangeFaceCommand::Undo() {
    // The new components come off and lose their marks before the old ones are marked, because the
    // two poses share one item.
    for (WardrobeComponent* added : {mNewFaceComponent, mNewSkinComponent, mNewPoseComponent})
        if (added) {
            mCharacter.RemoveComponent(added->GetMenuName());
            added->GetItem()->SetSelected(false);
            added->DestroyChild();
        }
    if (mOldFaceComponent) {
        mOldFaceComponent->GetItem()->SetSelected(true);
        mCharacter.AddComponent(mOldFaceComponent->GetMenuName(), mOldFaceComponent);
    }
    if (mOldSkinComponent) mCharacter.AddRealComponent(WardrobeUtil::mSkinMenuName, mOldSkinComponent);
    if (mOldPoseComponent) mCharacter.AddRealComponent(WardrobeUtil::mPoseMenuName, mOldPoseComponent);
    for (WardrobeComponent* old : {mOldSkinComponent, mOldPoseComponent})
        if (old) old->GetItem()->SetSelected(true);
    mCharacter.Display();
}

void ChangeFaceCommand::ClearResources() {
    // The skin and the pose may be null here: a face without images has no skin, and a pose is
    // only made when one was worn.
    for (WardrobeComponent* added : {mNewFaceComponent, mNewSkinComponent, mNewPoseComponent})
        if (added) added->DestroyObj();
    DecrementComponentReference();
}

void ChangeFaceCommand::DecrementComponentReference() {
    // Clearing releases too, after the history released: the references go back once.
    if (std::exchange(mReleased, true)) return;
    const std::string& referrer = mItem.GetResName();
    Release(mNewFaceComponent, referrer);
    Release(mNewSkinComponent, referrer);
    Release(mNewPoseComponent, referrer);
    if (mCannotUndo) return;
    Release(mOldFaceComponent, referrer);
    Release(mOldSkinComponent, referrer);
    Release(mOldPoseComponent, referrer);
}

ChangeGenderCommand::ChangeGenderCommand(Character& character, Item& item, int64_t id, bool cannotUndo)
    : OutfitCommand(character, id), mItem(item), mCannotUndo(cannotUndo) {
    WardrobeMgr* manager = WardrobeMgr::Get().Get();
    const std::string& referrer = item.GetResName();
    // The sex and the outfit are recorded before the manager is switched below, because Undo needs
    // both as they were.
    mOldSexType = manager->GetCharacterSexType();
    mOldComponents = character.GetAllComponents();
    mNewSexType = WardrobeUtil::IsMale(item.GetId()) ? ESexType::male : ESexType::female;
    // Switched already here, so that GetCurComponents below returns the outfit of the new sex.
    // Execute switches once more, because a redo follows an Undo that set the old sex back.
    manager->ChangeGender(mNewSexType);
    if (cannotUndo) {
        // Only the component of the gender menu is replaced in this case; the rest of the outfit
        // is left as it is.
        Discard(character, character.GetComponent(WardrobeUtil::mGenderMenuName));
        WardrobeComponent* added = manager->CreateComponent(item, id);
        Refer(added, referrer);
        added->SetData(&item);
        mNewComponents = {added};
        return;
    }
    for (WardrobeComponent* old : mOldComponents) Refer(old, referrer);
    mNewComponents = manager->GetCurComponents(id);
    ShowExpressionOnFace(mNewComponents);
    for (WardrobeComponent* added : mNewComponents) Refer(added, referrer);
}

void ChangeGenderCommand::Execute() {
    // With mCannotUndo the old list may still hold the component that the constructor discarded,
    // so it must not be walked.
    if (!mCannotUndo)
        for (WardrobeComponent* old : mOldComponents) TakeOff(mCharacter, old);
    WardrobeMgr::Get()->ChangeGender(mNewSexType);
    for (WardrobeComponent* added : mNewComponents) PutOn(mCharacter, added);
    // A change that cannot be undone neither redraws the character nor announces the new sex.
    if (mCannotUndo) return;
    mCharacter.Display();
    EventComponent::Get()->Fire(this, WardrobeChangeGenderEventArgs::Create());
}

void ChangeGenderCommand::Undo() {
    for (WardrobeComponent* added : mNewComponents) TakeOff(mCharacter, added);
    // Switched between the two loops: the new outfit comes off under the new sex, and the old one
    // goes on under its own.
    WardrobeMgr::Get()->ChangeGender(mOldSexType);
    bool conflicts = false;
    for (WardrobeComponent* old : mOldComponents) {
        PutOn(mCharacter, old);
        // One old component that names conflicting menus is enough to announce a conflict, since
        // it is being worn again.
        conflicts = conflicts || !old->GetConflictMenuNames().empty();
    }
    if (conflicts) FireConflict(this);
    mCharacter.Display();
    EventComponent::Get()->Fire(this, WardrobeChangeGenderEventArgs::Create());
}

void ChangeGenderCommand::ClearResources() {
    for (WardrobeComponent* added : mNewComponents) added->DestroyObj();
    DecrementComponentReference();
}

void ChangeGenderCommand::DecrementComponentReference() {
    // Clearing releases too, after the history released: the references go back once.
    if (std::exchange(mReleased, true)) return;
    const std::string& referrer = mItem.GetResName();
    for (WardrobeComponent* added : mNewComponents) Release(added, referrer);
    // The old list is still filled in this case, but no references were taken on it; releasing
    // them would take away references that others hold.
    if (mCannotUndo) return;
    for (WardrobeComponent* old : mOldComponents) Release(old, referrer);
}

} // namespace Zandrel
