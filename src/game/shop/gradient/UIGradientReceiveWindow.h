#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Zandrel {

class GradientItemGrid;

/// The chest of a package that was taken: it opens, and what it held comes out one by one. Closing it flies the
/// contents to the counters, crediting them, and then runs `callback`.
class UIGradientReceiveWindow : public UIWindow {
public:
    static constexpr int CellSize = 412;

    void ShowWindow(const std::string& boxAward, int propTime);
    void Show() override;
    void Hide() override;
    const List<Ref<GradientItemGrid>>& Cells() const { return m_cells; }

    /// Set by the opener after `ShowWindow`; runs once, after the contents have flown.
    Action<> callback;

protected:
    void OnCreated() override;
    void OnClickClose() override;

private:
    Routine Reveal();

    Ref<Node> contentGrid, idle, gaoji, putong;
    Ref<GradientItemGrid> itemTemplate;
    Ref<Image> imgClosed, imgOpen;
    FIELDS(UIGradientReceiveWindow, contentGrid, idle, gaoji, putong, itemTemplate, imgClosed, imgOpen)

    std::string m_sAward;
    int m_IPropTime = 0;
    List<Ref<GradientItemGrid>> m_cells;
};

} // namespace Zandrel
