/*
 * Switches between a title's icon and the button to choose one. Both are hidden first, so at most
 * one is on after RefreshShow; id 0 stands for no title.
 */
#include "game/profile/badges/UIPlayerTitle.h"

#include "engine/canvas/images/Image.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {

REGISTER_COMPONENT(UIPlayerTitle)

void UIPlayerTitle::RefreshShow(int titleId, ShowType showType) {
    objTitle->SetActive(false);
    objNoTitle->SetActive(false);
    if (titleId != 0) {
        objTitle->SetActive(true);
        // The empty callback means the title's node does not wait for its picture.
        titleIcon->RefreshShow(titleId, {}, IconSize);
        return;
    }
    if (showType == ShowType::List) return;
    objNoTitle->SetActive(true);
    const char* sprite = showType == ShowType::Preview ? PreviewNoneSprite : OperateNoneSprite;
    // The button keeps its present image when the atlas lacks this sprite.
    if (const auto found = UIAtlasMgr::Get()->GetSpriteByName(sprite, EAtlasType::Lobby)) imgNoTitle->SetSprite(found);
}

bool UIPlayerTitle::IsTitleShown() const {
    return objTitle->IsActiveSelf();
}

bool UIPlayerTitle::IsNoTitleShown() const {
    return objNoTitle->IsActiveSelf();
}

} // namespace Zandrel
