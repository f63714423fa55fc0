/*
 * Tests reading and writing through Files on real files, each test that needs a disk in a
 * temporary folder of its own. Direct writes report failure by throwing, queued ones through a
 * callback and the log, and reads must see queued writes as if they were done. The injected fault
 * outlasts the call that sets it, so the test that sets it also clears it.
 */
#include "engine/io/Files.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>

#include "support/TempFolder.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, AKilledWriterLeavesTheOldFileOrTheNew) {
    const TempFolder folder;
    const std::string path = folder / "save", before(300'000, 'a'), after(500'000, 'b');
    Files::Write(path, before);
    for (int round = 0; round < 25; ++round) {
        const pid_t writer = fork();
        // Must stop the test here: with -1 for the writer, the kill below would signal every
        // process this one may signal.
        ASSERT_GE(writer, 0);
        if (writer == 0)
            for (bool flip = true;; flip = !flip) Files::Write(path, flip ? after : before, {.sync = false});
        // Moves the kill from 1000 to 5080 microseconds after the fork over the 25 rounds, so that
        // it hits different moments of a write.
        usleep(1000 + 170 * round);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const std::string found = Files::Read(path);
        ASSERT_TRUE(found == before || found == after);
    }
    EXPECT_THAT(Files::ListFiles(folder.Path()), ElementsAre("save"));
}

TEST(Files, AFullDiskIsNamedAndLeavesTheOldFile) {
    const TempFolder folder;
    const std::string path = folder / "save";
    Files::Write(path, "old");
    Files::InjectFault(Files::EFault::DiskFull, "save");
    EXPECT_THAT([&] { Files::Write(path, "newer"); }, ThrowsMessage<FileError>(HasSubstr("Disk full")));
    EXPECT_THAT([&] { Files::Append(path, "more"); }, ThrowsMessage<FileError>(HasSubstr("Disk full")));

    Object owner;
    // Empty until the callback runs, so the comparison with false also fails if it never ran.
    std::optional<bool> worked;
    std::string logged;
    Log::OnEntry().Add(&owner, [&](const LogEntry& entry) { logged = entry.text; });
    Files::WriteLater(path, "queued", {}, {&owner, [&](bool result) { worked = result; }});
    ASSERT_TRUE(Workers::Drain());
    EXPECT_EQ(worked, false);
    EXPECT_THAT(logged, HasSubstr("Disk full"));

    Files::InjectFault(Files::EFault::None);
    // The queued write before it failed, so this append must be dropped although the disk works
    // again: the file stays "old".
    Files::AppendLater(path, "would follow a gap");
    EXPECT_EQ(Files::Read(path), "old");
}

TEST(Files, EverythingSeesTheQueuedWrites) {
    const TempFolder folder;
    const std::string path = folder / "deep/er/save";
    for (int i = 0; i < 50; ++i) {
        Files::WriteLater(path, Concat(i), {.ownerOnly = true});
        ASSERT_EQ(Files::Read(path), Concat(i));
    }
    Files::AppendLater(path, "!");
    EXPECT_THAT(Files::ListFilesRecursively(folder.Path()), ElementsAre("deep/er/save"));
    EXPECT_EQ(Files::Read(path), "49!");
    struct stat status {};
    // Asks the system directly, past the queue. The append must have kept the owner-only mode of
    // the writes before it.
    stat(path.c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    Files::WriteLater(path, "late");
    Files::DeleteFolder(folder / "deep");
    // Gives a write still queued its chance to run. It would create the folder again, as the first
    // write did.
    Files::Flush();
    EXPECT_FALSE(Files::Exists(path));
}

TEST(Files, APartIsReadWholeOrNotAtAllFromTheDiskAndFromAQueuedWrite) {
    const TempFolder folder;
    const std::string onDisk = folder / "on-disk", queued = folder / "queued";
    Files::Write(onDisk, "0123456789");
    Files::WriteLater(queued, "0123456789");
    // In 10 bytes, offset 10 with size 0 is an empty part, but offset 11 is outside. Offset 4 plus
    // SIZE_MAX wraps round to 3, so a check of the plain sum would let it pass.
    const struct {
        int64_t offset;
        std::size_t size;
        std::optional<std::string> part;
    } cases[] = {{0, 4, "0123"}, {6, 4, "6789"}, {10, 0, ""}, {3, 0, ""},
                 {7, 4, {}},     {11, 0, {}},    {-1, 2, {}}, {4, SIZE_MAX, {}}};
    for (const auto& [offset, size, part] : cases)
        for (const std::string& path : {onDisk, queued})
            EXPECT_EQ(Files::TryReadPart(path, offset, size), part) << path << " at " << offset << " for " << size;
    EXPECT_EQ(Files::TryReadPart(folder / "missing", 0, 1), std::nullopt);
    // Finishes the queued write while its folder still exists.
    Files::Flush();
}

TEST(Files, AnOutsideNameStaysInItsRoot) {
    EXPECT_EQ(Files::JoinInside("/root/", "a/../b\\c.txt"), "/root/b/c.txt");
    EXPECT_EQ(Files::JoinInside("/root", "..a"), "/root/..a");
    // The last name is built from single characters because a literal would end at its zero byte,
    // as the path would in a system call.
    for (const std::string& name : List<std::string>{"", "/etc", "..", "a/../../b", "./..", "..\\x", {'a', '\0', 'b'}})
        EXPECT_THROW(Files::JoinInside("/root", name), FileError) << name;
}
