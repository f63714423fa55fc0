/*
 * Fills a fixed row of medal slots from a list of ids, then picks what ends the strip. RefreshShow
 * hides everything first and leaves each slot to its icon's callback, so IsSlotShown answers false
 * until that callback has reported 1.
 */
#include "game/profile/badges/UIPlayerMedal.h"

#include "engine/canvas/images/Image.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {

REGISTER_COMPONENT(UIPlayerMedal)

void UIPlayerMedal::RefreshShow(const List<int>& medals, ShowType showType) {
    for (size_t i = 0; i < medalIcon.size(); ++i) {
        const Ref<Node> slot = medalIcon[i]->OwnNode().Parent();
        slot->SetActive(false);
        // Slots beyond the list stay hidden, and ids beyond the last slot are not drawn.
        if (i >= medals.size()) continue;
        // The slot waits for its picture, so a medal the tables lack leaves no empty box behind.
        medalIcon[i]->RefreshShow(medals[i],
                                  {this,
                                   [slot](int placed) {
                                       if (slot) slot->SetActive(placed == 1);
                                   }},
                                  IconSize);
    }
    objMedalAdd->SetActive(false);
    objArrow->SetActive(false);
    if (showType == ShowType::List) return;
    // With 4 medals the test 4 > 4 fails and the add button shows; with 5 the arrow takes its
    // place.
    if (static_cast<int>(medals.size()) > FoldAfter) return objArrow->SetActive(true);
    objMedalAdd->SetActive(true);
    const char* sprite = showType == ShowType::Preview ? PreviewAddSprite : OperateAddSprite;
    // A sprite missing from the atlas leaves the button's present image.
    if (const auto found = UIAtlasMgr::Get()->GetSpriteByName(sprite, EAtlasType::Lobby)) imgMedalAdd->SetSprite(found);
}

bool UIPlayerMedal::IsSlotShown(int index) const {
    return index < static_cast<int>(medalIcon.size()) && medalIcon[index]->OwnNode().Parent()->IsActiveSelf();
}

bool UIPlayerMedal::IsAddShown() const {
    return objMedalAdd->IsActiveSelf();
}

bool UIPlayerMedal::IsArrowShown() const {
    return objArrow->IsActiveSelf();
}

} // namespace Zandrel
