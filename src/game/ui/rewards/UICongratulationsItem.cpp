/*
 * Fills one reward entry and runs its motion: the picture fades in after loading, while the title
 * animation plays once and then loops its idle. Entries are reused, so deactivation puts the
 * content back in place.
 */
#include "game/ui/rewards/UICongratulationsItem.h"

#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr float IconFadeSeconds = 0.2f;

} // namespace

REGISTER_COMPONENT(UICongratulationsItem)

void UICongratulationsItem::SetProperty(const List<int>& propData) {
    SetActive(true);
    // Hides the picture of an earlier use until the new one has loaded; a failed load leaves it
    // transparent.
    imgIcon->GetImage()->SetAlpha(0);
    imgIcon->RefreshShow(propData, {this, [this](int loaded) {
                                        if (loaded) Tweens::Fade(imgIcon->GetImage(), 1, IconFadeSeconds);
                                    }});
    // Expects at least two numbers, the prop and its count.
    labNum->SetText(Concat(propData[1]));
    if (const auto entry = titleAnim->Play("jiangli_play"))
        entry->OnComplete.Add(this, &UICongratulationsItem::OnPlayComplete);
}

void UICongratulationsItem::SetMonthlyVipProperty(const List<int>& propData) {
    SetActive(true);
    imgIcon->RefreshShow(propData);
    labNum->SetText(Concat(propData[1]));
}

void UICongratulationsItem::OnPlayComplete() {
    titleAnim->Play("jiangli_idle", true);
}

void UICongratulationsItem::OnDeactivated() {
    // Only the height is reset; the horizontal position is kept.
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
}

} // namespace Zandrel
