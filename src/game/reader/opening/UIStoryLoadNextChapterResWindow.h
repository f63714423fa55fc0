#pragma once

#include "engine/canvas/controls/Slider.h"
#include "game/ui/UIWindow.h"

namespace Zandrel {

class ResDownloadList;

/// Shows how far the files of the next chapter have come. It does not close itself.
class UIStoryLoadNextChapterResWindow : public UIWindow {
public:
    /// Starts the batch.
    void SetProperty(const Shared<ResDownloadList>& resDownloadList);

private:
    void OnFrame() override;

    Ref<Slider> slider;
    FIELDS(UIStoryLoadNextChapterResWindow, slider)
    Shared<ResDownloadList> mResDownloadList;
};

} // namespace Zandrel
