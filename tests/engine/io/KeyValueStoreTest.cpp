/*
 * Tests the store through one file, which it extends block by block, a block for each commit that
 * has changes. Opening a second store on the same path shows what was really saved, not what the
 * first holds in memory. A temporary store saves its changes when it is destroyed, at the end of
 * its statement.
 */
#include "engine/io/KeyValueStore.h"

#include "engine/io/Files.h"
#include "engine/io/Paths.h"

using namespace Engine;

namespace {

std::string StorePath() {
    return Files::Join(Paths::Data(), "preferences.store");
}

/// A store of two blocks; gives the size of the first.
std::size_t WriteTwoBlocks() {
    KeyValueStore store(StorePath());
    store.SetString("account", "ada");
    store.Flush();
    store.SetInt("chapter", 2);
    store.SetInt("line", 40);
    // Measured while the store still lives, so only the flushed block counts. The destructor then
    // writes "chapter" and "line" as the second.
    return Files::Size(StorePath());
}

} // namespace

TEST(KeyValueStore, TheLoopSavesEachFrameAndSmallChangesStaySmall) {
    KeyValueStore& store = KeyValueStore::Main();
    store.SetString("script", std::string(200'000, 'x'));
    store.SetInt("gone", 1);
    Loop::Step();
    // Taken after the long script is saved, so the growth measured below comes from the three
    // small changes alone: under 100 bytes, not another 200,000.
    const int64_t size = Files::Size(StorePath());
    store.SetInt("line", -7);
    store.SetFloat("volume", 0.25f);
    store.Delete("gone");
    Loop::Step();
    EXPECT_THAT(Files::Size(StorePath()) - size, testing::AllOf(testing::Gt(0), testing::Lt(100)));

    const KeyValueStore other(StorePath());
    EXPECT_EQ(other.GetString("script").size(), 200'000u);
    EXPECT_EQ(other.GetInt("line"), -7);
    EXPECT_EQ(other.GetFloat("volume"), 0.25f);
    // "line" holds an int, so asking for a string gives the fallback.
    EXPECT_EQ(other.GetString("line", "another type"), "another type");
    EXPECT_FALSE(other.Has("gone"));
}

TEST(KeyValueStore, TheFileDoesNotGrowWithoutBound) {
    KeyValueStore store(StorePath());
    for (char fill = 'a'; fill <= 'z'; ++fill) {
        store.SetString("script", std::string(200'000, fill));
        store.Commit();
    }
    store.Flush();
    // The 26 commits carry 5,200,000 bytes, so the file must have shed old values on the way.
    EXPECT_LT(Files::Size(StorePath()), 2'000'000);
    EXPECT_EQ(KeyValueStore(StorePath()).GetString("script").back(), 'z');
}

TEST(KeyValueStore, ACrashInMidCommitLosesOnlyThatCommit) {
    const std::size_t firstBlock = WriteTwoBlocks();
    const std::string whole = Files::Read(StorePath());
    // Cuts the second block at every fifth byte, beginning with nothing left of it.
    for (std::size_t size = firstBlock; size < whole.size(); size += 5) {
        Files::Write(StorePath(), whole.substr(0, size), {.sync = false});
        KeyValueStore(StorePath()).SetInt("later", 1);
        // Finding "later" shows that the new block was put where a reader gets to it, not behind
        // the torn remains.
        EXPECT_THAT(KeyValueStore(StorePath()).Keys(), testing::ElementsAre("account", "later"));
    }
    // A cut block is no damage: no copy is set aside.
    EXPECT_EQ(Files::ListFiles(Paths::Data()).Count(), 1);
}

TEST(KeyValueStore, ADamagedStoreIsSetAsideAndTheErrorSaysWhere) {
    WriteTwoBlocks();
    std::string damaged = Files::Read(StorePath());
    // The length stays whole and only the content is wrong, which tells damage from a cut. The
    // first block still gives "account".
    damaged.back() ^= 1;
    Object owner;
    std::string logged;
    Log::OnEntry().Add(&owner, [&](const LogEntry& entry) { logged = entry.text; });

    // The second round must take a new number and leave the first copy in place.
    for (const std::string ending : {".damaged-1", ".damaged-2"}) {
        Files::Write(StorePath(), damaged);
        KeyValueStore(StorePath()).SetInt("later", 1);
        EXPECT_THAT(logged, testing::HasSubstr(StorePath() + ending));
        EXPECT_EQ(Files::Read(StorePath() + ending), damaged);
        EXPECT_THAT(KeyValueStore(StorePath()).Keys(), testing::ElementsAre("account", "later"));
    }
}

TEST(KeyValueStore, ChangesOutlastAFullDisk) {
    WriteTwoBlocks();
    KeyValueStore store(StorePath());
    Files::InjectFault(Files::EFault::DiskFull);
    store.SetInt("chapter", 3);
    store.Commit();
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(KeyValueStore(StorePath()).GetInt("chapter"), 2);

    Files::InjectFault(Files::EFault::None);
    // Nothing is set again: the store itself must have kept the change that failed to save.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(KeyValueStore(StorePath()).GetInt("chapter"), 3);
}
