/*
 * Moves a tab between its resting and selected looks with short, staggered tweens. A tab missing
 * its icon, highlight or name is left still, while the red point works without them. OnSelected
 * stops the earlier tweens on all three parts first, so that a quick change of tab does not leave
 * two of them pulling at one part.
 */
#include "game/lobby/shell/BottomBtn.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"

namespace Zandrel {
namespace {

constexpr float Rise = 22;
constexpr float RiseSeconds = 0.12f, RiseDelay = 0.06f;
constexpr float FadeInSeconds = 0.18f, NameDelay = 0.06f;
constexpr float FadeOutSeconds = 0.18f, NameOutDelay = 0.05f;
constexpr float SettleSeconds = 0.08f, SettleDelay = 0.06f;

} // namespace

REGISTER_COMPONENT(BottomBtn)

void BottomBtn::OnCreated() {
    if (!HasParts()) return;
    imgSelected->SetAlpha(0);
    labName->SetAlpha(0);
}

bool BottomBtn::HasParts() const {
    return imgNormal && imgSelected && labName;
}

void BottomBtn::OnSelected(bool selected) {
    if (!HasParts()) return;
    if (posY < 0) posY = imgNormal->LocalPosition().y;
    Tweens::Kill(imgNormal);
    Tweens::Kill(imgSelected);
    Tweens::Kill(labName);
    if (selected) {
        // Both heights are counted from the resting one, so selecting twice does not lift twice:
        // from 40 the icon goes to 62, and back to 40.
        Tweens::MoveY(imgNormal, posY + Rise, RiseSeconds).Delay(RiseDelay).Ease(EEase::OutQuad);
        Tweens::Fade(Ref<Graphic>(imgSelected), 1, FadeInSeconds);
        Tweens::Fade(Ref<Graphic>(labName), 1, FadeInSeconds).Delay(NameDelay).Ease(EEase::OutQuad);
    } else {
        // The name goes last: it is gone at 0.23 s, the icon and highlight have settled at 0.14 s.
        Tweens::Fade(Ref<Graphic>(labName), 0, FadeOutSeconds).Delay(NameOutDelay);
        Tweens::MoveY(imgNormal, posY, SettleSeconds).Delay(SettleDelay).Ease(EEase::OutQuad);
        Tweens::Fade(Ref<Graphic>(imgSelected), 0, SettleSeconds).Delay(SettleDelay).Ease(EEase::OutQuad);
    }
}

void BottomBtn::SetRedPoint(bool shown) {
    if (imgRedPoint) imgRedPoint->SetActive(shown);
}

} // namespace Zandrel
