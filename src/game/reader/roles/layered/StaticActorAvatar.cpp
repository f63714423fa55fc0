/*
 * Maps each requested kind of clothing to the role's image lists and to a row of reusable sprite
 * units. ChangeAvatar looks up the images by number, and ChangeUnitSprite hands them to the units
 * in dicStaticItem, creating units that are lacking and hiding spare ones. Init must have found
 * the role first, or changes are ignored.
 */
#include "game/reader/roles/layered/StaticActorAvatar.h"

#include "game/reader/BookReaderMgr.h"
#include "game/reader/roles/layered/StaticUnitItem.h"

namespace Zandrel {
namespace {

// Joins three enums: `avatar` is what callers ask for, `part` is the key of the units in
// dicStaticItem, and `listed` selects the list in the role's data.
struct PartKind {
    ActorAvatar::EAvatar avatar;
    EPartType part;
    EAvatar listed;
};

// ChangeAvatar and CloseAvatar ignore a kind that has no row here.
constexpr PartKind PartKinds[] = {
    {ActorAvatar::EAvatar::body, EPartType::Body, EAvatar::face},
    {ActorAvatar::EAvatar::cloth, EPartType::Cloth, EAvatar::outfit},
    {ActorAvatar::EAvatar::hair, EPartType::Hair, EAvatar::hair},
    {ActorAvatar::EAvatar::acc_hat, EPartType::Acc_Hat, EAvatar::hat},
    {ActorAvatar::EAvatar::acc_necklace, EPartType::Acc_Necklace, EAvatar::necklace},
    {ActorAvatar::EAvatar::acc_earring, EPartType::Acc_Earring, EAvatar::earings},
    {ActorAvatar::EAvatar::acc_braceletL, EPartType::Acc_BraceletL, EAvatar::braceletl},
    {ActorAvatar::EAvatar::acc_braceletR, EPartType::Acc_BraceletR, EAvatar::braceletr},
    {ActorAvatar::EAvatar::acc_glasses, EPartType::Acc_Glasses, EAvatar::glasses},
    {ActorAvatar::EAvatar::acc_specloth, EPartType::Acc_Specloth, EAvatar::specloth},
    {ActorAvatar::EAvatar::acc_mask, EPartType::Acc_Mask, EAvatar::mask},
    {ActorAvatar::EAvatar::acc_tattoo, EPartType::Acc_Tattoo, EAvatar::tattoo},
};

/// Null for a kind that layered characters do not have.
const PartKind* KindOf(ActorAvatar::EAvatar avatar) {
    const auto found = std::ranges::find(PartKinds, avatar, &PartKind::avatar);
    return found != std::end(PartKinds) ? found : nullptr;
}

List<StaticImageData> GetImageList(const RoleDataBase::Parts& parts, int index) {
    // A part without units is passed over, even if its number fits. An empty result makes
    // ChangeUnitSprite leave what is worn.
    return parts.Find([&](const StaticPartData& part) { return part.partId == index && !part.units.empty(); }).Images();
}

/// Orders a body's images so that each unit stays what it was, the face a face. The other units share what is left.
List<StaticImageData> MatchToUnits(List<StaticImageData> images, const List<Ref<StaticUnitItem>>& units) {
    // With units face, body and images body, ear, face, the first two places take face and body.
    // The third stays open and gets the ear, so the order is face, body, ear.
    List<std::optional<StaticImageData>> places(images.size());
    for (int i = 0; i < places.Count() && i < units.Count(); ++i) {
        const int match = images.FindIndex([&](const StaticImageData& image) { return units[i]->Is(image.unitType); });
        if (match < 0) continue;
        places[i] = images[match];
        // Taking the image out keeps it from being used twice, and leaves exactly as many images
        // as there are open places.
        images.RemoveAt(match);
    }
    List<StaticImageData> ordered;
    int next = 0;
    for (const auto& place : places) ordered.push_back(place ? *place : images[next++]);
    return ordered;
}

} // namespace

void StaticActorAvatar::Init(std::string_view roleName) {
    roleData = BookReaderMgr::Get()->staticRoleData->GetRoleData(roleName);
    if (!roleData) Log::Error("staticRole中， {0}角色不存在", roleName);
}

void StaticActorAvatar::ChangeAvatar(ActorAvatar::EAvatar avatar, int index) {
    const PartKind* kind = KindOf(avatar);
    if (!roleData || !kind) return;
    if (kind->part == EPartType::Body) bodyIndex = index;
    // For acc_hat and 3 this takes the part with partId 3 from the role's `hat` list and shows it
    // on the Acc_Hat units.
    ChangeUnitSprite(kind->part, GetImageList(roleData->PartsOf(kind->listed), index));
}

void StaticActorAvatar::CloseAvatar(ActorAvatar::EAvatar avatar) {
    if (const PartKind* kind = KindOf(avatar)) RemoveUnitSprite(kind->part);
}

void StaticActorAvatar::ChangeUnitSprite(EPartType part, const List<StaticImageData>& images) {
    if (images.empty()) return;
    List<Ref<StaticUnitItem>>& units = dicStaticItem.GetOrAdd(part);
    // Only the body is reordered, since the animation manager holds on to its face unit. Elsewhere
    // image i simply goes to unit i.
    const List<StaticImageData> ordered = part == EPartType::Body ? MatchToUnits(images, units) : images;
    const Ref<Node> normal = OwnNode().Find("Normal");
    for (int i = 0; i < ordered.Count(); ++i) {
        // `units` refers to the stored list and `i` rises by one, so adding one unit here is
        // enough to make units[i] exist.
        if (i == units.Count()) units.push_back(Node::Create({}, normal ? normal : GetNode())->Add<StaticUnitItem>());
        units[i]->Init(ordered[i], roleData, ordered[i].resName);
    }
    // Going from three images to two hides the third unit, whose node waits for the next change.
    RemoveUnitSprite(part, ordered.Count());
}

void StaticActorAvatar::RemoveUnitSprite(EPartType part, int from) {
    const auto units = dicStaticItem.Get(part);
    for (int i = from; i < units.Count(); ++i) units[i]->OnRemove();
}

void StaticActorAvatar::PutOnAgain() {
    // Removed units hold no image and stay hidden. The others go through Init again, which asks
    // once more for an atlas whose sprite is still not found.
    for (const auto& [part, units] : dicStaticItem)
        for (const auto& unit : units)
            if (const auto image = unit->imageData) unit->Init(*image, roleData, image->resName);
}

List<Ref<StaticUnitItem>> StaticActorAvatar::GetUnitItemList(EPartType part, EUnitType unitType) const {
    // A removed unit has no type, so only units in use are returned.
    return dicStaticItem.Get(part).Filter([&](const Ref<StaticUnitItem>& unit) { return unit && unit->Is(unitType); });
}

} // namespace Zandrel
