/*
 * Checks how widgets cut and filter text, lay themselves out and keep time. The tests read the
 * result at chosen moments, so their waits and numbers belong together: a changed duration in a
 * widget means a new wait here. Two helpers of the file serve the last tests: `PagedGrid` records
 * the pages a grid asks for, and `SamplerPath` finds the markup that shows all the widgets
 * together. That last test checks only that nothing logs an error.
 */
#include <cstdlib>

#include "engine/canvas/Group.h"
#include "engine/canvas/images/Image.h"
#include "engine/io/Files.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/widgets/WidgetTest.h"
#include "game/widgets/currency/UITopPanel.h"
#include "game/widgets/effects/UIMask.h"
#include "game/widgets/input/CustomInputField.h"
#include "game/widgets/input/UIInputWindow.h"
#include "game/widgets/items/UIDontShowToday.h"
#include "game/widgets/layout/LayoutHelpers.h"
#include "game/widgets/layout/ShowDelay.h"
#include "game/widgets/layout/TimeDestroy.h"
#include "game/widgets/layout/UIOverviewPanel.h"
#include "game/widgets/motion/BreathComponent.h"
#include "game/widgets/motion/PopUpAnim.h"
#include "game/widgets/notices/UILittleAlertWindow.h"
#include "game/widgets/notices/UIMaskWindow.h"
#include "game/widgets/props/UIPropBubble.h"
#include "game/widgets/props/UIPropUse.h"
#include "game/widgets/rollers/DatePicker.h"
#include "game/widgets/rollers/RollPanel.h"
#include "game/widgets/scrolling/UIScrollRectHelper.h"
#include "game/widgets/text/TextExtension.h"
#include "game/widgets/text/TextTruncation.h"

namespace Zandrel {

using testing::ElementsAre;
using testing::EndsWith;

using TextsAndTiming = WidgetTest;

TEST_F(TextsAndTiming, LongTextsAreCutToTheirRoom) {
    const auto label = Make<Label>("<Label size='300 50' with='TextTruncationTool' suffix=''/>");
    const std::string title = "The Lighthouse Keeper's Last Letter";
    TextExtension::SetTextWithPerfectWidth(label, title);
    EXPECT_THAT(label->Text(), EndsWith("..."));
    // The cut text has to fill the 300 of the label without passing it, so 270 to 300 is accepted.
    // The two ways of cutting differ in their ending: three dots here, the single ellipsis
    // character below.
    EXPECT_NEAR(label->PreferredWidth(), 285, 15);
    TextExtension::SetTextWithEllipsis(label, title);
    EXPECT_THAT(label->Text(), EndsWith("…"));
    TextExtension::SetTextWithPerfectWidth(label, "^Salt");
    EXPECT_EQ(label->VisibleText(), "^Salt");

    const auto cutter = label->OwnNode().Get<TextTruncationTool>();
    const int advance = label->AdvanceOf('W');
    // A letter counts once at least half of it fits. With an advance of 40, a room of 60 holds
    // "WW" and one of 59 only "W"; rounding the half up here and down below keeps that true for an
    // odd advance.
    EXPECT_EQ(cutter->StripLength("WWW", advance + (advance + 1) / 2), "WW");
    EXPECT_EQ(cutter->StripLength("WWW", advance + advance / 2 - 1), "W");
}

TEST_F(TextsAndTiming, TheFieldTurnsWhatItBlocksIntoSquares) {
    const auto field = Make<CustomInputField>("<CustomInputField size='600 100' isBlockChinese='true'/>");
    // The field judges one UTF-16 unit at a time. The emoji consists of two, and each of them must
    // become a square by itself.
    for (char16_t unit : std::u16string(u"😀✈中，|~")) EXPECT_EQ(field->MyOnValidateInput(unit), u'□') << int(unit);
    for (char16_t unit : std::u16string(u"aЖé ")) EXPECT_EQ(field->MyOnValidateInput(unit), unit);
    field->ClearPatterns();
    EXPECT_EQ(field->MyOnValidateInput(u'中'), u'中');
}

TEST_F(TextsAndTiming, TheInputWindowTidiesTheTextAndStaysUntilItIsAccepted) {
    const auto window = UI::Get()->GetWindow<UIInputWindow>();
    // Refuses the first text and accepts the second, so the window has to stay open after one
    // press and close after the next.
    const auto acceptSecond = [this](const std::string& text) {
        m_heard.push_back(text);
        return m_heard.Count() == 2;
    };
    window->ShowWindow(" one\n\n  \ntwo ", ELineMode::MultiLineNewline, 500, this, acceptSecond);
    Settle();
    // The counter takes the text as it was given, with its spaces and empty lines: 4 + 1 + 1 + 2 +
    // 1 + 4 = 13. Only what is handed over on Enter is tidied.
    EXPECT_TRUE(Shows("13/500"));
    Tap("UIInputWindow/btnEnter");
    EXPECT_TRUE(window->IsVisible());
    Tap("UIInputWindow/btnEnter");
    EXPECT_FALSE(window->IsVisible());
    EXPECT_THAT(Heard(), ElementsAre("one\ntwo", "one\ntwo"));
}

TEST_F(TextsAndTiming, ASecondToastReplacesTheFirstAndPlaysInFull) {
    const auto window = UI::Get()->GetWindow<UILittleAlertWindow>();
    // The window is not built by `Make`, so the root is pointed at it for `Named` to look there.
    m_root = window->GetNode();
    window->ShowWindow(std::string(120, 'w'));
    EXPECT_EQ(Named("rectTipContent")->Size().x, 1000);
    RunSeconds(1);
    window->ShowWindow("Two words");
    EXPECT_EQ(Named("rectTipContent")->Size().x, 686);
    // The second toast is still up 2.1 s after it began, which is 3.1 s after the first, and gone
    // at 2.4 s. A timer left over from the first would have ended it more than half a second too
    // early.
    RunSeconds(2.1f);
    EXPECT_TRUE(Named("littleItem")->IsActive());
    RunSeconds(0.3f);
    EXPECT_FALSE(Named("littleItem")->IsActive());
}

TEST_F(TextsAndTiming, TheDrumsStopOnTheTargetsDigits) {
    const auto panel = Make<RollPanel>("<RollPanel/>");
    panel->Run(12305, Note("stopped"));
    RunSeconds(5.7f);
    std::string read;
    // The third label of each strip is the one that the drum stops on.
    for (const Ref<Node>& drum : panel->OwnNode().Children()) read += drum->Child(0)->Child(2)->Get<Label>()->Text();
    // There are four drums, so of 12305 only the last four digits can be read.
    EXPECT_EQ(read, "2305");
    EXPECT_THAT(Heard(), ElementsAre("stopped"));
}

TEST_F(TextsAndTiming, ThingsComeAndGoOnTime) {
    Make<TimeDestroy>("<Delay id='late'/><TimeDestroy id='brief' life='2'/><TimeDestroy id='hidden' life='9'/>");
    const auto mask = UI::Get()->ShowWindow<UIMaskWindow>();
    EXPECT_FALSE(Named("late")->IsActive());
    // Switching it off removes it long before its life of 9 s is over, as the check at 1.1 s
    // shows.
    Named("hidden")->SetActive(false);
    RunSeconds(1.1f);
    EXPECT_TRUE(Named("late")->IsActive() && Named("brief") && mask->IsVisible());
    EXPECT_FALSE(Named("hidden"));
    // At 3.1 s the life of 2 s has passed, and the mask has gone by itself too.
    RunSeconds(2);
    EXPECT_FALSE(Named("brief") || mask->IsVisible());
}

TEST_F(TextsAndTiming, FillersTakeWhatTheirSiblingsLeave) {
    Make<UILayoutExpand>(
        "<Node id='row' size='1080 100'><Node size='300 100'/><Node size='200 100'/>"
        "<Node size='500 100' active='false'/><UILayoutExpand id='rest' parRect='row' size='10 100'/></Node>"
        "<ContentHeightFitter id='column' size='400 10'><Node size='400 120'/><Node size='400 80' "
        "active='false'/></ContentHeightFitter>");
    RunFrames();
    // The row of 1080 less 300 and 200 leaves 580; the inactive child of 500 takes no room.
    EXPECT_EQ(Named("rest")->SizeDelta().x, 580);
    // The column does count its inactive child: 120 + 80 = 200.
    EXPECT_EQ(Named("column")->SizeDelta().y, 200);
}

TEST_F(TextsAndTiming, AListItemOffTheScreenIsTransparentTillItComesBack) {
    Make<UIScrollRectHelper>(
        "<ScrollView anchor='fill' with='UIScrollRectHelper'><Node id='sheet' anchor='top-bar' height='6000'>"
        "<Node id='seen' anchor='top' size='1080 500'/><Node id='below' anchor='top' pos='0 -3000' "
        "size='1080 500'/></Node></ScrollView>");
    RunFrames();
    const auto alphaOf = [this](std::string_view item) { return Named(item)->GetOrAdd<Group>()->Alpha(); };
    EXPECT_EQ(alphaOf("seen"), 1);
    EXPECT_EQ(alphaOf("below"), 0);
    // The lower item now lies 200 below the top of the view, and the upper one, 500 tall, has left
    // over the top.
    Named("sheet")->SetAnchoredPosition({0, 2800});
    RunFrames(2);
    EXPECT_EQ(alphaOf("seen"), 0);
    EXPECT_EQ(alphaOf("below"), 1);
}

TEST_F(TextsAndTiming, APopUpDropsInAfreshAtEachShowing) {
    const auto drop = Make<PopUpAnim>(
        "<Node id='popup'><PopUpAnim transContent='content' transBtnClose='close' imgBtnClose='closeImage'/>"
        "<Node id='content' pos='0 100'/><Node id='close' pos='400 800'><Image id='closeImage'/></Node></Node>");
    // The second pass must start from the same places as the first: the content 62 below its rest
    // at 100, the button 170 above its rest at 800. Were the offsets taken from wherever things
    // last stood, the numbers would drift.
    for (int showing = 0; showing < 2; ++showing) {
        EXPECT_EQ(Named("content")->LocalPosition().y, 38) << showing;
        EXPECT_EQ(Named("close")->LocalPosition().y, 970) << showing;
        RunSeconds(0.8f);
        EXPECT_EQ(Named("content")->LocalPosition().y, 100) << showing;
        EXPECT_EQ(Named("content")->GetOrAdd<Group>()->Alpha(), 1) << showing;
        EXPECT_EQ(Named("close")->LocalPosition().y, 800) << showing;
        EXPECT_EQ(Named("closeImage")->Get<Image>()->Alpha(), 1) << showing;
        // Switching the node off and on is what starts the animation again.
        Named("popup")->SetActive(false);
        Named("popup")->SetActive(true);
    }
}

TEST_F(TextsAndTiming, APulseHoldsAtEachEndAndABobSwingsAroundWhereItStood) {
    Make<BreathComponent>(
        "<Image id='pulse' size='100' with='BreathComponent'/>"
        "<Node id='bob' pos='0 200' with='BreathComponent' breathType='VerticalMove' multiple='4'/>");
    const auto alphaOf = [this] { return Named("pulse")->Get<Image>()->Alpha(); };
    const auto heightOf = [this] { return Named("bob")->LocalPosition().y; };
    // It starts from 10 below, whatever its swing.
    EXPECT_LT(heightOf(), 192);
    // Whatever the random lag of up to 0.2 s, the pulse rests at its largest from 0.86 s to 0.99 s, and at its
    // smallest from 1.86 s to 1.99 s.
    RunSeconds(0.9f);
    EXPECT_FLOAT_EQ(Named("pulse")->LocalScale().x, 1.33f);
    EXPECT_EQ(alphaOf(), 1);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Named("pulse")->LocalScale().x, 1);
    EXPECT_EQ(alphaOf(), 0);

    // The start from 10 below is over by now, so the lowest and highest points are those of the
    // swing alone: 4 to either side of 200.
    float lowest = heightOf(), highest = lowest;
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames();
        lowest = std::min(lowest, heightOf());
        highest = std::max(highest, heightOf());
    }
    EXPECT_NEAR(lowest, 196, 0.1);
    EXPECT_NEAR(highest, 204, 0.1);
}

TEST_F(TextsAndTiming, TouchesPassOnlyThroughTheGuidesHole) {
    Make<Button>(
        "<Panel with='Button' anchor='fill'/><Node id='goal' size='200'/><UIMask anchor='fill' HollowOutArea='goal'/>")
        ->onClick.Add(Note("through"));
    // The hole covers the goal, 100 to each side of the middle. The tap at 150 falls on the mask
    // and the one at 50 goes through to the button, so a single note is left.
    Finger::Tap(Middle + Vec2{150, 0});
    Finger::Tap(Middle + Vec2{50, 0});
    EXPECT_THAT(Heard(), ElementsAre("through"));
}

namespace {

std::string SamplerPath() {
    std::string folder = Assets::ContentFolder();
    // Climbs from the content folder until a folder holds the tests, and gives up at a path of one
    // character, such as "/". In that case the path returned leads to no file.
    while (folder.size() > 1 && !Files::IsFolder(Files::Join(folder, "tests/game/widgets")))
        folder = Files::FolderOf(folder);
    return Files::Join(folder, "tests/game/widgets/WidgetSampler.xml");
}

/// Each page is 700 tall.
class PagedGrid : public UIOverviewPanel {
public:
    List<std::pair<int, int>> asked;

private:
    // Only notes the request; the test plays the answer itself by calling `OnAddGrid`.
    void AskForGrids() override { asked.push_back({m_iPage, m_iNum}); }
    void AddGrid() override { content->SetHeight(700 * m_iPage); }
};
REGISTER_COMPONENT(PagedGrid)

} // namespace

TEST_F(TextsAndTiming, AGridAsksForPagesOnlyPastItsEnd) {
    const auto grid = Make<PagedGrid>(
        "<PagedGrid fSpacingX='20'><Node id='m_Item' size='300 400'/>"
        "<ScrollView id='scrollView' size='1000' movement='Unrestricted'><Node id='content' "
        "height='1'/></ScrollView></PagedGrid>");
    // Three items of 300 with gaps of 20 take 940 of the 1000 across, so nine of them make three
    // rows.
    EXPECT_THAT(grid->asked, ElementsAre(std::pair(1, 9)));
    for (int page : {1, 2}) {
        // The first page leaves the content at 700, short of the view's 1000, so a second is asked
        // for at once. With the second it is 1400, and the count stays at 2.
        grid->OnAddGrid();
        RunFrames(3);
        EXPECT_EQ(grid->asked.Count(), 2) << page;
    }
    // The view now ends at 600 + 1000 = 1600, past the content's 1400, and the third request
    // follows.
    Named("content")->SetAnchoredPosition({0, 600});
    RunFrames(3);
    EXPECT_EQ(grid->asked.Count(), 3);
}

/// With WIDGET_SHOT set to a file, it also saves the picture.
TEST_F(TextsAndTiming, TheSamplerOfAllWidgetsRuns) {
    const auto bar = Make<UITopPanel>(Files::Read(SamplerPath()));
    User().SetTicket(1);
    // Starts the recovery of the missing ticket now, so the bar has a countdown to show.
    User().m_iLastFreeTicketTime = UtilTime::GetServerTime();
    bar->RefreshTopUI();
    bar->SetRedDot(ERedDotType::LobbyTopRMoney, true);
    m_root->GetInChildren<UIPropUse>()->Init();
    m_root->GetInChildren<UIDontShowToday>()->Init("Don't show again today", {}, [] { return true; });
    m_root->GetInChildren<UIPropBubble>()->ShowBubble(Named("pointedAt")->Position(), 102, -1, false);
    m_root->GetInChildren<DatePickerGroup>()->Init(DateTime(1998, 4, 17));
    m_root->GetInChildren<RollPanel>()->SetStartNum(1280);
    RunSeconds(1);
    bar->StartRoutine(bar->NumJump(1, 20, 123));
    RunSeconds(0.2f);
    // Without the variable the pointer is null and no picture is saved.
    if (const char* file = std::getenv("WIDGET_SHOT")) SaveScreenshot(file);
    EXPECT_THAT(TakeErrors(), ElementsAre());
}

} // namespace Zandrel
