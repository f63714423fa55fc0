#pragma once

#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "game/ui/transitions/BaseLoadingWindow.h"

namespace Zandrel {

/// The cover on the way back to the lobby, from a book or from the wardrobe, with a bar that glides.
class UILobbyCoverWindow : public BaseLoadingWindow {
public:
    void Show() override;
    /// Chooses the look. The bar moves only from then on.
    void RefreshUI(bool isBook);
    /// From 0 to 1. The bar gets there within `duration`, and never goes back.
    void TargetProgressUpdate(float progress);

private:
    void OnFrame() override;
    void Adaptation();
    void ShowProgress(float progress);

    Ref<Node> objWardrobe;
    Ref<Node> objBook;
    Ref<SkeletonGraphic> skeletonGraphicWardrobeBg;
    Ref<SkeletonGraphic> skeletonGraphicWardrobeTable;
    Ref<Slider> imgWardrobeProgress;
    Ref<Label> txtWardrobeProgress;
    Ref<Slider> imgBookProgress;
    Ref<Label> txtBookProgress;
    float duration = 1;
    FIELDS(UILobbyCoverWindow, objWardrobe, objBook, skeletonGraphicWardrobeBg, skeletonGraphicWardrobeTable,
           imgWardrobeProgress, txtWardrobeProgress, imgBookProgress, txtBookProgress, duration)

    Ref<Slider> curImgProgress;
    Ref<Label> curTxtProgress;
    float targetProgress = 0;
    float currentProgress = 0;
    float startTime = 0;
    bool isReady = false;
};

} // namespace Zandrel
