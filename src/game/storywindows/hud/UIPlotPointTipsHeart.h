#pragma once

#include "game/kernel/Prelude.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/storywindows/hud/PlotPointHeartEvent.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Zandrel {

class BookScriptCmd;

/// One heart on the chapter's progress bar: where a plot point lies, and how the reader has done in it.
class UIPlotPointTipsHeart : public Component {
public:
    /// Places the heart at the share of the bar that the command's index is of `total`.
    void Refresh(int index, const Shared<BookScriptCmd>& cmd, int total, float progressWidth, EPlotPointState state,
                 PlotPointHeartEvent* heartEvent);
    void RefreshState(EPlotPointState state);
    float GetAnchorPosX() const { return mAnchorPosX; }
    EPlotPointState GetState() const { return mState; }
    void OnClickHeartBtn();
    void OnLongPress();

    /// The sprites by state, from the game's atlas.
    static constexpr std::array<const char*, 4> heartIconName{"plot_point_img_not_open",
                                                              "plot_point_img_wonderful_plot",
                                                              "plot_point_img_wonderful_plot", "plot_point_img_miss"};

protected:
    void OnCreated() override;

private:
    Ref<Image> iconHeart;
    OptionalRef<Node> clickArea;
    FIELDS(UIPlotPointTipsHeart, iconHeart, clickArea)

    Shared<BookScriptCmd> mHeartCmd;
    PlotPointHeartEvent* mHeartEvent = nullptr;
    float mAnchorPosX = 0;
    int mIndex = 0;
    EPlotPointState mState = EPlotPointState::NotOpen;
};

} // namespace Zandrel
