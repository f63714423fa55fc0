/*
 * Holds the steps the outfit commands share for putting components on, taking them off and
 * counting references to them. PutOn and TakeOff keep the item's selected mark in step with the
 * character. Refer and Release accept null, so commands can pass components that were never found
 * or made.
 */
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/wardrobe/WardrobeMgr.h"
#include "game/wardrobe/WardrobeUtil.h"
#include "game/wardrobe/commands/FaceCommands.h"
#include "game/wardrobe/commands/ICommand.h"

namespace Zandrel::CommandSteps {

bool IsHeldOnly(const WardrobeComponent& component) {
    return Character::IsDefaultPiece(component) || component.GetMenuName() == WardrobeUtil::mSkinMenuName;
}

void PutOn(Character& character, WardrobeComponent* component) {
    if (IsHeldOnly(*component))
        character.AddRealComponent(component->GetMenuName(), component);
    else
        character.AddComponent(component->GetMenuName(), component);
    component->GetItem()->SetSelected(true);
}

void TakeOff(Character& character, WardrobeComponent* component, bool cannotUndo) {
    component->GetItem()->SetSelected(false);
    // Only this very component is removed. If another one holds the menu by now it stays on, while
    // this one still loses its mark and its sprites.
    if (character.GetComponent(component->GetMenuName()) == component)
        character.RemoveComponent(component->GetMenuName(), cannotUndo);
    component->DestroyChild();
}

bool Fill(WardrobeComponent* component, Item& item) {
    const std::shared_ptr<const WardrobeItemImageData> images = WardrobeMgr::LoadImageData(item);
    // Runs without images too, so the component knows its item either way and callers can still
    // read it.
    component->SetData(images, &item);
    return images != nullptr;
}

void LogMissingImages(const Item& item) {
    Log::Error("#ERR# item.id={} iconName={} ,编辑器还未配置", item.GetId(), item.GetResName());
}

void ShowExpressionOnFace(const List<WardrobeComponent*>& outfit) {
    WardrobeComponent* face = nullptr;
    for (WardrobeComponent* component : outfit)
        if (component->GetMenuName() == WardrobeUtil::mFaceMenuName) face = component;
    if (!face) return;
    // Each expression found overwrites the number set before it, so the last one counts. Without
    // an expression the face keeps the number it has.
    for (const WardrobeComponent* component : outfit)
        if (component->GetMenuName() == WardrobeUtil::mExpressionMenuName)
            face->SetExtraInfo(ChangeExpressionCommand::ExpressionNumberOf(*component->GetItem()));
}

void Refer(WardrobeComponent* component, const std::string& referrer) {
    if (component) component->IncrementReference(referrer);
}

void Release(WardrobeComponent* component, const std::string& referrer) {
    if (component) component->DecrementReference(referrer);
}

void FireConflict(Object* sender) {
    EventComponent::Get()->Fire(sender, WardrobeChangeConflictEventArgs::Create());
}

} // namespace Zandrel::CommandSteps
