#include "engine/canvas/controls/Button.h"
#include "engine/gfx/Screen.h"
#include "game/kernel/GlobalObject.h"
#include "game/ui/UI.h"
#include "game/wardrobe/WardrobeTest.h"
#include "game/wardrobe/windows/UIWardrobeWindow.h"

namespace Zandrel {
namespace {

class WardrobeMenus : public WardrobeTest {
protected:
    void SetUp() override {
        WardrobeTest::SetUp();
        if (!Scenes::Exists("WardrobeMenus"))
            Scenes::Register("WardrobeMenus", [] { UI::CreateForScene(EDomain::None)->ignoreDomain = true; });
        Scenes::Load("WardrobeMenus");
        GlobalObject::Get()->SetupFileSystem();
        RunFrames(2);
    }
    void OpenWindow() {
        m_window = UI::Get()->GetWindow<UIWardrobeWindow>();
        m_window->Show();
        RunSeconds(0.5f);
    }
    Ref<Node> Part(const char* id) const { return m_window->GetNode()->FindDescendant(id); }
    /// The shown cells of a level, in order.
    template <class Cell>
    List<Ref<Cell>> Cells(const char* parent) const {
        return Part(parent)->GetAllInChildren<Cell>();
    }
    template <class Cell>
    Ref<Cell> CellNamed(const char* parent, const std::string& name) const {
        for (const Ref<Cell>& cell : Cells<Cell>(parent))
            if (cell->GetMenuName() == name) return cell;
        throw Error(Format("no shown menu cell {}", name));
    }
    /// Taps the cell and, unless asked not to, lets the window's clip end.
    template <class Cell>
    void Tap(const char* parent, const std::string& name, bool settle = true) {
        CellNamed<Cell>(parent, name)->GetNode()->FindDescendant("btnMenu")->template Get<Button>()->onClick();
        if (settle) RunSeconds(0.5f);
    }
    template <class Cell>
    List<std::string> Names(const char* parent) const {
        List<std::string> names;
        for (const Ref<Cell>& cell : Cells<Cell>(parent)) names.push_back(cell->GetMenuName());
        return names;
    }
    bool Shown(const char* id) const { return Part(id)->IsActiveSelf(); }

    Ref<UIWardrobeWindow> m_window;
};

constexpr const char* First = "transLevelFirstMenu";
constexpr const char* Second = "transLevelSecondMenu";
constexpr const char* Third = "transLevelThirdMenu";

// Clothes open on their list of menus; a menu of it shows its items and turns the clothes' cell into the way back;
// a menu with menus below shows them as tabs, the first chosen; back brings the list again.
TEST_F(WardrobeMenus, OpenLevelByLevelAndTheOpenedCellLeadsBack) {
    SetTable("wardrobe_menu", {
                                  "id\tlayer\tsort\tname\tparent\ticon\tmaleIcon\tdisableSwitchUnselect",
                                  "1\t1\t1\tbody\t\tm_body\tm_body_m\t0",
                                  "3\t2\t2\tface\tbody\tm_face\tm_face\t1",
                                  "5\t1\t2\tcloth\t\tm_cloth\tm_cloth\t0",
                                  "6\t2\t2\ttop\tcloth\tm_top\tm_top\t0",
                                  "7\t2\t1\tgown\tcloth\tm_gown\tm_gown\t0",
                                  "8\t3\t1\tsash\ttop\tm_sash\tm_sash\t0",
                                  "9\t3\t2\tvest\ttop\tm_vest\tm_vest\t0",
                                  "15\t1\t5\tgender\t\tm_gender\tm_gender\t1",
                              });
    Rebuild();
    TakeErrors();
    OpenWindow();
    const auto cloth = CellNamed<UIWardrobeFirstMenuItem>(First, "cloth");
    EXPECT_EQ(Names<UIWardrobeSecondMenuItem>(Second), (List<std::string>{"gown", "top"}));
    EXPECT_TRUE(Shown(Second));
    EXPECT_FALSE(Shown("mainAreaScroll"));
    EXPECT_TRUE(cloth->GetNode()->FindDescendant("imgSelect")->IsActiveSelf());

    Tap<UIWardrobeSecondMenuItem>(Second, "gown");
    EXPECT_EQ(cloth->GetCurState(), EWardrobeFirstMenuState::Back);
    EXPECT_FALSE(Shown(Second));
    EXPECT_FALSE(Shown(Third));
    EXPECT_TRUE(Shown("mainAreaScroll"));

    Tap<UIWardrobeFirstMenuItem>(First, "cloth");
    EXPECT_EQ(cloth->GetCurState(), EWardrobeFirstMenuState::Normal);
    EXPECT_TRUE(Shown(Second));
    EXPECT_FALSE(Shown("mainAreaScroll"));

    Tap<UIWardrobeSecondMenuItem>(Second, "top");
    ASSERT_TRUE(Shown(Third));
    EXPECT_EQ(Names<UIWardrobeThirdMenuItem>(Third), (List<std::string>{"sash", "vest"}));
    const auto sash = CellNamed<UIWardrobeThirdMenuItem>(Third, "sash");
    const auto vest = CellNamed<UIWardrobeThirdMenuItem>(Third, "vest");
    EXPECT_TRUE(sash->GetNode()->FindDescendant("imgSelected")->IsActiveSelf());
    EXPECT_TRUE(Shown("noItemsTipsPanel"));
    Tap<UIWardrobeThirdMenuItem>(Third, "vest");
    EXPECT_FALSE(sash->GetNode()->FindDescendant("imgSelected")->IsActiveSelf());
    EXPECT_TRUE(vest->GetNode()->FindDescendant("imgSelected")->IsActiveSelf());

    // Another first-level menu clears the opened one, and one without menus below shows its items at once.
    Tap<UIWardrobeFirstMenuItem>(First, "gender");
    EXPECT_EQ(cloth->GetCurState(), EWardrobeFirstMenuState::Normal);
    EXPECT_FALSE(cloth->GetNode()->FindDescendant("imgSelect")->IsActiveSelf());
    EXPECT_FALSE(Shown(Second));
    EXPECT_FALSE(Shown(Third));
    EXPECT_TRUE(Shown("mainAreaScroll"));
    EXPECT_FALSE(Shown("noItemsTipsPanel"));
}

// A menu change waits for the old content to fade; a tap while a clip plays changes nothing.
TEST_F(WardrobeMenus, ATapWhileAClipPlaysIsRefused) {
    OpenWindow();
    Tap<UIWardrobeFirstMenuItem>(First, "gender", false);
    EXPECT_TRUE(Shown(Second)) << "applied before the old menus were out of sight";
    Tap<UIWardrobeFirstMenuItem>(First, "background", false);
    RunSeconds(0.5f);
    EXPECT_FALSE(Shown(Second));
    EXPECT_TRUE(
        CellNamed<UIWardrobeFirstMenuItem>(First, "gender")->GetNode()->FindDescendant("imgSelect")->IsActiveSelf());
    EXPECT_FALSE(CellNamed<UIWardrobeFirstMenuItem>(First, "background")
                     ->GetNode()
                     ->FindDescendant("imgSelect")
                     ->IsActiveSelf());
}

// Without a menu named "cloth" the first one opens; without menus nothing opens and nothing throws.
TEST_F(WardrobeMenus, OpenTheFirstMenuWhenThereIsNoClothesMenu) {
    SetTable("wardrobe_menu", {"id\tlayer\tsort\tname\tparent\ticon\tmaleIcon\tdisableSwitchUnselect",
                               "15\t1\t1\tgender\t\tm_gender\tm_gender\t1", "16\t1\t2\tbackground\t\tm_bg\tm_bg\t0"});
    Rebuild();
    TakeErrors();
    OpenWindow();
    EXPECT_TRUE(
        CellNamed<UIWardrobeFirstMenuItem>(First, "gender")->GetNode()->FindDescendant("imgSelect")->IsActiveSelf());
    EXPECT_TRUE(Shown("mainAreaScroll"));

    SetTable("wardrobe_menu", {"id\tlayer\tsort\tname\tparent\ticon\tmaleIcon\tdisableSwitchUnselect"});
    Rebuild();
    m_window->Hide();
    OpenWindow();
    EXPECT_TRUE(Cells<UIWardrobeFirstMenuItem>(First).empty());
}

// Below 16:9 the avatar stands whole, from its hat to its shoes, between the balances and the menu panel.
TEST_F(WardrobeMenus, OnASquatScreenTheWholeFigureStandsAboveTheMenuPanel) {
    for (const int height : {1440, 1620, 1800}) {
        Screen::SetShape(1080, height);
        UI::Get()->RemoveWindow<UIWardrobeWindow>();
        OpenWindow();
        const Rect role = Part("imgRole")->WorldRect(), panel = Part("bottomPanel")->WorldRect(),
                   balances = Part("topPanel")->WorldRect();
        // The world's y grows upward: the picture's top is its largest y.
        ASSERT_GT(balances.min.y, panel.max.y);
        const float head = role.max.y - UIWardrobeWindow::FigureTop * role.Height(),
                    feet = role.max.y - UIWardrobeWindow::FigureBottom * role.Height();
        EXPECT_GE(feet, panel.max.y) << height;
        EXPECT_LE(head, balances.min.y) << height;
    }
}

} // namespace
} // namespace Zandrel
