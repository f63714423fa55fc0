/*
 * Exercises the stage around the actors: resource names, backgrounds, cameras, screen effects,
 * sound, resuming, and installing packed books. Each test but the one for packed books drives the
 * stage, its camera rig, the resource loader or the sound manager directly, with the saved story
 * data as the state they share. Loading and movement take time, so tests run frames or seconds, or
 * wait for a condition, before they look. Several also read the reported errors, to tell a quiet
 * fallback from a refusal.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/io/Files.h"
#include "game/kernel/device/SoundManager.h"
#include "game/kernel/nodes/SceneNodeExtension.h"
#include "game/reader/resources/BookResourcesZipTool.h"
#include "game/reader/stage/BookSoundMgr.h"
#include "game/reader/stage/CameraFilter.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/reader/support/StageTest.h"
#include "game/resources/FileSystemMgr.h"

namespace Zandrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using BookStageTest = StageTest;

TEST_F(BookStageTest, NamesResolveToPathsThatStayInsideTheBooks) {
    Open(EBook::Skeletal);
    const BookResLoader& loader = *m_reader->storyResLoader;
    // Registers an item whose resource is an absolute path, which ItemResName must refuse further
    // down.
    AddResource(EResSubDir::item, "trap", "/etc/passwd", "common");
    m_reader->storyData->GetRole("mara")->SetAvatar(EAvatar::hair, 2);

    // The name is matched without regard to case and comes back in lower case, from the book's own
    // folder. The next name is found in the common folder.
    EXPECT_EQ(loader.BgResName("HARBOUR_DUSK"), "Books/en_salt_letter/bg/harbour_dusk");
    EXPECT_EQ(loader.BgResName("night_sky"), "Books/common/bg/night_sky");
    EXPECT_TRUE(loader.LoadItem("old_key"));
    // An unknown video gives an empty name without an error, unlike the unknown role below.
    EXPECT_EQ(loader.GetVideResNameOrCommon("nothing"), "");
    EXPECT_EQ(loader.IconFaceResName("mara", "female"), "Books/common/icon/face_thumb/mara_1_2_thumb");
    // A role that is not known falls back to the common picture for the sex given, whatever its
    // case.
    EXPECT_EQ(loader.IconFaceResName("nobody", "MALE"), "Books/common/icon/face_thumb/Common_Male_thumb");
    EXPECT_THAT(TakeErrors(), ElementsAre());

    EXPECT_EQ(loader.BgResName("../../../x"), "");
    EXPECT_EQ(loader.ItemResName("trap"), "");
    EXPECT_EQ(loader.RoleResName("nobody"), "");
    // The errors come in the order of the three calls above: two unsafe paths, then the missing
    // role. All three calls return an empty name.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unsafe"), HasSubstr("Unsafe"),
                                          "en_salt_letter, RoleResName role name not found:nobody"));
}

TEST_F(BookStageTest, AChapterOfALayeredBookNeedsItsRolesAtlases) {
    Open(EBook::Layered);
    List<std::string> files;
    for (const auto& info : m_reader->storyResLoader->GetBookResList(2, "")) files.push_back(info.fileName);
    // Looks for a single atlas and not the whole list, so other resources of the chapter may
    // change freely.
    EXPECT_THAT(files, testing::Contains("101200001"));
}

TEST_F(BookStageTest, ALateBackgroundShowsOnlyIfItIsStillWanted) {
    Open(EBook::Skeletal);
    // Plays the part of a finished download. The resource is registered before the stage is told,
    // so that it can be found at once, and two frames are run for the background to appear.
    const auto arrive = [&](const std::string& name) {
        AddResource(EResSubDir::bg, name, "night_sky", "common", "image");
        const auto download = MakeShared<DownloadFileInfo>();
        download->fileName = "Books/common/bg/" + name;
        download->status = EResDownloadStatus::Success;
        m_stage->OnDownloadFinished(download);
        RunFrames(2);
    };
    EXPECT_FALSE(m_stage->LoadBG("first", true, true));
    // This request replaces the one for "first". When "first" then arrives, the scene must stay
    // empty.
    EXPECT_FALSE(m_stage->LoadBG("second", true, true));
    arrive("first");
    EXPECT_TRUE(m_stage->IsSceneEmpty());
    arrive("second");
    EXPECT_FALSE(m_stage->IsSceneEmpty());
    const Ref<Node> shown = m_stage->GetSceneObj();
    // Asking again for the background on show gives back the same node instead of building
    // another.
    EXPECT_EQ(m_stage->LoadBG("second", true, true), shown);
}

TEST_F(BookStageTest, TheCamerasTurnToEachSpeakerAndBack) {
    Open(EBook::Skeletal);
    m_stage->LoadBG("night_sky", false, true);
    const auto sceneAt = [&] { return m_rig->cameraScene->OwnNode().Position(); };
    int arrivals = 0;
    const Action<> arrived{this, [&] { ++arrivals; }};

    Enter("mara", EScenePos::left);
    const Ref<Actor> theo = m_roles->LoadActor("theo");
    theo->scenePos = EScenePos::right;
    m_rig->MoveToRolePos(theo, arrived);
    // The callback must wait for the move to end, not run as it starts.
    EXPECT_EQ(arrivals, 0);
    RunSeconds(0.5f);
    EXPECT_NEAR(sceneAt().x, 0.48f, 1e-5);
    // The actor's place on the right is 1 + 1.15 at the normal camera distance. A near shot brings
    // it in by 0.4.
    EXPECT_NEAR(theo->GetPos().x, 2.15f, 1e-5);
    m_rig->MoveToRolePos(theo, arrived);
    // The cameras are already there, so the second call reports its arrival at once, with no time
    // run in between.
    EXPECT_EQ(arrivals, 2);
    m_rig->MoveSceneToMiddleImmediate();
    EXPECT_NEAR(sceneAt().x, 0, 1e-5);

    m_rig->MoveToScenePosImmediate(EScenePos::left);
    // Moving to the top changes the height but keeps the sideways position that the move to the
    // left gave.
    m_rig->MoveToScenePosImmediate(EScenePos::top);
    EXPECT_NEAR(sceneAt().x, -5.12f, 1e-4);
    EXPECT_NEAR(sceneAt().y, 0.12f, 1e-4);

    // As at a resume: the second move ends the first, and must still get there.
    m_rig->All_MoveToDis(ECameraDis::Near, arrived);
    m_rig->Role_MoveToDis(ECameraDis::Near);
    RunSeconds(1);
    // The count is still 2: a move that is cut short does not call back. The scene camera stays at
    // size 5, while the role camera reaches its near size of 3.5.
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(m_rig->GetCameraSize(), 5);
    EXPECT_EQ(m_rig->cameraRole->OrthographicSize(), 3.5f);
    EXPECT_EQ(m_reader->storyData->zCameraR, ">>R");
}

TEST_F(BookStageTest, TallScreensRaiseAndShrinkTheActors) {
    Screen::SetShape(1080, 2400);
    Open(EBook::Skeletal);
    const Ref<Actor> mara = m_roles->LoadActor("mara");
    EXPECT_NEAR(m_rig->GetRoleAdaptationValue(mara, false), 0.67f, 1e-4);
    EXPECT_NEAR(mara->GetAdaptationScale(false), 1.12f / 1.25f, 1e-4);
    // The shape changes while the book is open. The actor's hiding distance and the height of the
    // render texture must follow it without the book being opened again.
    Screen::SetShape(1080, 1620);
    EXPECT_NEAR(mara->GetHidePos().x - mara->GetPos().x, -3.1875f, 1e-4);
    EXPECT_EQ(m_rig->rt()->Height(), 1620);
}

TEST_F(BookStageTest, ScreenEffectsEndWithoutBeingDrawn) {
    Open(EBook::Skeletal);
    m_rig->ChangeEffect("shader_drunk2", 2);
    // The Ref turns false once the filter is destroyed, even though the test still holds it. The
    // effect lasts 2 seconds, so it is alive at 1.9 and gone at 2.1.
    const Ref<CameraFilter> filter = m_rig->GetPostEffect();
    RunSeconds(1.9f);
    EXPECT_TRUE(filter);
    RunSeconds(0.2f);
    EXPECT_FALSE(filter);
}

TEST_F(BookStageTest, AResumeBringsBackTheSceneItsEffectsMusicAndCameras) {
    Open(EBook::Layered);
    StoryDataMgr& saved = *m_reader->storyData;
    // The saved state is filled in before RestoreReadState is called, since that call reads it to
    // rebuild the stage.
    saved.sceneName = "study_search";
    saved.musicRes = "theme_calm";
    saved.shaderEffect = "dizzy";
    saved.hangEffect = "candle_glow";
    saved.lastDeep = int(ECameraDis::Near);
    saved.cameraPos = "Right";
    m_reader->RestoreReadState();
    RunFrames(2);

    const Ref<Node> glow = SceneNodeExtension::FindObject(m_stage->GetSceneObj(), "candle_glow");
    ASSERT_TRUE(glow);
    EXPECT_TRUE(glow->IsActiveSelf());
    EXPECT_TRUE(m_rig->GetPostEffect());
    // Size 5 is the normal distance and a smaller size is nearer. The saved Right gives the scene
    // camera a position above 0.
    EXPECT_LT(m_rig->GetCameraSize(), 5);
    EXPECT_GT(m_rig->cameraScene->OwnNode().Position().x, 0);
    const Ref<AudioSource> music = SoundManager::Get()->m_music->GetAudioSource();
    // The clip loads in the background, so playing has to be waited for.
    EXPECT_TRUE(RunUntil([&] { return music->IsPlaying(); }));
    EXPECT_THAT(TakeErrors(), ElementsAre());
}

TEST_F(BookStageTest, AResumeFramesTheSavedSpeakerAsBefore) {
    Open(EBook::Skeletal);
    m_stage->LoadBG("night_sky", false, true);
    StoryDataMgr& saved = *m_reader->storyData;
    // The fast run framed the heroine on the left; the line saved was the other speaker's, on the right.
    Enter("mara", EScenePos::left);
    saved.sceneOffsetFlag = 2;
    saved.lastDeep = int(ECameraDis::Near);
    m_reader->RestoreReadState();
    // Same position as a normal move to a speaker on the right, so the framing left over from mara
    // is gone.
    EXPECT_NEAR(m_rig->cameraScene->OwnNode().Position().x, 0.48f, 1e-5);

    // He stands where he stood at the near shot, which brings the sides in.
    const Ref<Actor> theo = m_roles->LoadActor("theo");
    theo->scenePos = EScenePos::right;
    m_rig->MoveToRolePosImmediate(theo);
    EXPECT_NEAR(m_rig->cameraScene->OwnNode().Position().x, 0.48f, 1e-5);
    // 1 + 1.15 is the place at normal distance, and 0.4 comes off for the near shot, giving 1.75.
    // The camera must not shift a second time.
    EXPECT_NEAR(theo->GetPos().x, 1 + 1.15f - 0.4f, 1e-5);
}

TEST_F(BookStageTest, SoundsLowerTheMusicUntilTheLastHasEnded) {
    Open(EBook::Skeletal);
    const BookResLoader& loader = *m_reader->storyResLoader;
    const Ref<AudioSource> music = SoundManager::Get()->m_music->GetAudioSource();
    loader.PlayMusic("theme_calm", 0, true);
    ASSERT_TRUE(RunUntil([&] { return music->IsPlaying(); }));

    loader.PlayMusic("door_knock", 3, false);
    // Two sources playing means that the knock has joined the music, so its effect on the volume
    // can be measured from here.
    ASSERT_TRUE(RunUntil([] { return Audio::Playing().size() == 2; }));
    RunSeconds(2);
    EXPECT_FLOAT_EQ(music->Volume(), 0.3f);
    EXPECT_TRUE(RunUntil([&] { return music->Volume() == 1; }));

    // Neither of these has loaded when it is overtaken.
    const auto calm = music->Clip();
    loader.PlayMusic("theme_tense", 0, true);
    loader.PlayMusic("theme_calm", 0, true);
    // Returning to the current music must cancel the one still loading. The wait is meant to run
    // out: if theme_tense arrived late and took over, the clip would change within it.
    EXPECT_FALSE(RunUntil([&] { return music->Clip() != calm; }, 1));
    loader.PlayMusic("chime", 0, true);
    loader.StopAudio(true);
    // Stopping must also cover a clip that has not finished loading, or chime would begin to play
    // after the stop.
    EXPECT_FALSE(RunUntil([&] { return music->IsPlaying(); }, 1));
}

TEST_F(BookStageTest, AClipThatFailedIsTriedAgain) {
    Open(EBook::Skeletal);
    const std::string folder = FileSystemMgr::Get()->diskFileSystem()->GetFileStreamPath() + "Books/common/music/";
    BookSoundMgr::Get()->LoadAndPlay("Books/common/music/late", 1, false);
    // Waits for the failure to be reported before the file is supplied, so that the first attempt
    // cannot succeed late and hide what is being tested.
    ASSERT_TRUE(RunUntil([&] { return !TakeErrors().empty(); }));
    Files::Copy(folder + "chime.mp3", folder + "late.mp3");
    // The same name must be looked up on disk again. If the failure were remembered, the clip
    // would stay silent although its file is now there.
    BookSoundMgr::Get()->LoadAndPlay("Books/common/music/late", 1, false);
    EXPECT_TRUE(RunUntil([] { return !Audio::Playing().empty(); }, 2));
}

TEST_F(BookStageTest, APackedBookInstallsAgain) {
    Open(EBook::Skeletal);
    const auto disk = FileSystemMgr::Get()->diskFileSystem();
    const std::string path = disk->GetFileStreamPath() + "Books/x/config/role.txt";
    const auto file = MakeShared<DownloadFileInfo>();
    file->url = "ResourcesDisk/Books/x/config/role.txt";
    file->md5 = "abc";
    Files::Write(path, "rows");
    BookResourcesZipTool::WriteToLocal({file});
    // With the original deleted, the contents read below can only have come out of the package.
    Files::Delete(path);
    BookResourcesZipTool::UnZipBookResources();
    EXPECT_EQ(Files::TryRead(path), "rows");
    // The record is found by the path without "ResourcesDisk/" and without the extension, and it
    // keeps the md5 given when packing.
    EXPECT_EQ(disk->FindLocalFileInfo("Books/x/config/role")->md5, "abc");
    EXPECT_THAT(TakeErrors(), ElementsAre()) << "a good install is no fault to report";

    // A listed name that would lead out of the resources is refused, whichever way it is written.
    for (const std::string name : {"../../escaped.txt", "/tmp/escaped.txt", "Books/../../escaped.txt"}) {
        // The source file is really there each time, so a missing file cannot be the reason why
        // nothing is installed.
        Files::Write(Files::Join(BookResourcesZipTool::faPath(), "escaped.txt"), "rows");
        FileSystemInfo listed;
        listed.fileName = name;
        listed.IsDisk = 1;
        BookResourcesZipTool::CopyFileToPersist(listed);
        EXPECT_FALSE(disk->FindLocalFileInfo(name)) << name;
    }
    EXPECT_FALSE(Files::Exists(disk->GetFileStreamPath() + "../../escaped.txt"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unsafe"), HasSubstr("Unsafe"), HasSubstr("Unsafe")));
}

} // namespace
} // namespace Zandrel
