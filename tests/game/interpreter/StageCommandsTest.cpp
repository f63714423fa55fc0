/*
 * Reads scripts whose commands change the stage, and checks what is then seen and what is saved:
 * scenes, cameras, masks, effects, calls, letters, items, outfits, music and videos. Tests run
 * frames until a given line is current or waiting and then look at the stage, the windows or the
 * story data. Others call SetCurCmdIndex after Read, so that earlier lines are replayed and not
 * watched, or restore a saved state directly. Stage and windows carry over from one Read to the
 * next within a test, so several tests set or read their starting values first.
 */
#include "engine/canvas/Graphic.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/gfx/Camera.h"
#include "game/interpreter/BookScriptCmdFrame.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/interpreter/BookScriptWaitingCmd.h"
#include "game/reader/roles/ActorImage.h"
#include "game/reader/roles/BookRoleMgr.h"
#include "game/reader/stage/ScreenShape.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/reader/support/ChapterTest.h"
#include "game/script/BookContext.h"
#include "game/script/BookScriptParserList.h"
#include "game/storywindows/collections/UIBookCollectionWindow.h"
#include "game/storywindows/ending/UIBookEndingWindow.h"
#include "game/storywindows/hud/ScreenEffectWindows.h"
#include "game/storywindows/letters/UIBookLetterWindow.h"
#include "game/storywindows/lines/UIRoleTalkWindow.h"
#include "game/storywindows/phone/UIBookPhoneTalkWindow.h"
#include "game/storywindows/things/UIStoryPropsWindow.h"
#include "game/storywindows/things/UIStoryVideoWindow.h"
#include "game/ui/UI.h"
#include "game/ui/WindowTemplates.h"

namespace Zandrel {
namespace {

using testing::ElementsAre;

/// A chapter of the skeletal sample book, read on its stage with the story's windows.
class StageCommandsTest : public ChapterTest {
protected:
    // The two frames at the end let the newly opened book and windows settle before a script is
    // read.
    void SetUp() override {
        StageTest::SetUp();
        Open(EBook::Skeletal);
        if (!UI::Get()) UI::CreateForScene(EDomain::BookReader)->ignoreDomain = true;
        RunFrames(2);
    }

    // Asks for the wait and the line together, so the wait of the line just tapped is not taken
    // for the next one and no extra frame is needed after Continue. It returns false on a timeout,
    // and the caller decides whether to stop.
    bool ReachWait(std::string_view line, float seconds = 10) {
        return RunUntil([&] { return m_cmds->IsWaiting() && Current() == line; }, seconds);
    }
    static List<std::string> StepsOf(const Shared<BookScriptCmd>& cmd) {
        List<std::string> names;
        for (const auto& step : cmd.As<BookScriptWaitingCmd>()->GetSubCmds())
            names.push_back(WindowTemplates::ClassName(typeid(*step)));
        return names;
    }
    // A missing or hidden window counts as 0, the same as a clear one. The colour's own alpha
    // would not do, as it says nothing about whether the window is shown.
    float BlackAlpha() const {
        const auto black = UI::Get()->FindWindow<UIBookBlackWindow>();
        return black && black->IsVisible() ? black->GetBG()->GetColor().a : 0;
    }
    float MaskAlpha() const { return m_stage->maskImage->GetAlpha(); }
};

TEST_F(StageCommandsTest, TheFirstSceneComesOutOfBlackAndALaterOneFadesThroughItsColour) {
    Read("* scene street_night\nMara : One\n* scene room_storm left (color: white time: 2)\nMara : Two");
    ASSERT_TRUE(RunUntil([&] { return m_stage->bgName() == "street_night"; }));
    EXPECT_FLOAT_EQ(BlackAlpha(), 1) << "black at once, with no fade out";
    ASSERT_TRUE(ReachWait("Mara : One"));
    EXPECT_FLOAT_EQ(BlackAlpha(), 0);
    EXPECT_EQ(m_reader->storyData->sceneName, "street_night");

    m_cmds->Continue();
    const auto black = UI::Get()->FindWindow<UIBookBlackWindow>();
    // -1 means that the fade has not been seen yet. The time is taken in the first frame with any
    // cover, so the tap and the frames before the scene line do not count towards the 2 seconds.
    float fadeStart = -1;
    ASSERT_TRUE(RunUntil([&] {
        if (fadeStart < 0 && BlackAlpha() > 0) fadeStart = Time::Now();
        return m_stage->bgName() == "room_storm";
    }));
    EXPECT_NEAR(Time::Now() - fadeStart, 2, 0.1f) << "the line's own time";
    EXPECT_GT(black->GetBG()->GetColor().r, 0.9f) << "white";
    const float fadeIn = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return BlackAlpha() == 0; }));
    // The way back takes half a second. The time given in the line holds for the fade out alone.
    EXPECT_NEAR(Time::Now() - fadeIn, 0.5f, 0.1f);
    EXPECT_EQ(m_reader->storyData->sceneName, "room_storm");
}

TEST_F(StageCommandsTest, ABlackOutHidesTheSceneChangesBetweenItsTwoStars) {
    Read("Mara : Before\n*\n* scene street_night\n* scene room_storm\n*\nMara : After");
    ASSERT_TRUE(ReachWait("Mara : Before"));
    m_cmds->Continue();
    // The first star has done its work by the time the scene line is current: the flag is set and
    // the cover is full. The scene's steps then hold no fade of their own, just the hiding, the
    // loading and the camera.
    EXPECT_TRUE(RunUntil([&] { return Current() == "* scene street_night"; }));
    EXPECT_TRUE(m_cmds->bIsOpenCloseCamera);
    EXPECT_FLOAT_EQ(BlackAlpha(), 1);
    EXPECT_THAT(StepsOf(m_cmds->GetCurCmd()), ElementsAre("BookSubCmdHideAllWindow", "BookSubCmdActorMotionHide",
                                                          "BookSubCmdLoadScene", "BookSubCmdSceneCameraMove"));
    ASSERT_TRUE(ReachWait("Mara : After"));
    EXPECT_FALSE(m_cmds->bIsOpenCloseCamera);
    EXPECT_EQ(m_stage->bgName(), "room_storm");
    EXPECT_FLOAT_EQ(BlackAlpha(), 0);
}

TEST_F(StageCommandsTest, AResumeLoadsOnlyTheSavedBackground) {
    Read("* scene street_night\nMara : One\n* scene room_storm\nMara : Two\n* scene street_night\nMara : Three");
    // Set after Read, as a save would have it. The walk to "Two" goes over both scene lines, and
    // the background has to come from this name and not from the lines.
    m_reader->storyData->sceneName = "room_storm";
    m_cmds->SetCurCmdIndex(Line("Mara : Two")->index);
    EXPECT_EQ(m_stage->bgName(), "room_storm");
    EXPECT_EQ(m_reader->storyData->sceneName, "room_storm") << "a replayed scene line records nothing";
    EXPECT_FALSE(m_cmds->bIsOpenCloseCamera);
}

TEST_F(StageCommandsTest, TheActorsCameraIsWaitedForAndTheWholeStagesIsNot) {
    Read("* scene street_night\n>>\nMara : Near\n>>r\nMara : Role near\n>>>\nMara : Close");
    ASSERT_TRUE(ReachWait("Mara : Near"));
    m_cmds->Continue();
    EXPECT_TRUE(RunUntil([&] { return Current() == ">>r"; }));
    // Half of the 0.6 seconds, so the camera command must still be current.
    RunSeconds(0.3f);
    EXPECT_EQ(Current(), ">>r") << "the role cameras take 0.6 s";
    EXPECT_TRUE(ReachWait("Mara : Role near"));
    // The script has a small r; the saved form is in capitals, as in the states restored in the
    // next test.
    EXPECT_EQ(m_reader->storyData->zCameraR, ">>R");
    m_cmds->Continue();
    // Asks for the line to be current, not for its wait, so the frame of the close-up has to be up
    // as soon as the line begins.
    EXPECT_TRUE(RunUntil([&] { return Current() == "Mara : Close"; }));
    EXPECT_TRUE(UI::Get()->IsWindowVisible<UIBookCloseUpWindow>());
}

TEST_F(StageCommandsTest, AResumeInsideACloseUpShowsItsFrameAndLiftsTheBoards) {
    StoryDataMgr& saved = *m_reader->storyData;
    // A role camera, when one is saved, decides over the depth of the stage. ">>>R" gives a
    // close-up although the depth is Far, and ">R" gives none although the depth is Closeup.
    // Without one the depth decides, and the boards are lifted by 170 for the stage's close-up
    // against 300 for the role's.
    const struct {
        int lastDeep;
        std::string zCameraR;
        bool frame;
        float offset;
    } cases[] = {
        {int(ECameraDis::Closeup), "", true, -170},
        {int(ECameraDis::Far), ">>>R", true, -300},
        {int(ECameraDis::Closeup), ">R", false, 0},
        {int(ECameraDis::Near), "", false, 0},
    };
    for (const auto& [lastDeep, zCameraR, frame, offset] : cases) {
        saved.lastDeep = lastDeep;
        saved.zCameraR = zCameraR;
        m_reader->RestoreReadState();
        RunSeconds(1);
        EXPECT_EQ(UI::Get()->IsWindowVisible<UIBookCloseUpWindow>(), frame) << lastDeep << zCameraR;
        EXPECT_EQ(UIRoleTalkWindow::GetOffset(), offset) << lastDeep << zCameraR;
    }
}

TEST_F(StageCommandsTest, TheEndingRoleIsFramedForItsSexAndTheScreensShape) {
    // The ending window is not opened. Its placing of the role needs just a picture to draw into,
    // so a bare node under the UI serves.
    const Ref<RawImage> picture = Node::Create("picture", UI::Get()->GetNode())->Add<RawImage>();
    const Ref<Actor> mainPlayer = UIBookEndingWindow::PlaceEndingRole(picture);
    ASSERT_TRUE(mainPlayer);
    // The presets of a man and of anyone else, each corrected for how much taller than 16:9 the screen is.
    const float y =
        mainPlayer->IsMan() ? 14.6f - 2.1f * ScreenShape::Tallness() : 13.4f - 1.7f * ScreenShape::Tallness();
    // The camera's height falls as the screen gets taller. At a Tallness of 0.1, for instance, a
    // man's 14.6 becomes 14.39 and the other preset's 13.4 becomes 13.23.
    const Ref<Camera> camera = m_roles->cameraBookEnding;
    EXPECT_NEAR(camera->OwnNode().Position().y, y, 1e-4);
    EXPECT_EQ(camera->OrthographicSize(), mainPlayer->IsMan() ? 7.8f : 7.4f);
}

TEST_F(StageCommandsTest, AShakeJoltsOnlyTheSceneCameraAndPutsItBack) {
    Read("* + shake (5)\nMara : After");
    const Ref<Node> camera = m_rig->cameraScene->GetNode();
    const Vec3 before = camera->LocalPosition();
    const Vec3 role = m_rig->cameraRole->GetNode()->LocalPosition();
    // Collected over the whole run, because the camera is back in its place at the end and a
    // single look then would show no movement.
    bool moved = false;
    EXPECT_TRUE(RunUntil(
        [&] {
            moved = moved || camera->LocalPosition() != before;
            // Checked each time the condition is asked, so even a jolt of one frame in the role's
            // camera would be caught.
            EXPECT_EQ(m_rig->cameraRole->GetNode()->LocalPosition(), role);
            return Current() == "Mara : After";
        },
        1));
    EXPECT_TRUE(moved);
    EXPECT_EQ(camera->LocalPosition(), before);
}

TEST_F(StageCommandsTest, EffectsAreRecordedOnceAndClosedByName) {
    // The same effect is opened twice but must be saved once, and the close of a name that was
    // never opened must neither stop the reading nor touch the rain.
    Read("* + rain_light\n* + rain_light\n* - nothing_open\nMara : Rain\n* - rain_light\nMara : Dry");
    ASSERT_TRUE(ReachWait("Mara : Rain"));
    EXPECT_THAT(m_reader->storyData->effectArr, ElementsAre("rain_light"));
    m_cmds->Continue();
    ASSERT_TRUE(ReachWait("Mara : Dry"));
    EXPECT_TRUE(m_reader->storyData->effectArr.empty());
}

TEST_F(StageCommandsTest, AResumeUncoversTheStageThatAMaskOrClosedEyesCovered) {
    struct Case {
        std::string_view script, target;
    };
    const Case cases[] = {
        {"* scene mask\nMara : Dark\n* scene mask 0\nMara : Light", "Mara : Light"},
        {"* + mask (100828, 55)\nMara : Dark\n* - mask\nMara : Light", "Mara : Light"},
        {"* + closeeye\nMara : Dark\n* + openeye 2\nMara : Light", "Mara : Light"},
    };
    for (const Case& c : cases) {
        // Starts each round with a covered stage, so that an alpha of 0 can come only from the
        // resume and not from a mask that was never up.
        m_stage->maskImage->SetAlpha(1);
        Read(c.script);
        m_cmds->SetCurCmdIndex(Line(c.target)->index);
        RunSeconds(0.2f);
        EXPECT_FLOAT_EQ(MaskAlpha(), 0) << c.script;
        EXPECT_FALSE(UI::Get()->IsWindowVisible<UIStoryEyeCloseWindow>()) << c.script;
    }
}

TEST_F(StageCommandsTest, AMaskIsWaitedForUnlessDialogueFollows) {
    Read("* + mask (100828, 55)\nMara : Dark\n* - mask\n* + mask (000000, 100)\n* wait 0\nMara : Again");
    // Asks for the current line and not for its wait, so that the mask is caught on its way and
    // still faint.
    ASSERT_TRUE(RunUntil([&] { return Current() == "Mara : Dark"; }));
    EXPECT_LT(MaskAlpha(), 0.3f) << "the line speaks while the mask comes";
    m_cmds->Continue();
    EXPECT_TRUE(RunUntil([&] { return Current() == "* + mask (000000, 100)"; }));
    // The second mask is followed by a wait command and not by a spoken line, so it holds the
    // reading. After half a second it is still the current command.
    RunSeconds(0.5f);
    EXPECT_EQ(Current(), "* + mask (000000, 100)");
    EXPECT_TRUE(ReachWait("Mara : Again"));
    EXPECT_FLOAT_EQ(MaskAlpha(), 1);
}

TEST_F(StageCommandsTest, ACallTakesItsLinesAndAResumeInsideItReopensIt) {
    const std::string script = "* call Juno\nJuno : Hello?\nMara : It is me.\n* call end\nMara : Alone again";
    Read(script);
    ASSERT_TRUE(ReachWait("Juno : Hello?", 5));
    // The manager holds the phone window for as long as the call lasts. Lines read meanwhile go
    // there, which is why the usual talk window must not be visible.
    ASSERT_TRUE(m_cmds->curPhoneWindow);
    EXPECT_FALSE(UI::Get()->IsWindowVisible<UIRoleTalkWindow>());
    m_cmds->Continue();
    ASSERT_TRUE(ReachWait("Mara : It is me.", 5));
    m_cmds->Continue();
    ASSERT_TRUE(ReachWait("Mara : Alone again", 5));
    EXPECT_FALSE(m_cmds->curPhoneWindow);
    EXPECT_FALSE(UI::Get()->FindWindow<UIBookPhoneTalkWindow>()) << "every call starts afresh";

    Read(script);
    // The call line is replayed and opens the window again before the target. In the next round
    // the walk goes over "call end" as well, so no window may be left.
    m_cmds->SetCurCmdIndex(Line("Mara : It is me.")->index);
    EXPECT_TRUE(m_cmds->curPhoneWindow);
    Read(script);
    m_cmds->SetCurCmdIndex(Line("Mara : Alone again")->index);
    EXPECT_FALSE(m_cmds->curPhoneWindow);
}

TEST_F(StageCommandsTest, LetterLinesFillOneBoardATapEach) {
    // The sound between two letter lines must not close the board, or the paragraphs would be
    // split over two boards.
    Read("letter One.\n* play sound phone_ring\nletter Two.\nletter Three.\nMara : Done");
    for (const char* line : {"letter One.", "letter Two.", "letter Three."}) {
        ASSERT_TRUE(ReachWait(line, 5)) << line;
        EXPECT_TRUE(UI::Get()->IsWindowVisible<UIBookLetterWindow>()) << line;
        m_cmds->Continue();
    }
    // Counted right after the last tap, with no frame run since, so the board still has its three
    // paragraphs.
    EXPECT_EQ(UI::Get()->FindWindow<UIBookLetterWindow>()->ParagraphCount(), 3);
    ASSERT_TRUE(ReachWait("Mara : Done", 5));
    // The board is hidden by the first line that is no letter, and not by the tap on the last
    // letter.
    EXPECT_FALSE(UI::Get()->IsWindowVisible<UIBookLetterWindow>());
}

TEST_F(StageCommandsTest, StripCountersChangeAlsoWhileHiddenAndOtherItemsAlways) {
    // Adds a strip item by a table of its own: a row of column names, then one item, with tabs
    // between the cells. It has to be there before the script is read.
    m_reader->configItemPropList.AppendContent("test", "id\tname\ticon\tpropType\tcolor\n9\tMAGIC\tmagic\t\tFFD080\n");
    Read("* MAGIC + 3\n* magic + 2\n* salt_letter - 1\n* gain logbook\nMara : Counted");
    ASSERT_TRUE(ReachWait("Mara : Counted"));
    EXPECT_EQ(BookContext::Current().ItemCount("MAGIC"), 5) << "a hidden strip loses no change; lower case counts too";
    // Counts start at 0 and may go below it, so taking one away from nothing gives -1.
    EXPECT_EQ(BookContext::Current().ItemCount("salt_letter"), -1);
    EXPECT_EQ(BookContext::Current().ItemCount("logbook"), 1);
}

TEST_F(StageCommandsTest, ACollectedFindIsKeptOnceAndClosingItsWindowReadsOn) {
    Read("* glass_green + 1\n* glass_green + 1\nMara : After");
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(RunUntil([&] { return m_cmds->IsWaiting(); }, 5));
        const auto window = UI::Get()->FindWindow<UIBookCollectionWindow>();
        ASSERT_TRUE(window && window->IsVisible());
        EXPECT_TRUE(window->IsFromCmd());
        // Closing the window is what ends the command's wait; no tap is sent. The two frames after
        // it let the command leave, as the next round would otherwise find the same wait again.
        window->Hide();
        RunFrames(2);
    }
    ASSERT_TRUE(ReachWait("Mara : After", 5));
    EXPECT_THAT(m_reader->storyData->GetCollectList(ECollectType::Collect), ElementsAre("glass_green"));
}

TEST_F(StageCommandsTest, ARememberedOutfitComesBackAtEachReset) {
    m_reader->configAvatarList.LoadContent(
        "avatar", "id\tname\tpartId\tavatarName\tavatarNo\thideHair\n1\tMara\t9\tsunhat\t1\t0\n");
    Read(
        "* Mara outfit record\n* Mara hat sunhat (condition: never_had)\n* Mara hat null\n* Mara hat record\n"
        "* Mara hat reset\n* Mara love - 2\n* Mara model Juno\nMara : Done");
    const auto record = m_reader->storyData->GetRole("Mara");
    // Set after Read and before the first frame, so the "record" line finds outfit 1 and remembers
    // it.
    record->SetAvatar(EAvatar::outfit, 1);
    ASSERT_TRUE(ReachWait("Mara : Done"));
    EXPECT_EQ(record->GetAvatar(EAvatar::outfit)->recordIndex, 1);
    // "null" takes the hat off, which is -1. That is then recorded, so the reset puts back -1 and
    // not a hat.
    EXPECT_EQ(record->GetAvatar(EAvatar::hat)->index, -1) << "the failed condition changed nothing";
    EXPECT_EQ(record->GetAvatar(EAvatar::hat)->recordIndex, -1);
    EXPECT_EQ(record->GetProp("love"), -2);
    EXPECT_EQ(record->modelName, "Juno");
}

TEST_F(StageCommandsTest, TheLastMusicPlayedIsKeptForAResumeEvenAfterAStop) {
    Read("* play music theme_calm\n* play sound phone_ring 2\n* stop music\n* stop sound\nMara : Quiet");
    ASSERT_TRUE(ReachWait("Mara : Quiet"));
    EXPECT_EQ(m_reader->storyData->musicRes, "theme_calm");
    // Emptied so that the name checked below can come only from the replay of the music line.
    m_reader->storyData->musicRes.clear();
    Read("* play music theme_calm\nMara : Quiet");
    m_cmds->SetCurCmdIndex(Line("Mara : Quiet")->index);
    EXPECT_EQ(m_reader->storyData->musicRes, "theme_calm") << "a replayed music line records it";
}

TEST_F(StageCommandsTest, AVideoThatCannotPlayClosesAndTheStoryGoesOn) {
    AddResource(EResSubDir::video, "court_arrival", "court_arrival", "en_salt_letter");
    Read("* + court_arrival\nMara : After");
    EXPECT_TRUE(RunUntil([&] { return UI::Get()->IsWindowVisible<UIStoryVideoWindow>(); }, 2));
    // Two seconds in, the video's command is still current although nothing plays. It is given up
    // within the 4 seconds that follow, and its window is removed, not just hidden.
    RunSeconds(2);
    EXPECT_EQ(Current(), "* + court_arrival");
    EXPECT_TRUE(ReachWait("Mara : After", 4));
    EXPECT_FALSE(UI::Get()->FindWindow<UIStoryVideoWindow>());
}

TEST_F(StageCommandsTest, AChapterWithBrokenLinesReachesItsEnd) {
    // A video that the book lists but cannot be had, a tune and a label that do not exist, a role that the book does
    // not cast and a line that means nothing: each is passed over, and the story goes on.
    AddResource(EResSubDir::video, "court_arrival", "court_arrival", "en_salt_letter");
    Read(
        "Mara : One\nthis line means nothing at all\n* goto nowhere\nStranger : Who?\n* play music no_such_tune\n"
        "* + court_arrival\nMara : Last\nend\nMara : Behind the end");
    ASSERT_TRUE(ReachWait("Mara : One"));
    m_cmds->Continue();
    ASSERT_TRUE(RunUntil([&] { return UI::Get()->IsWindowVisible<UIStoryVideoWindow>(); }, 2));
    // The lines before the video are passed without a stop of their own that the test would have
    // to tap away, except for "One".
    RunSeconds(2.5f);
    EXPECT_EQ(Current(), "* + court_arrival") << "the video's window waits for its time-out";
    ASSERT_TRUE(ReachWait("Mara : Last", 4));
    EXPECT_FALSE(UI::Get()->FindWindow<UIStoryVideoWindow>());
    m_cmds->Continue();
    EXPECT_FALSE(RunUntil([&] { return Current() == "Mara : Behind the end"; }, 2)) << "nothing is read after the end";
    // After "end" no command is current, so the reading has stopped and is not merely waiting
    // somewhere else.
    EXPECT_EQ(Current(), "-");
    // The broken lines may have recorded errors. They are taken out here without being compared,
    // as the test is about reaching the end.
    TakeErrors();
}

TEST_F(StageCommandsTest, CommandsAreWrittenBackAsTheScriptHasThem) {
    struct Case {
        std::string_view line, format;
    };
    // Where the script leaves a value out, the written form names it: a scene gets "middle", a
    // camera move 1 and a call the role's sex. A count of 1 for a sound stays unwritten.
    const Case cases[] = {
        {"* scene street_night", "*scene street_night middle"},
        {"* scene mask", "*scene mask"},
        {"* scene mask 0", "*scene mask 0"},
        {"* camera left", "*camera left 1"},
        {"* camera right 0.5", "*camera right 0.5"},
        {">>r", ">>R"},
        {"* + closeup", "*+closeup"},
        {"* + closeup1", "*+closeup1"},
        {"* - closeup1", "*-closeup1"},
        {"* + shake (5)", "*+shake(5)"},
        {"* + light (FFD080, 40)", "*+light(FFD080, 40)"},
        {"* + waterwave (3)", "*+waterwave(3)"},
        {"* + rain_light", "*+rain_light"},
        {"* play sound phone_ring", "*play sound phone_ring"},
        {"* play sound phone_ring 3", "*play sound phone_ring 3"},
        {"* music volume 0.5 (2)", "*music volume 0.5(2)"},
        {"* call Juno", "*call Juno (female)"},
        {"letter Dear you", "letter Dear you"},
        {"* gain logbook", "*gain logbook"},
        {"* Mara love - 2", "*Mara love -2"},
        {"* salt_letter + 1", "*salt_letter +1 "},
    };
    for (const Case& c : cases) {
        Read(c.line);
        EXPECT_EQ(Lines().front()->Format(), c.format) << c.line;
    }
}

} // namespace
} // namespace Zandrel
