/*
 * Renders sample books on the stage and judges the pixels read back: framing on several screen
 * shapes, effects that come and go, a half-faded actor, and extra textures that are filmed just
 * while shown. Open comes first in each test, since it fills the stage, camera and role handles;
 * actors then enter, and frames or seconds pass where something moves. Picture draws again before
 * it reads, so a change made just before it is already in the picture.
 */
#include <cstdlib>

#include "engine/gfx/Camera.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/Screen.h"
#include "engine/io/Files.h"
#include "engine/motion/skeleton/SkeletonRenderer.h"
#include "game/reader/roles/ActorImage.h"
#include "game/reader/support/StageTest.h"
#include "support/PixelMatchers.h"

namespace Zandrel {
namespace {

class StagePicturesTest : public StageTest {
protected:
    /// With STAGE_PICTURES set to a folder, each picture is kept there to be looked at.
    static Bitmap Picture(const Shared<RenderTexture>& texture, const std::string& name) {
        Display::Draw();
        Bitmap picture = texture->ReadPixels();
        if (const char* folder = std::getenv("STAGE_PICTURES"))
            Files::Write(Files::Join(folder, name + ".png"), picture.EncodePng());
        return picture;
    }
    Bitmap Picture(const std::string& name) { return Picture(m_rig->rt(), name); }

    /// The share of a coarse grid of points at which the two differ.
    static float Difference(const Bitmap& a, const Bitmap& b) {
        // Taking each seventh pixel both ways gives 155 columns and 275 rows on a screen of 1080
        // by 1920, so 42625 points. A limit of 0.0003 is then passed from 13 differing points on.
        int differing = 0, all = 0;
        for (int y = 0; y < Screen::Height(); y += 7)
            for (int x = 0; x < Screen::Width(); x += 7, ++all)
                differing += !testing::Value(a.GetPixel(x, y), LooksLike(b.GetPixel(x, y)));
        return float(differing) / float(all);
    }

    /// The stage has no edge in sight, and the actor is there with room above its head.
    void ExpectWellFramed(const std::string& name) {
        SCOPED_TRACE(name);
        const int right = Screen::Width() - 1, last = Screen::Height() - 1;
        m_rig->cameraScene->SetBackgroundColor(Color::Clear());
        const Bitmap with = Picture(name);
        for (const auto& [x, y] : {std::pair(0, 0), {right, 0}, {0, last}, {right, last}})
            EXPECT_EQ(with.GetPixel(x, y).a, 1);

        // The role camera now films into rt2, where the actor stands without the stage and its
        // outline can be read from alpha. It is switched back because the same rig takes the next
        // picture.
        m_rig->SetCameraRoleForPhoneState(true);
        Display::Draw();
        const Bitmap alone = m_rig->rt2()->ReadPixels();
        m_rig->SetCameraRoleForPhoneState(false);
        const auto covered = [&](int y) {
            int count = 0;
            for (int x = 0; x <= right; ++x) count += alone.GetPixel(x, y).a > 0.5f;
            return count;
        };
        EXPECT_GT(covered(last / 2), 100);
        // The emptier of the two end rows must hold nothing. The body may run out of the picture
        // at one end while the other stays free for the head, whichever end row 0 is.
        EXPECT_EQ(std::min(covered(0), covered(last)), 0) << "the head is cut";
    }

    std::string FirstBackground() { return m_reader->configResList.FindFirstRes(EResSubDir::bg)->name; }
};

TEST_F(StagePicturesTest, EveryKindOfBookIsFramedOnEveryScreen) {
    for (int height : {1920, 2340, 2400, 1440}) {
        Screen::SetShape(1080, height);
        for (EBook book : {EBook::Layered, EBook::Skeletal, EBook::OldStyle}) {
            Open(book);
            const std::string name = Format("{0}_{1}_", height, int(book));
            const List<std::string> cast = m_reader->configResList.FindAllRoleName();
            m_stage->LoadBG(FirstBackground(), false, true);

            m_rig->MoveToScenePosImmediate(EScenePos::left);
            Ref<Actor> actor = Enter(cast[0], EScenePos::left);
            actor->PlayAnimation(EFaceExpress::smile);
            RunFrames(2);
            ExpectWellFramed(name + "a_far");
            m_roles->UnloadCurRole();

            m_rig->MoveToScenePosImmediate(EScenePos::right);
            m_rig->All_MoveToDis(ECameraDis::Closeup);
            // Unlike the Immediate moves this one takes time, so the camera gets 0.7 seconds
            // before the actor is placed in front of it.
            RunSeconds(0.7f);
            actor = Enter(cast[1], EScenePos::right);
            actor->PlayAnimation(EFaceExpress::angry);
            RunFrames(2);
            ExpectWellFramed(name + "b_close");
            m_roles->UnloadCurRole();

            m_rig->MoveToScenePosImmediate(EScenePos::middle);
            m_rig->All_MoveToDisImmediate(ECameraDis::Face);
            Enter(cast[0], EScenePos::middle, true);
            ExpectWellFramed(name + "c_choosing");
        }
    }
}

TEST_F(StagePicturesTest, EachEffectShowsAndLeavesNothingBehind) {
    Open(EBook::Layered);
    m_stage->LoadBG("night_sky", false, true);
    const Ref<Actor> ada = Enter("ada", EScenePos::middle);
    const Bitmap plain = Picture("effect_none");

    for (const auto& row : m_reader->configResList.FindResByType(EResSubDir::effect)) {
        if (row->type == "effect_hang") continue;
        // Shader effects are switched on at the camera rig, the others are loaded onto the stage.
        // A loaded one with a skeleton must also be told to play.
        if (row->type == "effect_shader")
            m_rig->ChangeEffect(row->resName, -1);
        else if (const auto rain = m_stage->LoadEffect(row->name)->Get<SkeletonRenderer>())
            rain->Play(row->type, true);
        RunSeconds(row->type == "effect_model" ? 0.4f : 1);
        EXPECT_GT(Difference(plain, Picture("effect_" + row->name)), 0.0003f) << row->name;
        // Both ways of ending run for each row, however it began. The pause that follows keeps one
        // effect from counting in the picture of the next.
        m_rig->StopEffect();
        m_stage->UnloadEffect(row->name);
        RunSeconds(1.2f);
    }
    ada->LoadDiamondAvatarEffect();
    ada->LoadPayClothEffect();
    RunSeconds(0.4f);
    EXPECT_GT(Difference(plain, Picture("effect_purchase")), 0.002f);
    // The cloth effect gets no unload call of its own, yet the last comparison allows no differing
    // point, so it too must be gone after this second, as must all traces of the loop.
    ada->UnloadDiamondAvatarEffect();
    RunSeconds(1);
    EXPECT_EQ(Difference(plain, Picture("effect_none")), 0);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(StagePicturesTest, AFadingActorIsOnePictureWithNoLayersShowingThrough) {
    Open(EBook::Layered);
    const Ref<Actor> ada = Enter("ada", EScenePos::middle);
    const Bitmap opaque = Picture("fade_1");
    ada->SetAlpha(0.5f);
    const Bitmap half = Picture("fade_half");
    // Half alpha over black halves each channel, so 0.8 becomes 0.4. Layers faded one by one would
    // fail here: two of them at one half cover 0.75 where they overlap, and the lower one shows
    // through.
    for (int y = 100; y < 1900; y += 100)
        EXPECT_THAT(half.GetPixel(560, y), LooksLike((opaque.GetPixel(560, y) * 0.5f).WithAlpha(1)));
}

TEST_F(StagePicturesTest, CopiesAndPlaceholdersAreFilmedOnlyWhileShown) {
    Open(EBook::Layered);
    m_stage->LoadBG(FirstBackground(), false, true);
    m_stage->closeup->SetActive(true);
    m_stage->closeup->SetPosition({0, 7, 0});
    m_rig->All_MoveToDisImmediate(ECameraDis::Closeup);
    EXPECT_TRUE(Enter("stranger", EScenePos::middle, true)->useShadow);
    RunSeconds(2.2f);
    Picture("other_placeholder");
    EXPECT_FALSE(m_roles->FittingRoomTexture()->IsUploaded());

    const Ref<Actor> copy = m_roles->LoadMainActor();
    copy->ChangeAvatar(EAvatar::outfit, 3);
    m_roles->LoadMainPlayerByBookEnding();
    m_roles->SetBookEndingCameraNormal();
    RunFrames();
    EXPECT_EQ(Picture(m_roles->FittingRoomTexture(), "other_fitting").GetPixel(960, 960).a, 1);
    EXPECT_EQ(Picture(m_roles->BookEndingTexture(), "other_ending").GetPixel(960, 960).a, 1);

    // Hiding the copy must give the fitting room's texture back within the next frames, not merely
    // stop its updates.
    copy->SetVisible(false, false);
    RunFrames();
    EXPECT_FALSE(m_roles->FittingRoomTexture()->IsUploaded());
}

} // namespace
} // namespace Zandrel
