/*
 * Switches a page dot between two sprites. Init must come first, as SetChoose uses the image it
 * stores.
 */
#include "game/widgets/items/FRNodeItem.h"

#include "engine/canvas/images/Image.h"
#include "game/resources/ResLoader.h"

namespace Zandrel {

void FRNodeItem::Init(const Ref<Node>& dot) {
    content = dot;
    // Stored before SetChoose, which draws on it.
    imgPoint = dot->Get<Image>();
    SetChoose(false);
}

void FRNodeItem::SetChoose(bool selected) {
    imgPoint->SetSprite(ResLoader::LoadSprite(selected ? "System/Texture/Picture/lobby_img_yuandian1"
                                                       : "System/Texture/Picture/lobby_img_yuandian2"));
}

} // namespace Zandrel
