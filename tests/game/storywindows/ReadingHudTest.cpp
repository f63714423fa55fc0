/*
 * Puts the reading HUD through its paces inside the window-test harness. The fixture first assigns
 * books to features through world parameters; a helper then names the opening book, shows the HUD
 * and lets two frames pass, so each test starts from a laid-out window. Tests call the HUD's
 * handlers directly, let simulated time run, and read back node positions, active flags and public
 * fields. Since much of the behaviour is timed, the order and length of the waits is part of what
 * is being checked.
 */
#include "engine/canvas/CanvasKit.h"
#include "game/interpreter/talk/DialogueCmds.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/storywindows/hud/UIBookFloatingWindow.h"
#include "game/storywindows/hud/UIListSlot.h"
#include "game/storywindows/hud/UIPlotPointTipsHeart.h"
#include "game/storywindows/hud/UISelectFaceList.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

struct ReadingHudTest : WindowTest {
    void SetUp() override {
        WindowTest::SetUp();
        SetWorldParam("story_magic_book", "en_midnight_court");
        SetWorldParam("story_journal_book", "en_salt_letter");
        SetWorldParam("story_manual_book", "en_ninth_guest");
        SetWorldParam("story_fitting_room_book", "quillmere_vow_remake");
    }

    // The book name has to be stored before the window is shown, because the bottom bar is chosen
    // by the opening book. Showing the HUD again under another name is how the tests switch books.
    static Ref<UIBookFloatingWindow> Hud(const std::string& book = "en_midnight_court") {
        DataCenter::Get()->m_openingBookName = book;
        const auto hud = UI::Get()->GetWindow<UIBookFloatingWindow>();
        hud->Show();
        RunFrames(2);
        return hud;
    }
    static Ref<Node> Part(const Ref<UIBookFloatingWindow>& hud, std::string_view id) {
        return hud->OwnNode().FindDescendant(id);
    }
    static List<Shared<BookScriptCmd>> PlotPoints(std::initializer_list<int> indices) {
        List<Shared<BookScriptCmd>> list;
        for (const int index : indices) {
            const auto cmd = MakeShared<BookScriptCmd_Message>();
            cmd->index = index;
            list.push_back(cmd);
        }
        return list;
    }
};

TEST_F(ReadingHudTest, EachBookHasItsOwnBottomBar) {
    // Positions run from the right edge in steps of 120: the first button stands at -75 and a
    // second at -195. A book outside the table of features can have no buttons at all, and then
    // the handle that pulls the bar out is hidden too.
    const struct {
        const char* book;
        List<std::string> buttons;
        List<float> xs;
    } cases[] = {
        {"en_midnight_court", {"btnCloset", "btnMagic"}, {-75, -195}},
        {"en_salt_letter", {"btnCloset", "btnJournal"}, {-75, -195}},
        {"quillmere_vow_remake", {"btnCloset"}, {-75}},
        {"en_last_tram", {"btnCloset"}, {-75}},
        {"quillmere_other", {}, {}},
    };
    for (const auto& [book, buttons, xs] : cases) {
        const auto hud = Hud(book);
        const auto& bar = hud->BottomButtons();
        // A fatal check, because the loop below indexes both expected lists by the bar's own
        // count.
        ASSERT_EQ(bar.Count(), buttons.Count()) << book;
        for (int i = 0; i < bar.Count(); ++i) {
            EXPECT_EQ(bar[i].btn->Name(), buttons[i]) << book;
            EXPECT_FLOAT_EQ(bar[i].m_fShowPosX, xs[i]) << book;
        }
        EXPECT_EQ(Part(hud, "btnDown")->IsActiveSelf(), !buttons.empty()) << book;
    }
}

TEST_F(ReadingHudTest, TheBottomBarTakesTapsOnlyWhenOutAndGoesBackByItself) {
    const auto hud = Hud();
    // The bar starts to slide out here. After 0.2 seconds it is still moving, so the tap on the
    // magic button must open nothing; at 0.6 seconds in total it has arrived and accepts taps.
    hud->OnClickBtnDown();
    RunSeconds(0.2f);
    hud->OnClickBtnMagic();
    EXPECT_FALSE(UI::IsWindowVisible(UI::Get()->FindWindow("UIStoryMagicBookWindow")));
    EXPECT_FALSE(hud->CanClickBottom());
    RunSeconds(0.4f);
    EXPECT_TRUE(hud->CanClickBottom());
    EXPECT_FLOAT_EQ(Part(hud, "btnMagic")->AnchoredPosition().x, -195);

    RunSeconds(3);
    EXPECT_FALSE(hud->CanClickBottom());
    EXPECT_FLOAT_EQ(Part(hud, "btnMagic")->AnchoredPosition().x, 100);
    EXPECT_TRUE(Part(hud, "btnDown")->IsActiveSelf());
}

TEST_F(ReadingHudTest, OnlyATwoButtonBarRevealsItsSecondButton) {
    // With a single button the state already counts as shown, so setting it does not bring the bar
    // out. With two buttons the state starts unset, and setting it does.
    auto hud = Hud("en_last_tram");
    EXPECT_TRUE(hud->GetBtnHasShowState());
    hud->SetBtnShowState(ECollectType::Journal, true);
    EXPECT_FALSE(hud->CanClickBottom());

    hud = Hud("en_midnight_court");
    EXPECT_FALSE(hud->GetBtnHasShowState());
    hud->SetBtnShowState(ECollectType::MagicBook, true);
    EXPECT_TRUE(hud->GetBtnHasShowState());
    // Nothing collected yet: the bar comes out to show where the book went.
    RunSeconds(0.6f);
    EXPECT_TRUE(hud->CanClickBottom());
}

TEST_F(ReadingHudTest, TheTopPanelComesUpWhileTheReaderIdles) {
    const auto hud = Hud();
    // Waiting on another command than a line keeps it down.
    for (int i = 0; i < 12 * 60; ++i) {
        hud->RefreshShowSettingTime();
        RunFrames();
    }
    EXPECT_FALSE(hud->IsSettingPanelShown());
    RunSeconds(10.1f);
    EXPECT_TRUE(hud->IsSettingPanelShown());
    // Shown without hiding by itself, until the reader taps again.
    RunSeconds(15);
    EXPECT_TRUE(hud->IsSettingPanelShown());
    // With the first-open flag cleared, a refresh lets the same idle period hide the panel instead
    // of leaving it up.
    hud->m_bIsFirstOpen = false;
    hud->RefreshShowSettingTime();
    RunSeconds(10.1f);
    EXPECT_FALSE(hud->IsSettingPanelShown());
}

TEST_F(ReadingHudTest, BackTwiceLeavesTheBook) {
    const auto hud = Hud();
    User().m_iFirstReturnToLobby = -1;
    PressBack();
    Settle();
    EXPECT_TRUE(Shows("^text_escape_tip"));
    // Long enough for the first press to lapse. The next one therefore counts as a first press
    // again and leaves the HUD up; only the press one second after it closes the book.
    RunSeconds(2);
    // Later presses go to the HUD itself: an alert about the missing service may cover it here.
    hud->HandleEscape();
    RunSeconds(1);
    EXPECT_TRUE(hud->IsVisible());
    EXPECT_FALSE(DataCenter::Get()->m_bIsFromStoryReturn);

    hud->HandleEscape();
    EXPECT_FALSE(hud->IsVisible());
    EXPECT_TRUE(DataCenter::Get()->m_bIsFromStoryReturn);
    EXPECT_EQ(User().m_iFirstReturnToLobby, 1);
}

TEST_F(ReadingHudTest, HeartsStandWhereTheirPlotPointsAre) {
    const auto hud = Hud();
    // A fixed width makes the expected positions computable as index / total * width: 50 / 200 *
    // 600 = 150 and 150 / 200 * 600 = 450.
    Part(hud, "BookChapterProgressPanel")->SetWidth(600);
    hud->RefreshPlotPointShow(PlotPoints({50, 150}), 200);
    const auto hearts = Part(hud, "plotTipsNode")->GetAllInChildren<UIPlotPointTipsHeart>();
    ASSERT_EQ(hearts.Count(), 2);
    EXPECT_FLOAT_EQ(hearts[0]->GetAnchorPosX(), 150);
    EXPECT_FLOAT_EQ(hearts[1]->GetAnchorPosX(), 450);

    // Fewer points in the next chapter hide the hearts left over; an index without a heart is ignored.
    hud->RefreshPlotPointShow(PlotPoints({10}), 100);
    EXPECT_EQ(Part(hud, "plotTipsNode")->GetAllInChildren<UIPlotPointTipsHeart>().Count(), 1);
    // Only one heart is left, so 5 lies past the end and -1 before the start. Nothing is asserted:
    // both calls merely have to return.
    hud->PlayPlotPointEffect(5, EPlotPointState::Hit);
    hud->RefreshHeartShow(-1, EPlotPointState::Miss);
}

TEST_F(ReadingHudTest, TappingAHeartTellsHowThePointWent) {
    const auto hud = Hud();
    hud->RefreshPlotPointShow(PlotPoints({10, 20, 30}), 100);
    const Ref<Node> tip = Part(hud, "plotPointTipsEffect");
    const Ref<Node> glow = Part(hud, "plotPointClickEffect");

    // A point still being selected shows neither effect, a miss shows the tip, and a hit swaps the
    // tip for the glow, which goes out by itself within 1.6 seconds.
    hud->OnClickHeart(0, EPlotPointState::Selecting);
    EXPECT_FALSE(tip->IsActiveSelf());
    EXPECT_FALSE(glow->IsActiveSelf());
    hud->OnClickHeart(1, EPlotPointState::Miss);
    EXPECT_TRUE(tip->IsActiveSelf());
    EXPECT_FALSE(glow->IsActiveSelf());
    hud->OnClickHeart(2, EPlotPointState::Hit);
    EXPECT_FALSE(tip->IsActiveSelf());
    EXPECT_TRUE(glow->IsActiveSelf());
    RunSeconds(1.6f);
    EXPECT_FALSE(glow->IsActiveSelf());
}

TEST_F(ReadingHudTest, TheChosenFaceGrowsAndItsNeighboursStepAside) {
    const Ref<Node> row = UI::Get()->GetWindow<UIBookFloatingWindow>()->GetNode();
    const auto list = row->Add<UISelectFaceList>();
    for (int i = 0; i < 5; ++i) {
        const Ref<Node> face = Node::Create("face", row);
        face->SetSize({100, 100});
        face->SetLocalPosition({float(i * 120), 0, 0});
        list->faceBtnList.push_back(face->Add<UISelectFaceItem>());
    }
    list->Init(2);
    RunSeconds(0.2f);
    // The faces start 120 apart and are 100 wide. The chosen one grows by 1.2 around 240, gaining
    // 10 on each side, so faces to its left move 10 left (0 to -10) and those to its right 10
    // right (360 to 370), which keeps the gaps at 20.
    const float expected[] = {-10, 110, 240, 370, 490};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(list->faceBtnList[i]->GetNode()->LocalPosition().x, expected[i]) << i;
        EXPECT_FLOAT_EQ(list->faceBtnList[i]->GetNode()->LocalScale().x, i == 2 ? 1.2f : 1) << i;
    }
    EXPECT_FALSE(row->Add<UIListSlot>()->LoadBlueprint<UISelectFaceItem>());
}

} // namespace
} // namespace Zandrel
