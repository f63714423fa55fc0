/*
 * Marks the chosen face, enlarges it and pushes the others away to both sides. Init must run while
 * the faces stand at rest, because the positions it measures are the base for every later shift.
 */
#include "game/storywindows/hud/UISelectFaceList.h"

#include "engine/motion/Tweens.h"

namespace Zandrel {
namespace {

/// The time of a choice after the row has been measured; before, a choice takes this long.
constexpr float ChooseTime = 0.1f;

} // namespace

REGISTER_COMPONENT(UISelectFaceItem)
REGISTER_COMPONENT(UISelectFaceList)

void UISelectFaceItem::SetSelect(bool selected) {
    if (selectBg) selectBg->SetActive(selected);
    if (selectGo) selectGo->SetActive(selected);
}

void UISelectFaceList::Init(int index) {
    scale = ChosenScale;
    if (!faceBtnList.empty()) {
        originalSizeW = faceBtnList[0]->GetNode()->Size().x;
        // Half of the growth goes to each side: a face 100 wide grows to 120, so the others move
        // by 10. The first face's width serves for the whole row.
        diffByScale = (originalSizeW * ChosenScale - originalSizeW) * 0.5f;
    }
    faceBtnOriginalListX.clear();
    for (const Ref<UISelectFaceItem>& button : faceBtnList)
        faceBtnOriginalListX.push_back(button->GetNode()->LocalPosition().x);
    animTime = ChooseTime;
    RefreshFaceList(index);
}

void UISelectFaceList::RefreshFaceList(int index) {
    chooseIndex = index;
    if (faceBtnList.empty()) return;
    for (int i = 0; i < faceBtnList.Count(); ++i) {
        const Ref<UISelectFaceItem>& button = faceBtnList[i];
        button->SetSelect(false);
        // Shifts start from the measured position, so repeated choices do not add up. Before Init
        // the shift is 0 and the scale 1, and only the selection marks change.
        const float x =
            i < faceBtnOriginalListX.Count() ? faceBtnOriginalListX[i] : button->GetNode()->LocalPosition().x;
        const float shift = i > index ? diffByScale : i < index ? -diffByScale : 0;
        Tweens::Kill(button->GetNode());
        Tweens::MoveX(button->GetNode(), x + shift, animTime);
        Tweens::Scale(button->GetNode(), i == index ? scale : 1.f, animTime);
        if (i == index) button->SetSelect(true);
    }
}

} // namespace Zandrel
