#include <benchmark/benchmark.h>

#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Paths.h"
#include "game/kernel/LevelStartor.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/saves/DataLocalRecord.h"
#include "game/reader/state/DataStoryBookRecord.h"
#include "game/reader/state/StoryDataMgr.h"
#include "support/TempFolder.h"

using namespace Zandrel;

namespace {

/// The global objects, on a home of their own.
struct Game {
    Game() {
        Paths::SetHome(folder / "home");
        LevelStartor::SetupGlobal();
    }
    ~Game() {
        Loop::Reset();
        Files::Flush();
        KeyValueStore::CloseMain();
        Paths::SetHome(formerHome);
    }

    const std::string formerHome = Paths::Home();
    const TempFolder folder;
};

/// What the main thread pays for one saved line, with 200 books on record. The budget is 2 ms.
void SavedLine(benchmark::State& state) {
    const Game game;
    StoryDataMgr story;
    for (int role = 0; role < 20; ++role)
        for (int item = 1; item <= 10; ++item) story.GetRole(Concat("role", role))->SetItem(Concat("item", item), item);
    for (int bigBookId = 0; bigBookId < 200; ++bigBookId)
        LocalRecord().GetBookRecord(bigBookId)->endStorage = story.storageInfo;
    const auto book = MakeShared<DataOfficialBook>();
    for (auto _ : state) {
        ++story.cmdIndex;
        LocalRecord().SaveChapterRecord(book, story);
    }
}
BENCHMARK(SavedLine)->Unit(benchmark::kMillisecond)->Iterations(200);

/// Five of a player's settings, written in one frame. The budget is 0.05 ms.
void SettingsOfAFrame(benchmark::State& state) {
    const Game game;
    int frame = 0;
    for (auto _ : state) {
        for (const char* key : {"onlineTime", "readTime", "line", "idleTime", "lastSeen"})
            ISavedPrefs::SetInt(key, ++frame, true);
        KeyValueStore::Main().Commit();
    }
}
BENCHMARK(SettingsOfAFrame)->Unit(benchmark::kMicrosecond)->Iterations(20'000);

} // namespace
