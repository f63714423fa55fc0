#pragma once

#include "game/reader/roles/layered/StaticRoleData.h"

namespace Engine {
struct Sprite;
class SpriteRenderer;
} // namespace Engine

namespace Zandrel {

/// One sprite of a layered character.
class StaticUnitItem : public Component {
public:
    /// Shows and places the sprite, and tells whether it was found. For one that was not, the role waits for the atlas,
    /// unless it is only an expression (`isFace`). With `fade` an expression blends in.
    bool Init(StaticImageData image, Shared<RoleDataBase> role, const std::string& spriteName, bool isFace = false,
              bool fade = false);
    /// Shows the first of these expressions that its atlas has.
    void Change(const List<std::string>& spriteNames, bool fade);
    /// Hides it until it is used again.
    void OnRemove();
    bool Is(EUnitType type) const { return imageData && imageData->unitType == type; }
    std::string GetRoleName() const;

    /// Nothing once it has been removed.
    std::optional<StaticImageData> imageData;
    bool loadSuccess = true;

private:
    Ref<SpriteRenderer> spRender() const;
    void FadeTo(const Shared<Sprite>& sprite, const std::string& spriteName);

    Shared<RoleDataBase> baseData;
    Ref<SpriteRenderer> faceFadeSpRender;
};

} // namespace Zandrel
