/*
 * Runs the installation of the shipped package and of later updates against the local content
 * server. Start restarts the game, announces a version, starts the update and boots the roots; a
 * test then alternates between waiting for an alert or the end and pressing a button through
 * Answer. Publish packs a newer edition whose sky picture is 20 wide instead of 10, so SkyWidth
 * tells which edition is installed.
 */
#include "engine/gfx/Texture.h"
#include "engine/io/Paths.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/resources/ResLoader.h"
#include "game/resources/ResourceAlert.h"
#include "game/resources/ResourceHelpers.h"
#include "game/resources/ResourcesTest.h"
#include "game/resources/install/InternalBookResMgr.h"
#include "game/resources/install/InternalResUpdate.h"

namespace Zandrel {
namespace {

using testing::ElementsAre, testing::IsEmpty, testing::StartsWith;

const std::string PictureBundle = "ResourcesInternal/system-texture-picture.assetbundle";

class ResourceInstall : public ResourcesTest {
protected:
    ResourceInstall() {
        // Alerts are collected here, so that a wait can stop at one and Answer can press its
        // button.
        ResourceAlert::StandIn().Add(this, [this](const ResourceAlert& alert) { m_alerts.push_back(alert); });
    }

    void Start(const std::string& announced = "V3.1.2.0") {
        Restart();
        DataCenter::Get()->SetSystemVersion(announced);
        m_update = Node::Create("update")->Add<InternalResUpdate>();
        m_update->StartProcess();
        Boot();
        RunToAlertOrEnd();
    }
    void RunToAlertOrEnd() {
        ASSERT_TRUE(
            RunUntil([&] { return !m_alerts.empty() || m_update->GetCurProcess() == EInternalResProcess::Finished; }));
    }
    void Answer(std::string_view message, Action<> ResourceAlert::*button) {
        // Exactly one alert may be waiting. The list is emptied before the button is pressed, so
        // an alert raised by the button itself is kept and ends the next wait.
        ASSERT_THAT(m_alerts, ElementsAre(testing::Field(&ResourceAlert::message, StartsWith(std::string(message)))));
        (std::exchange(m_alerts, {})[0].*button)();
        RunToAlertOrEnd();
    }
    void Publish(std::size_t extraBytes) {
        m_content.Put("update/files/System/Texture/Picture/sky.svg", SampleContent::Drawing(20));
        m_content.Put("update/files/System/Extra/filler.txt", std::string(extraBytes, 'x'));
        m_content.options.updateVersion = "V3.1.2.1";
        m_content.options.updateFolder = m_content.folder / "update";
        Repack();
    }
    static int SkyWidth() { return ResLoader::LoadTexture("System/Texture/Picture/sky")->Width(); }
    static std::string InstalledVersion() { return ISavedPrefs::GetString("system_version", false); }

    Ref<InternalResUpdate> m_update;
    List<ResourceAlert> m_alerts;
};

TEST(ResourceVersions, CompareAsNumbersWithAMissingPartBelowAnyOther) {
    const auto older = [](std::string_view stored, std::string_view announced) {
        return *ResourceHelpers::ParseVersion(stored) < *ResourceHelpers::ParseVersion(announced);
    };
    // A missing fourth part ranks below a given one, parts compare as numbers so that 10 is above
    // 9, and the case of the v does not matter. A version needs that v and two to four numeric
    // parts.
    EXPECT_TRUE(older("v1.2.3", "v1.2.3.1"));
    EXPECT_TRUE(older("v1.9", "V1.10"));
    EXPECT_FALSE(older("v1.3", "v1.2.9"));
    EXPECT_FALSE(older("v1.2.3", "v1.2.3"));
    for (const char* malformed : {"1.2.3", "v1", "v1.x", "v1.2.3.4.5", ""})
        EXPECT_FALSE(ResourceHelpers::ParseVersion(malformed)) << malformed;
}

TEST(ResourceVersions, UpdateOnlyToAHigherRevisionOfTheSameBuild) {
    EXPECT_TRUE(InternalResUpdate::ComparisonVersion("V3.1.2.9", "V3.1.2.10"));
    for (const char* announced : {"V3.1.2.5", "V3.1.2.3", "V3.1.3.9", "", "V3.1.2.x", "3.1.2.9"})
        EXPECT_FALSE(InternalResUpdate::ComparisonVersion("V3.1.2.5", announced)) << announced;
}

TEST_F(ResourceInstall, CopiesThePackageAndMendsItLater) {
    // The record claims a higher version than the package has; the start must copy the package all
    // the same and bring the record down to it.
    ISavedPrefs::SetString("system_version", "V3.1.2.7", false);
    Start();
    EXPECT_EQ(SkyWidth(), 10);
    EXPECT_EQ(InstalledVersion(), "V3.1.2.0");
    EXPECT_TRUE(Roots().internalFileSystem()->IsFileExists("System/Texture/Picture/sky"));

    Files::Write(DataFile(PictureBundle), "damaged");
    // A bundle found in temp at the start must not be moved in among the installed ones, while the
    // damaged one is replaced.
    Files::Write(DataFile("ResourcesInternal/temp/left-over.assetbundle"), "of an update that was cut off");
    Start();
    EXPECT_EQ(SkyWidth(), 10);
    EXPECT_FALSE(Files::Exists(DataFile("ResourcesInternal/left-over.assetbundle")));
}

TEST_F(ResourceInstall, InstallsASmallUpdateUnaskedAndKeepsIt) {
    Publish(1);
    Fault("V3.1.2/FileSystem.zip", 200, "not an archive");
    Start("V3.1.2.1");
    EXPECT_EQ(SkyWidth(), 20);
    EXPECT_TRUE(Roots().internalFileSystem()->IsFileExists("System/Extra/filler"));
    TakeRequests();
    Start("V3.1.2.1");
    EXPECT_EQ(SkyWidth(), 20);
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(ResourceInstall, AsksBeforeALargeUpdateAndInstallsAllOfItOrNothing) {
    const auto question = "A new game patch V3.1.2.1 is available. The new patch is 1.50 MB. Update now?";
    // The filler of 3 << 19 is 1572864 bytes, one and a half times 1048576, hence the 1.50 MB in
    // the question.
    Publish(3 << 19);
    Fault("V3.1.2/system-texture", 200, "corrupt");
    Start("V3.1.2.1");
    Answer(question, &ResourceAlert::onConfirm);
    Answer("Update failed. Try again?", &ResourceAlert::onCancel);
    EXPECT_EQ(InstalledVersion(), "V3.1.2.0");
    EXPECT_EQ(SkyWidth(), 10);
    // The filler's bundle was not the corrupt one, but it must be held back together with it.
    EXPECT_FALSE(ResLoader::LoadText("System/Extra/filler"));

    LiftFaults();
    Start("V3.1.2.1");
    const std::string obstacle = DataFile("ResourcesInternal/system-extra.assetbundle");
    // Writing below this path makes a folder where the bundle belongs, so the update cannot be put
    // in place even though its download works.
    Files::Write(obstacle + "/in the way", "x");
    Answer(question, &ResourceAlert::onConfirm);
    EXPECT_EQ(InstalledVersion(), "V3.1.2.0");
    Files::DeleteFolder(obstacle);
    Answer("Update failed. Try again?", &ResourceAlert::onConfirm);
    EXPECT_EQ(InstalledVersion(), "V3.1.2.1");
    EXPECT_EQ(SkyWidth(), 20);
}

TEST_F(ResourceInstall, UnpacksTheShippedBookUntilThatHasWorked) {
    Boot();
    TakeRequests();
    const Ref<InternalBookResMgr> book = InternalBookResMgr::Get();
    const auto unpack = [&] {
        // Success takes both an ended routine and a ready book. A failed run must leave the
        // manager able to start over, as the second call does without a restart.
        const RoutineHandle routine = book->StartRoutine(book->UnZipBookResources());
        return RunUntil([&] { return !routine.IsRunning(); }) && book->IsReady();
    };
    Files::InjectFault(Files::EFault::WriteFails, "ResourcesDisk/");
    EXPECT_FALSE(unpack());
    Files::InjectFault(Files::EFault::None);
    EXPECT_TRUE(unpack());

    Load(EResDownloadDir::ResourcesDisk, "Books/quillmere_vow_remake/bg/hall");
    Load(EResDownloadDir::ResourcesAsset, "Books/quillmere_vow_remake/bg/yard/yard");
    EXPECT_THAT(TakeRequests(), IsEmpty());
    EXPECT_TRUE(ResLoader::LoadBlueprint("Books/quillmere_vow_remake/bg/yard/yard"));
}

using ResourceInstaller = GameTest;

TEST_F(ResourceInstaller, RecordsOnlyWhatItCopiedAndGoesOnToTheLogin) {
    const std::string list = Files::Join(Paths::Data(), "FileList.txt");
    const auto install = [&] {
        Scenes::Load("Installer");
        RunFrames(2);
        EXPECT_TRUE(RunUntil([] { return Scenes::Current() == "Login"; }));
        return Files::Read(list);
    };
    Files::InjectFault(Files::EFault::WriteFails, ".assetbundle");
    // With no bundle copied the list holds just its header, so the next run copies them all and
    // ends with the package's own list.
    EXPECT_EQ(install(), "FileName\tVersion\tMd5\n");
    Files::InjectFault(Files::EFault::None);
    EXPECT_EQ(install(), Files::Read(Assets::ContentFolder() + "/package/PackagedAssets/FileList.txt"));
}

} // namespace
} // namespace Zandrel
