/*
 * Shows one sprite of a layered character, places it, and blends between expressions. Init does
 * the work both for clothing and, by way of Change, for faces. A second renderer on a child node
 * fades the new expression in over the old one, then hands its sprite to the main renderer.
 * OnRemove empties the unit but keeps its node for a later Init.
 */
#include "game/reader/roles/layered/StaticUnitItem.h"

#include "engine/gfx/SpriteRenderer.h"
#include "engine/motion/Tweens.h"
#include "game/kernel/LogicMgr.h"
#include "game/reader/StaticActorDownloadLogic.h"
#include "game/reader/roles/Actor.h"
#include "game/resources/RoleAtlasMgr.h"

namespace Zandrel {
namespace {

constexpr float FadeSeconds = 0.32f;

} // namespace

Ref<SpriteRenderer> StaticUnitItem::spRender() const {
    return OwnNode().GetOrAdd<SpriteRenderer>();
}

bool StaticUnitItem::Init(StaticImageData image, Shared<RoleDataBase> role, const std::string& spriteName, bool isFace,
                          bool fade) {
    bool hasAtlas = false;
    const auto sprite = RoleAtlasMgr::Get()->LoadSprite(image.atlasName, spriteName, hasAtlas);
    loadSuccess = bool(sprite);
    if (!sprite && !isFace) {
        if (hasAtlas) Log::Info("{0} 图集中缺少 {1}", image.atlasName, spriteName);
        LogicMgr::Get()->m_SActorDownloadLogic->AddToWaitingList(GetRoleName(), image.atlasName);
    }
    // Without role data the unit keeps its former image and place, though a missing atlas has
    // already been asked for above.
    if (!role) {
        Log::Info("角色数据未找到");
        return false;
    }

    // Has to be set before FadeTo, which reads the layer from it.
    imageData = image;
    baseData = role;
    spRender()->SetSortingOrder(image.layer);
    // A fade still under way is finished first, so that it cannot put its older sprite over the
    // new one later.
    if (faceFadeSpRender) Tweens::Complete(faceFadeSpRender);
    if (isFace && fade)
        FadeTo(sprite, spriteName);
    else
        spRender()->SetSprite(sprite);

    // A role at (10, 20) and an image at (1, 2) give (11, 22), or just (1, 2) for a universal
    // body.
    const Vec2 origin = role->IsUniversalBody() ? Vec2() : Vec2{role->mPosX, role->mPosY};
    OwnNode().SetName(spriteName);
    OwnNode().SetLocalPosition(origin + Vec2{image.offX, image.offY});
    // Comes after FadeTo, so that a fade node created there gets the parent's layer too.
    OwnNode().SetLayerRecursively(OwnNode().Parent()->Layer());
    SetActive(true);
    return loadSuccess;
}

void StaticUnitItem::FadeTo(const Shared<Sprite>& sprite, const std::string& spriteName) {
    if (!faceFadeSpRender) faceFadeSpRender = Node::Create(spriteName, GetNode())->Add<SpriteRenderer>();
    faceFadeSpRender->OwnNode().SetName(spriteName);
    faceFadeSpRender->SetSprite(sprite);
    // One layer higher, so the new face covers the old. Adding in 64 bits keeps the largest int
    // from overflowing before it is narrowed.
    faceFadeSpRender->SetSortingOrder(Numbers::Narrow(int64_t(imageData->layer) + 1));
    faceFadeSpRender->SetAlpha(0);
    faceFadeSpRender->SetActive(true);
    const auto takeOver = [this] {
        spRender()->SetSprite(faceFadeSpRender->GetSprite());
        faceFadeSpRender->SetActive(false);
    };
    Tweens::Fade(faceFadeSpRender, 1, FadeSeconds).Ease(EEase::InCirc).OnComplete({this, takeOver});
}

void StaticUnitItem::Change(const List<std::string>& spriteNames, bool fade) {
    if (!imageData || spriteNames.empty()) return;
    const int found = spriteNames.FindIndex([this](const std::string& name) {
        bool hasAtlas = false;
        // Without the atlas there is no use in trying further names.
        return RoleAtlasMgr::Get()->LoadSprite(imageData->atlasName, name, hasAtlas) || !hasAtlas;
    });
    // imageData keeps the resName of the original face and only the shown name differs, so later
    // expressions are still derived from that face. If no name was found, the last one is used.
    Init(*imageData, baseData, found >= 0 ? spriteNames[found] : spriteNames.back(), true, fade);
}

void StaticUnitItem::OnRemove() {
    SetActive(false);
    // Without an image, Is() is false for every type, so searches for units pass this one over.
    imageData.reset();
    spRender()->SetSprite({});
}

std::string StaticUnitItem::GetRoleName() const {
    const auto actor = OwnNode().GetInParents<Actor>();
    return actor ? actor->roleName : std::string();
}

} // namespace Zandrel
