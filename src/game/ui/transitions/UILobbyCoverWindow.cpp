/*
 * Shows one of two looks, each with its own bar and label, and lets the bar glide towards a
 * target. `RefreshUI` has to follow `Show`: it picks the controls that `ShowProgress` writes to
 * and sets the flag that `Show` clears and `OnFrame` waits for. A new target only notes the value
 * and the time; the frames do the moving.
 */
#include "game/ui/transitions/UILobbyCoverWindow.h"

#include "game/ui/UI.h"

namespace Zandrel {
namespace {

/// How far the dressing table rises for each unit by which the screen's ratio exceeds the design's.
constexpr float TableRise = 736.36365f;

} // namespace

REGISTER_COMPONENT(UILobbyCoverWindow)

void UILobbyCoverWindow::Show() {
    isReady = false;
    BaseLoadingWindow::Show();
}

void UILobbyCoverWindow::RefreshUI(bool isBook) {
    objBook->SetActive(isBook);
    objWardrobe->SetActive(!isBook);
    curImgProgress = isBook ? imgBookProgress : imgWardrobeProgress;
    curTxtProgress = isBook ? txtBookProgress : txtWardrobeProgress;
    Adaptation();
    skeletonGraphicWardrobeBg->Tracks().ClearAll();
    skeletonGraphicWardrobeTable->Tracks().ClearAll();
    isReady = true;
    ShowProgress(0);
}

void UILobbyCoverWindow::Adaptation() {
    const float scale = UI::SCREEN_HEIGHT / UI::DesignSize.y;
    // Height over width, so a taller screen gives a positive value. An excess of 0.1 puts the
    // table about 74 units above half the design's height; a negative one scales the table and
    // puts it at half the screen's height.
    const float extraRatio = UI::SCREEN_HEIGHT / UI::SCREEN_WIDTH - UI::DesignSize.y / UI::DesignSize.x;
    skeletonGraphicWardrobeBg->OwnNode().SetLocalScale(scale);

    Node& table = skeletonGraphicWardrobeTable->OwnNode();
    if (extraRatio < 0) table.SetLocalScale(scale);
    const float height = extraRatio < 0 ? UI::SCREEN_HEIGHT / 2 : UI::DesignSize.y / 2 + extraRatio * TableRise;
    table.SetAnchoredPosition({table.AnchoredPosition().x, height});
}

void UILobbyCoverWindow::TargetProgressUpdate(float progress) {
    targetProgress = progress;
    startTime = Time::Now();
}

void UILobbyCoverWindow::OnFrame() {
    if (!isReady || targetProgress <= currentProgress) return;
    const float elapsedTime = Time::Now() - startTime;
    // The fraction applies to the gap that is left, not to the whole way. With a duration of 1 and
    // a target of 1, frames at 0.1 and 0.2 seconds give 0.1 and then 0.1 + 0.9 * 0.2 = 0.28. Once
    // `duration` has passed the fraction is 1, and the bar lands exactly on the target.
    currentProgress += (targetProgress - currentProgress) * Clamp01(elapsedTime / duration);
    ShowProgress(currentProgress);
}

void UILobbyCoverWindow::ShowProgress(float progress) {
    curImgProgress->SetValue(progress);
    // The cast cuts off the fraction: 0.999 still reads 99%.
    curTxtProgress->SetText("{0}%", static_cast<int>(progress * 100));
}

} // namespace Zandrel
