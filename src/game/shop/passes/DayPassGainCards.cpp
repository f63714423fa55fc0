/*
 * Two cards for choosing a story. The large one swaps its frames by selection and runs both glow
 * skeletons through a single routine, entrance first and then idle. The small one only reports its
 * index when tapped; its owner decides what is chosen and marks it through IsSelected.
 */
#include "game/shop/passes/DayPassGainCards.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "game/lobby/covers/EBookResUrlType.h"
#include "game/lobby/covers/UIBigCoverPanel.h"
#include "game/lobby/covers/UIBookIcon.h"

namespace Zandrel {
namespace {

constexpr int CoverPriority = 255;

} // namespace

REGISTER_COMPONENT(UINewDayPassGainItem)
REGISTER_COMPONENT(DayPassCover)

void UINewDayPassGainItem::OnCreated() {
    Component::OnCreated();
    HideEff();
    // Sets the frames too, so a new card starts in a definite unselected state.
    OnSelect(false);
}

void UINewDayPassGainItem::OnSelect(bool selected) {
    m_selected = selected;
    imgFrame->SetActive(!selected);
    imgFrameSelect->SetActive(selected);
    if (selected)
        ShowEff();
    else
        HideEff();
}

void UINewDayPassGainItem::ShowEff() {
    effBgLight->OwnNode().SetActive(true);
    effHeart->OwnNode().SetActive(true);
    // Selecting a glowing card again replays the entrance; a routine left running would switch the
    // new one to idle too early.
    m_effects.Stop();
    m_effects = StartRoutine(PlayEffects());
}

void UINewDayPassGainItem::HideEff() {
    // Stopped before hiding, so no later step plays on hidden skeletons.
    m_effects.Stop();
    effBgLight->OwnNode().SetActive(false);
    effHeart->OwnNode().SetActive(false);
}

// The skeletons are ready a frame after they are shown.
Routine UINewDayPassGainItem::PlayEffects() {
    co_await NextFrame();
    for (const Ref<SkeletonGraphic>& effect : {effBgLight, effHeart}) effect->Play(ANIM_SHOW, true, 0);
    co_await Seconds(ShowSeconds);
    for (const Ref<SkeletonGraphic>& effect : {effBgLight, effHeart}) effect->Play(ANIM_IDLE, true, 0);
}

void DayPassCover::OnCreated() {
    Component::OnCreated();
    rect->onClick.Add(this, &DayPassCover::OnClickCover);
}

void DayPassCover::InitCover(const std::string& bookGlobalName, int index) {
    m_coverIndex = index;
    bookIcon->SetPropertyCurLanguage(bookGlobalName, EBookResUrlType::thumbCover, {}, CoverPriority);
}

// A setter despite its name.
void DayPassCover::IsSelected(bool selected) {
    selectObj->SetActive(selected);
}

void DayPassCover::OnClickCover() {
    onClick(m_coverIndex);
}

} // namespace Zandrel
