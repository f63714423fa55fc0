/*
 * Puts on an ordinary item, takes one off, or brings the character back to the default outfit. The
 * constructors work out from the present outfit what comes off and what goes on, and the later
 * steps only apply those lists in one direction or the other. A change sorts what leaves by
 * reason: replaced in its own menu, conflicting by menu, conflicting by item, or to be removed
 * with it. Default bra and pants are settled last, since they depend on everything else that
 * leaves.
 */
#include "game/wardrobe/commands/NormalCommands.h"

#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/wardrobe/WardrobeMgr.h"
#include "game/wardrobe/WardrobeUtil.h"

namespace Zandrel {
using namespace CommandSteps;
namespace {

// An emptying has no item, so this name is its referrer where the other commands use the item's
// resource name.
const std::string s_emptying = "EmptyingCommand";

// Several rules can pick the same component; listed twice, it would be taken off and put on twice.
void AddOnce(List<WardrobeComponent*>& list, WardrobeComponent* component) {
    if (!list.Contains(component)) list.push_back(component);
}

const List<WardrobeComponent*>& OrEmpty(const std::optional<List<WardrobeComponent*>>& list) {
    // Static, so that the returned reference stays valid after the call.
    static const List<WardrobeComponent*> none;
    return list ? *list : none;
}

} // namespace

NormalChangeCommand::NormalChangeCommand(Character& character, Item& item, int64_t id, bool cannotUndo)
    : OutfitCommand(character, id), mItem(item), mCannotUndo(cannotUndo) {
    WardrobeMgr* manager = WardrobeMgr::Get().Get();
    WardrobeComponent* held = character.GetComponent(item.GetMenuName());
    WardrobeComponent* added = manager->CreateComponent(item, id);
    const bool images = Fill(added, item);
    // Only a component with images is listed, so one without them is never put on.
    if (images)
        mNewComponents.Insert(0, added);
    else
        LogMissingImages(item);
    if (held) mOldComponents.Insert(0, held);
    if (cannotUndo) {
        // The start outfit cannot be undone, so what it replaces goes back to the pool at once. A pooled component
        // has forgotten its item: it is deselected first, and the change no longer lists it.
        for (WardrobeComponent* old : mOldComponents) {
            TakeOff(character, old, true);
            old->DestroyObj();
        }
        mOldComponents.clear();
        // Without images it is in no list, so it has to be given back here.
        if (!images) added->DestroyObj();
        return;
    }
    // The order matters: CheckDefaultBraPants reads the results of the steps before it and may add
    // to the old and new components, so references are taken only after it.
    mConflictingMenuComponents = character.GetConflictingComponents(*added);
    InitializeConflictItems(*added);
    mRemoveComponents = character.GetRemoveComponents(*added);
    CheckDefaultBraPants(*added);
    const std::string& referrer = item.GetResName();
    // References are counted per list, not per component. One that is both replaced and in
    // conflict by menu gets two, and Referred lists it twice for the release.
    for (WardrobeComponent* component : mOldComponents) Refer(component, referrer);
    for (WardrobeComponent* component : OrEmpty(mConflictingMenuComponents)) Refer(component, referrer);
    for (WardrobeComponent* component : OrEmpty(mRemoveComponents)) Refer(component, referrer);
    for (WardrobeComponent* component : mNewComponents) Refer(component, referrer);
    // Kept until now because the checks above read its item and its menu.
    if (!images) added->DestroyObj();
}

void NormalChangeCommand::InitializeConflictItems(WardrobeComponent& added) {
    const List<WardrobeComponent*> worn = mCharacter.GetWearingComponents();
    // Conflicts may be declared on either side. This pass finds worn components that the new item
    // names, the next one finds those that name the new item.
    for (int conflictId : added.GetItem()->GetConflictItemIds())
        for (WardrobeComponent* component : worn)
            if (component->GetId() == conflictId) CheckAndAddConflictingItemComponents(component);
    for (WardrobeComponent* component : worn)
        if (component->GetItem()->GetConflictItemIds().Contains(added.GetId()))
            CheckAndAddConflictingItemComponents(component);
}

// If both items name each other, the component comes here twice. It is then listed once for taking
// off, but gets two references and two entries in mConflictingItemRefs, so that two are released.
void NormalChangeCommand::CheckAndAddConflictingItemComponents(WardrobeComponent* component) {
    AddOnce(mConflictingItemComponents, component);
    mConflictingItemRefs.push_back(component);
    component->IncrementReference(mItem.GetResName());
}

void NormalChangeCommand::CheckDefaultBraPants(const WardrobeComponent& added) {
    // A copy, because the loop of additions must not change the list that Execute takes off. It
    // gathers what leaves for whatever reason.
    List<WardrobeComponent*> takenOff = mOldComponents;
    takenOff.Append(OrEmpty(mConflictingMenuComponents));
    takenOff.Append(OrEmpty(mRemoveComponents));
    takenOff.Append(mConflictingItemComponents);
    const std::string& menu = added.GetMenuName();
    WardrobeMgr* manager = WardrobeMgr::Get().Get();
    if (mCharacter.GetSexType() == ESexType::female && WardrobeUtil::IsInfluenceDefaultBra(takenOff)) {
        WardrobeComponent* bra = mCharacter.GetComponent(WardrobeUtil::mBraMenuName);
        // A default bra that is on comes off when it is no longer needed and otherwise stays. If
        // none is on, a fresh one is made only when needed. AddOnce covers the case that the
        // default bra is already listed as the piece being replaced.
        const bool needed = mCharacter.GetIsWearDefaultBra(takenOff, menu);
        if (bra && WardrobeUtil::IsDefaultBra(bra->GetId())) {
            if (!needed) AddOnce(mOldComponents, bra);
        } else if (needed) {
            if (WardrobeComponent* fresh = manager->GetDefaultBraComponent(mId)) mNewComponents.push_back(fresh);
        }
    }
    // The same choice for the pants, but without a condition on the sex.
    if (WardrobeUtil::IsInfluenceDefaultPants(takenOff)) {
        WardrobeComponent* pants = mCharacter.GetComponent(WardrobeUtil::mPantsMenuName);
        const bool needed = mCharacter.GetIsWearDefaultPants(takenOff, menu);
        if (pants && WardrobeUtil::IsDefaultPants(pants->GetId())) {
            if (!needed) AddOnce(mOldComponents, pants);
        } else if (needed) {
            if (WardrobeComponent* fresh = manager->GetDefaultPantsComponent(mId)) mNewComponents.push_back(fresh);
        }
    }
}

bool NormalChangeCommand::HasConflicts() const {
    return !OrEmpty(mConflictingMenuComponents).empty() || !mConflictingItemComponents.empty();
}

void NormalChangeCommand::ExecuteAction(bool noticeManualConflict) {
    // Everything old comes off before the new components go on. A component found in two of these
    // lists is removed from the character once, since TakeOff checks that it is still the one
    // held.
    for (WardrobeComponent* component : mOldComponents) TakeOff(mCharacter, component);
    // Default pieces are skipped in this list and the next: whether they leave was settled by
    // CheckDefaultBraPants, which puts them among the old components.
    for (WardrobeComponent* component : OrEmpty(mConflictingMenuComponents))
        if (!Character::IsDefaultPiece(*component)) TakeOff(mCharacter, component);
    for (WardrobeComponent* component : OrEmpty(mRemoveComponents))
        if (!Character::IsDefaultPiece(*component)) TakeOff(mCharacter, component);
    for (WardrobeComponent* component : mConflictingItemComponents) TakeOff(mCharacter, component);
    for (WardrobeComponent* component : mNewComponents) PutOn(mCharacter, component);
    if (HasConflicts()) {
        FireConflict(this);
        // The second event needs both the caller's wish and a conflict with something other than
        // default underwear.
        if (noticeManualConflict && GetIsNoticeManualConflictTips())
            EventComponent::Get()->Fire(this, WardrobeManualChangeConflictEventArgs::Create());
    }
    mCharacter.Display();
}

bool NormalChangeCommand::IsNonDefaultComponent(const WardrobeComponent& component) {
    return !Character::IsDefaultPiece(component);
}

// Narrower than HasConflicts: if only a default bra is in conflict, that one is true and this one
// false.
bool NormalChangeCommand::GetIsNoticeManualConflictTips() const {
    const auto nonDefault = [](const WardrobeComponent* component) { return IsNonDefaultComponent(*component); };
    return OrEmpty(mConflictingMenuComponents).Any(nonDefault) || mConflictingItemComponents.Any(nonDefault);
}

void NormalChangeCommand::Undo() {
    for (WardrobeComponent* component : mNewComponents) TakeOff(mCharacter, component);
    for (WardrobeComponent* component : mOldComponents) PutOn(mCharacter, component);
    // Default pieces were not taken off through this list or the next, so they are not put on
    // through them either.
    for (WardrobeComponent* component : OrEmpty(mConflictingMenuComponents))
        if (!Character::IsDefaultPiece(*component)) PutOn(mCharacter, component);
    for (WardrobeComponent* component : OrEmpty(mRemoveComponents))
        if (!Character::IsDefaultPiece(*component)) PutOn(mCharacter, component);
    // Default underwear that conflicted by item stays off.
    for (WardrobeComponent* component : mConflictingItemComponents)
        if (!Character::IsDefaultPiece(*component)) PutOn(mCharacter, component);
    if (HasConflicts()) FireConflict(this);
    mCharacter.Display();
}

List<WardrobeComponent*> NormalChangeCommand::Referred() const {
    List<WardrobeComponent*> referred = mOldComponents;
    referred.Append(OrEmpty(mConflictingMenuComponents));
    referred.Append(OrEmpty(mRemoveComponents));
    // Uses the reference list and not the list of components, because a mutual conflict took two
    // references on one component.
    referred.Append(mConflictingItemRefs);
    return referred;
}

// Gives back only what this command made. It does not release references, so
// DecrementComponentReference has to come first, as Retire does it.
void NormalChangeCommand::ClearResources() {
    for (WardrobeComponent* component : mNewComponents) component->DestroyObj();
}

// Nothing here stops a second call from releasing again, so it must run once per command.
void NormalChangeCommand::DecrementComponentReference() {
    const std::string& referrer = mItem.GetResName();
    for (WardrobeComponent* component : mNewComponents) Release(component, referrer);
    if (mCannotUndo) return;
    for (WardrobeComponent* component : Referred()) Release(component, referrer);
}

NormalRemoveCommand::NormalRemoveCommand(Character& character, Item& item, int64_t id)
    : OutfitCommand(character, id), mItem(item) {
    WardrobeComponent* held = character.GetComponent(item.GetMenuName());
    // With an empty menu both lists stay empty; the command can still be executed and undone, and
    // only redraws the character.
    if (!held) return;
    mOldComponents = {held};
    WardrobeMgr* manager = WardrobeMgr::Get().Get();
    const WardrobeComponent* bra = character.GetComponent(WardrobeUtil::mBraMenuName);
    // A default bra is made only if the piece matters for it, none is on yet, and one is needed
    // once the piece is gone. The pants follow the same three conditions.
    if (WardrobeUtil::IsInfluenceDefaultBra(*held) && !(bra && WardrobeUtil::IsDefaultBra(bra->GetId())) &&
        character.GetIsWearDefaultBra(*held, ""))
        if (WardrobeComponent* fresh = manager->GetDefaultBraComponent(id)) mNewComponents.push_back(fresh);
    const WardrobeComponent* pants = character.GetComponent(WardrobeUtil::mPantsMenuName);
    if (WardrobeUtil::IsInfluenceDefaultPants(*held) && !(pants && WardrobeUtil::IsDefaultPants(pants->GetId())) &&
        character.GetIsWearDefaultPants(*held, ""))
        if (WardrobeComponent* fresh = manager->GetDefaultPantsComponent(id)) mNewComponents.push_back(fresh);
    for (WardrobeComponent* component : mOldComponents) Refer(component, item.GetResName());
    for (WardrobeComponent* component : mNewComponents) Refer(component, item.GetResName());
}

void NormalRemoveCommand::Execute() {
    for (WardrobeComponent* component : mOldComponents) TakeOff(mCharacter, component);
    for (WardrobeComponent* component : mNewComponents) PutOn(mCharacter, component);
    mCharacter.Display();
}

void NormalRemoveCommand::Undo() {
    for (WardrobeComponent* component : mNewComponents) TakeOff(mCharacter, component);
    bool conflicts = false;
    for (WardrobeComponent* component : mOldComponents) {
        PutOn(mCharacter, component);
        // A conflict is announced only if the piece put back names conflicting menus.
        conflicts = conflicts || !component->GetConflictMenuNames().empty();
    }
    if (conflicts) FireConflict(this);
    mCharacter.Display();
}

void NormalRemoveCommand::ClearResources() {
    for (WardrobeComponent* component : mNewComponents) component->DestroyObj();
}

void NormalRemoveCommand::DecrementComponentReference() {
    for (WardrobeComponent* component : mNewComponents) Release(component, mItem.GetResName());
    for (WardrobeComponent* component : mOldComponents) Release(component, mItem.GetResName());
}

EmptyingCommand::EmptyingCommand(Character& character, int64_t id) : OutfitCommand(character, id) {
    // Looked up and referred to before the defaults are made, so that Undo can put the whole
    // outfit back.
    mOldComponents = character.GetAllComponents();
    for (WardrobeComponent* component : mOldComponents) Refer(component, s_emptying);
    mNewComponents = WardrobeMgr::Get()->GetDefaultComponents(id);
    ShowExpressionOnFace(mNewComponents);
    for (WardrobeComponent* component : mNewComponents) Refer(component, s_emptying);
}

void EmptyingCommand::Execute() {
    for (WardrobeComponent* component : mOldComponents) TakeOff(mCharacter, component);
    for (WardrobeComponent* component : mNewComponents) PutOn(mCharacter, component);
    mCharacter.Display();
}

void EmptyingCommand::Undo() {
    for (WardrobeComponent* component : mNewComponents) TakeOff(mCharacter, component);
    // PutOn chooses the path for each component, so default pieces and the skin return as held and
    // the rest as worn.
    for (WardrobeComponent* component : mOldComponents) PutOn(mCharacter, component);
    // Announced in every case, without looking at the conflicting menus as the undo of a removal
    // does.
    FireConflict(this);
    mCharacter.Display();
}

void EmptyingCommand::ClearResources() {
    for (WardrobeComponent* component : mNewComponents) component->DestroyObj();
}

void EmptyingCommand::DecrementComponentReference() {
    for (WardrobeComponent* component : mNewComponents) Release(component, s_emptying);
    for (WardrobeComponent* component : mOldComponents) Release(component, s_emptying);
}

} // namespace Zandrel
