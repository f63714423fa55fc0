#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/platform/boot/BootFiles.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/resources/FileSystem.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResourcesTest.h"

namespace Zandrel {
namespace {

/// The boot's downloads of the tables, against a content server of its own.
class BootTables : public ResourcesTest {
protected:
    static std::string Marker() { return Roots().lobbyFileSystem()->GetFileStreamPath() + "UnzipSuccess.txt"; }
    /// The unpacked table of world parameters, as the lobby root keeps it.
    static std::string Unpacked() {
        for (const std::string& name : Files::ListFiles(Roots().lobbyFileSystem()->GetFileStreamPath()))
            if (Strings::Contains(name, "world_param"))
                return Files::Read(Roots().lobbyFileSystem()->GetFileStreamPath() + name);
        return {};
    }

    /// Up to the table archive's step, which begins only once the dependencies are in.
    Shared<BootFiles> Download() {
        auto files = MakeShared<BootFiles>();
        files->StartLoader();
        EXPECT_TRUE(RunUntil([&] { return files->HasDependencies(); }));
        return files;
    }
    void Unzip(BootFiles& files) {
        const auto done = MakeShared<bool>(false);
        files.HandleUnzip({this, [done] { *done = true; }});
        ASSERT_TRUE(RunUntil([&] { return *done; }));
    }
    void NewWorldParams(std::string_view speed) {
        m_content.Put("content/a/tables/world_param.tsv", Concat("Key\tValue\nspeed\t", speed, "\n"));
        Repack();
    }
};

TEST_F(BootTables, ANewArchiveIsUnpackedEvenWhenTheAppEndedBeforeItsTurn) {
    Boot();
    Unzip(*Download());
    ASSERT_TRUE(Files::Exists(Marker()));
    const std::string before = Unpacked();
    ASSERT_FALSE(before.empty());

    // The next start finds a new archive, and ends after it has arrived but before it is unpacked.
    NewWorldParams("2");
    Restart();
    Boot();
    auto files = MakeShared<BootFiles>();
    files->StartLoader();
    EXPECT_FALSE(Files::Exists(Marker())) << "the marker of the old archive is still there while the new one comes";
    ASSERT_TRUE(RunUntil([&] { return files->HasDependencies(); }));
    files = nullptr;

    // The start after that has the new archive already, and must unpack it all the same.
    Restart();
    Boot();
    Unzip(*Download());
    EXPECT_TRUE(Files::Exists(Marker()));
    EXPECT_NE(Unpacked(), before);
}

TEST_F(BootTables, AnArchiveAlreadyUnpackedIsNotUnpackedAgain) {
    Boot();
    Unzip(*Download());
    const std::string unpacked = Roots().lobbyFileSystem()->GetFileStreamPath();
    for (const std::string& name : Files::ListFiles(unpacked))
        if (Strings::Contains(name, "world_param")) Files::Write(unpacked + name, "left as it was", {.sync = false});

    Restart();
    Boot();
    Unzip(*Download());
    EXPECT_EQ(Unpacked(), "left as it was");
}

TEST_F(BootTables, AnotherReleaseEmptiesTheInstalledResourcesAndAHotUpdateOfThisOneStays) {
    const std::string installed = Files::Join(Paths::Data(), "ResourcesInternal");
    const std::string file = Files::Join(installed, "system-texture-picture.assetbundle");
    for (const auto& [stored, used, emptied] : {std::tuple{"", "V3.1.2.0", false},
                                                {"V3.1.2.5", "V3.1.2.5", false},
                                                {"V3.1.2.0", "V3.1.2.0", false},
                                                {"V3.0.9.1", "V3.1.2.0", true},
                                                {"V3.10.2.0", "V3.1.2.0", true},
                                                {"junk", "V3.1.2.0", true}}) {
        Files::Write(file, "installed", {.sync = false});
        ISavedPrefs::SetString(ISavedPrefs::SystemVersion, stored, false);
        EXPECT_EQ(BootFiles::CheckVersion(), used) << stored;
        EXPECT_EQ(ISavedPrefs::GetString(ISavedPrefs::SystemVersion, false), used) << stored;
        EXPECT_EQ(Files::Exists(file), !emptied) << stored;
        EXPECT_TRUE(Files::IsFolder(installed)) << stored;
    }
}

} // namespace
} // namespace Zandrel
