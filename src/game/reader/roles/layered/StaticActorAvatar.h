#pragma once

#include "game/reader/roles/layered/StaticRoleData.h"
#include "game/reader/roles/skeletal/ActorAvatar.h"

namespace Zandrel {

class StaticUnitItem;

// clang-format off
enum class EPartType {
    Body = 1, Hair, Cloth, Acc_Necklace, Acc_Earring, Acc_BraceletL, Acc_BraceletR, Acc_Mask, Acc_Hat, Acc_Glasses,
    Acc_Specloth, Acc_Tattoo, Count
};
// clang-format on

/// Dresses a layered character. Each part is a few sprites, whose nodes are kept and used again.
class StaticActorAvatar : public Component {
public:
    void Init(std::string_view roleName);
    /// A kind or a number that the role does not have changes nothing.
    void ChangeAvatar(ActorAvatar::EAvatar avatar, int index);
    void CloseAvatar(ActorAvatar::EAvatar avatar);
    /// Looks up the sprites of all that it wears again, after atlases have arrived.
    void PutOnAgain();
    List<Ref<StaticUnitItem>> GetUnitItemList(EPartType part, EUnitType unitType) const;

    /// Empty for a role that the book does not describe.
    Shared<RoleDataBase> roleData;
    int bodyIndex = 0;

private:
    void ChangeUnitSprite(EPartType part, const List<StaticImageData>& images);
    void RemoveUnitSprite(EPartType part, int from = 0);

    Dict<EPartType, List<Ref<StaticUnitItem>>> dicStaticItem;
};

} // namespace Zandrel
