#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Clip;
class Column;
class Panel;
} // namespace Engine

namespace Zandrel {

enum class LobbyFloatRedPointType;
class UILobbyFloatIcon;

/// The home page's column of floating activity icons. Only those whose feature is active show; the column grows with
/// them, collapses and opens with its arrow, draws its first icon larger and lights one red point for them all.
class UILobbyNewFloatPanel : public Component {
public:
    /// Height of the column with one icon, and of the collapsed column.
    static constexpr float miniHeight = 271;
    /// How much shorter the clipping area is than the background when collapsed.
    static constexpr float maskDiffHeight = 95;
    /// Height of each icon after the first.
    static constexpr float iconHeight = 140;
    static constexpr float contentAnimTime = 0.25f;
    static constexpr float FirstIconScale = 1.3f;

    /// Refreshes every icon and the column.
    void ShowPanel();
    /// Refreshes the icons of that kind, `None` for all, and then the column.
    void RefreshIconByType(LobbyFloatRedPointType iconType);
    /// The first icon of that kind, or none.
    Ref<UILobbyFloatIcon> GetIconByType(LobbyFloatRedPointType iconType) const;
    /// Lays an open column out again for the icons shown now; a collapsed one stays so.
    void OpenPanel();
    /// Opens a collapsed column, or collapses an open one.
    void OnClickArrow();
    int GetShowIconCount() const;

    /// The column's open height for that many icons.
    float OpenHeight(int shownIcons) const;
    bool IsHideState() const { return isHideState; }
    bool IsArrowMoving() const { return isArrowMoving; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    void Open(float seconds);
    void Collapse(float seconds);
    /// Shows the background and the bottom cap for the number of icons shown.
    void RefreshBackground(int shownIcons);
    /// Moves the background, the clipping area and the arrow to their heights and turn, over `seconds`.
    void AnimateTo(float bgHeight, float maskHeight, float arrowAngle, float seconds);
    void SetHeights(float bgHeight, float maskHeight);
    void RefreshRootRedPoint();
    void EmphasiseFirstIcon();

    Ref<Panel> imgBg;
    Ref<Clip> mask;
    Ref<Column> content;
    Ref<Node> entrance_arrow, rootRedPoint, bottomGo, arrowButton;
    FIELDS(UILobbyNewFloatPanel, imgBg, mask, content, entrance_arrow, rootRedPoint, bottomGo, arrowButton)

    List<Ref<UILobbyFloatIcon>> iconList;
    bool isHideState = false;
    bool isArrowMoving = false;
    int curActiveCount = -1;
    float contentGridSpaceY = 0;
    /// The arrow's turn when the column is open; 0 when collapsed.
    Vec3 showArrowDirection{0, 0, 180};
};

} // namespace Zandrel
