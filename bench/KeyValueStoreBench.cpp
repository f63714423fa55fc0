#include <benchmark/benchmark.h>

#include "engine/io/KeyValueStore.h"
#include "support/TempFolder.h"

using namespace Engine;

/// What a frame pays for five writes to a store that holds twenty chapter scripts. The budget is 0.05 ms.
static void KeyValueStoreFrame(benchmark::State& state) {
    const TempFolder folder;
    KeyValueStore store(folder / "store");
    for (int chapter = 0; chapter < 20; ++chapter)
        store.SetString(Concat("script", chapter), std::string(100'000, 's'));
    store.Flush();
    int frame = 0;
    for (auto _ : state) {
        for (const char* key : {"onlineTime", "readTime", "line", "idleTime", "lastSeen"}) store.SetInt(key, ++frame);
        store.Commit();
    }
}
BENCHMARK(KeyValueStoreFrame)->Unit(benchmark::kMicrosecond)->Iterations(20'000);
