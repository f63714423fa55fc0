/*
 * Times two basics of the engine: a frame over nodes that do nothing, and the reading of JSON into
 * typed records.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/Scene.h"

namespace Engine {
namespace {

void FrameWithIdleNodes(benchmark::State& state) {
    const Ref<Node> root = Node::Create("root");
    for (int i = 0; i < state.range(0); ++i) Node::Create("idle", root)->Add<Component>();
    // One step ahead of the loop keeps the nodes' first frame out of the timing. The run with 0
    // nodes is the base to subtract from the run with 10,000.
    Loop::Step(1);
    for (auto _ : state) Loop::Step();
    Loop::Reset();
}
BENCHMARK(FrameWithIdleNodes)->Arg(0)->Arg(10'000)->Unit(benchmark::kMillisecond);

struct Entry {
    int id = 1001;
    int64_t updateTime = 1'798'000'000'000;
    float progress = 0.42f;
    std::string title = "The Salt Letter";
    std::string blurb = "A lighthouse keeper's daughter finds a letter that was posted forty years too late.";
    List<int> tags{1, 4, 11};
    // Json works from this list of members, so a new one has to be named here too.
    FIELDS(Entry, id, updateTime, progress, title, blurb, tags)
};

void JsonIntoRecords(benchmark::State& state) {
    const std::string text = Json::Write(List<Entry>(2000));
    for (auto _ : state) benchmark::DoNotOptimize(Json::Read<List<Entry>>(text));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(JsonIntoRecords)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine
