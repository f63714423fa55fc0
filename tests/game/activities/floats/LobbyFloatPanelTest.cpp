/*
 * Drives the lobby's float column with fake icons whose visibility and red point are plain flags.
 * A test sets the flags, lets the panel take them up through ShowPanel, RefreshIconByType or the
 * next frame, and reads the result from the nodes' sizes, scales, angles and active states. The
 * arrow's motion takes time, so the tests that click it run frames before they look at the end
 * state.
 */
#include "game/activities/floats/UILobbyFloatIcon.h"
#include "game/activities/floats/UILobbyNewFloatPanel.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/widgets/WidgetTest.h"

namespace Zandrel {

/// An icon that shows and lights its red point as the test says.
class FakeFloatIcon : public UILobbyFloatIcon {
public:
    // The kind comes from the layout's attribute through FIELDS; kind 5, for example, is the one
    // that the panel finds as LimitTask.
    void InitType() override { iconType = LobbyFloatRedPointType(kind); }
    // Setting the flag changes nothing on screen by itself; the node follows only when this is
    // called.
    void RefreshIcon() override { OwnNode().SetActive(shown); }
    bool RefreshRed() override { return red; }
    void OnClickIcon() override {}

    bool shown = false, red = false;
    int kind = 0;
    FIELDS(FakeFloatIcon, shown, red, kind)
};
REGISTER_COMPONENT(FakeFloatIcon)

namespace {

constexpr int Frames = 30; // more than the arrow's quarter second

class LobbyFloatPanelTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The mask and the background start 271 high, the height for one icon. The tests expect
        // 150 more for each further icon, which equals an icon's height of 140 plus the column's
        // spacing of 10.
        m_panel = Make<UILobbyNewFloatPanel>(R"(
          <Node with="UILobbyNewFloatPanel" size="240 620">
            <Panel id="imgBg" anchor="top" pivot="0.5 1" size="180 271"/>
            <Clip id="mask" anchor="top" pivot="0.5 1" size="240 271">
              <Column id="content" anchor="top-bar" pivot="0.5 1" spacing="10">
                <Node name="online" with="Button FakeFloatIcon" kind="1" size="150 140"/>
                <Node name="bonus" with="Button FakeFloatIcon" kind="2" size="150 140"/>
                <Node name="task" with="Button FakeFloatIcon" kind="5" size="150 140"/>
              </Column>
            </Clip>
            <Node id="bottomGo" anchor="top" pivot="0.5 0" size="180 95">
              <Node id="arrowButton" with="Button" size="96 80"><Node id="entrance_arrow" size="40"/></Node>
            </Node>
            <Node id="rootRedPoint" size="20"/>
          </Node>)");
    }
    Ref<FakeFloatIcon> Icon(std::string_view name) const { return Named(name)->Get<FakeFloatIcon>(); }
    // Flags are set here and not cleared, so calls add up: "task" first and then "online" and
    // "bonus" leaves three icons showing.
    void ShowIcons(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) Icon(name)->shown = true;
        m_panel->ShowPanel();
    }
    float Height(std::string_view name) const { return Named(name)->Size().y; }

    Ref<UILobbyNewFloatPanel> m_panel;
};

TEST_F(LobbyFloatPanelTest, TheColumnGrowsWithItsIconsAndItsBackgroundShowsFromTwo) {
    EXPECT_FALSE(Named("bottomGo")->IsActive());

    ShowIcons({"task"});
    EXPECT_EQ(m_panel->GetShowIconCount(), 1);
    EXPECT_FLOAT_EQ(Height("mask"), 271);
    EXPECT_FALSE(Named("imgBg")->IsActive());
    EXPECT_TRUE(Named("bottomGo")->IsActive());

    ShowIcons({"online", "bonus"});
    // Three icons now show, two more than the base height covers: 271 + 300 = 571.
    EXPECT_FLOAT_EQ(Height("mask"), 271 + 150 * 2);
    EXPECT_FLOAT_EQ(Height("imgBg"), 571);
    EXPECT_TRUE(Named("imgBg")->IsActive());
    EXPECT_EQ(m_panel->GetIconByType(LobbyFloatRedPointType::LimitTask), Icon("task"));
    EXPECT_FALSE(m_panel->GetIconByType(LobbyFloatRedPointType::Gift));
}

TEST_F(LobbyFloatPanelTest, TheArrowCollapsesAndOpensOnceItsMotionIsOver) {
    ShowIcons({"online", "bonus", "task"});
    m_panel->OnClickArrow();
    EXPECT_TRUE(m_panel->IsArrowMoving());
    m_panel->OnClickArrow(); // ignored while the column moves
    RunFrames(Frames);
    EXPECT_TRUE(m_panel->IsHideState());
    // The two heights part when collapsed: the background goes back to its height for one icon,
    // while the mask shrinks further, to 176.
    EXPECT_FLOAT_EQ(Height("imgBg"), 271);
    EXPECT_FLOAT_EQ(Height("mask"), 176);
    EXPECT_FLOAT_EQ(Named("entrance_arrow")->Angle(), 0);

    m_panel->OpenPanel(); // a collapsed column stays so
    EXPECT_TRUE(m_panel->IsHideState());

    m_panel->OnClickArrow();
    RunFrames(Frames);
    EXPECT_FALSE(m_panel->IsHideState());
    EXPECT_FLOAT_EQ(Height("mask"), 571);
    EXPECT_FLOAT_EQ(Named("entrance_arrow")->Angle(), 180);
}

TEST_F(LobbyFloatPanelTest, AnIconThatAppearsOpensACollapsedColumnAtOnce) {
    ShowIcons({"online", "bonus"});
    m_panel->OnClickArrow();
    RunFrames(Frames);
    ASSERT_TRUE(m_panel->IsHideState());

    // The icon shows by itself; the panel notices the new number on its next frame.
    Icon("task")->shown = true;
    // Called on the icon and not through the panel, so the panel isn't told. One frame must then
    // bring the full 571 for three icons, without the wait that an arrow click needs.
    Icon("task")->RefreshIcon();
    RunFrames(1);
    EXPECT_FALSE(m_panel->IsHideState());
    EXPECT_FLOAT_EQ(Height("mask"), 571);
}

TEST_F(LobbyFloatPanelTest, TheFirstShownIconIsLargerAndOneRedPointStandsForAll) {
    ShowIcons({"bonus", "task"});
    // First means first among the shown icons in column order: "online" stands before "bonus" but
    // is hidden.
    EXPECT_FLOAT_EQ(Named("bonus")->LocalScale().x, UILobbyNewFloatPanel::FirstIconScale);
    EXPECT_FLOAT_EQ(Named("task")->LocalScale().x, 1);
    EXPECT_FALSE(Named("rootRedPoint")->IsActive());

    Icon("task")->red = true;
    // No frame runs before the check, so the refresh of this one kind must itself light the shared
    // point.
    m_panel->RefreshIconByType(LobbyFloatRedPointType::LimitTask);
    EXPECT_TRUE(Named("rootRedPoint")->IsActive());

    Icon("bonus")->shown = false;
    m_panel->RefreshIconByType(LobbyFloatRedPointType::BonusRewards);
    // Refreshing the icon that went away has to lay out the others too: "task" is now the first
    // shown and takes over the larger scale.
    EXPECT_FLOAT_EQ(Named("task")->LocalScale().x, UILobbyNewFloatPanel::FirstIconScale);
}

} // namespace
} // namespace Zandrel
