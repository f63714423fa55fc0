#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/canvas/text/Label.h"
#include "engine/scene/Loop.h"
#include "support/CanvasScene.h"

namespace Engine {
namespace {

/// A card with a picture, a title and a button.
Ref<Node> MakeRow(const Ref<Node>& parent, float height) {
    const Ref<Node> row = CanvasScene::Box(parent, {0, height});
    row->Add<Panel>()->SetRadius(16);
    row->Add<Row>()->SetSpacing(16);
    CanvasScene::Box(row, {height, height})->Add<Image>();
    const Ref<Node> title = CanvasScene::Box(row);
    title->Add<Label>()->SetText("The lantern on the quay");
    title->Add<LayoutItem>()->SetFlex(1);
    const Ref<Node> button = CanvasScene::Box(row, {200, height});
    button->Add<Panel>()->SetRadius(height);
    button->Add<Button>();
    return row;
}

/// A hundred rows, three hundred pictures and panels, a hundred labels.
Ref<Node> MakePage(const Ref<Node>& root) {
    const Ref<Node> page = CanvasScene::Box(root);
    page->FillParent();
    page->Add<Column>();
    for (int i = 0; i < 100; ++i) MakeRow(page, 19);
    Loop::Step();
    return page;
}

void FillDrawList(const Ref<Node>& root, DrawList& list) {
    list.Reset(root->WorldRect());
    root->Get<Canvas>()->Draw(list);
}

/// One frame of a fast scroll, up to the filled draw list.
void ListScrollFrame(benchmark::State& state) {
    CanvasScene scene;
    const Ref<Node> node = scene.Box(scene.root, {1080, 1920});
    MakeRow(node, 160);
    const Ref<RecyclingList> list = node->Add<RecyclingList>();
    list->Show<Panel>(node, static_cast<int>(state.range()),
                      [](Panel& card, int index) { card.SetAlpha(index % 2 ? 1 : 0.8f); });
    DrawList draws;
    for (auto _ : state) {
        if (list->EndShown() == list->Count()) list->JumpTo(0);
        list->SetVelocity({0, 6000});
        Loop::Step();
        FillDrawList(scene.root, draws);
    }
}
BENCHMARK(ListScrollFrame)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void CanvasDrawPage(benchmark::State& state) {
    CanvasScene scene;
    MakePage(scene.root);
    DrawList draws;
    for (auto _ : state) FillDrawList(scene.root, draws);
    state.counters["draw calls"] = draws.Batches().Count();
}
BENCHMARK(CanvasDrawPage)->Unit(benchmark::kMicrosecond);

void CanvasLayOutPage(benchmark::State& state) {
    CanvasScene scene;
    const Ref<Node> page = MakePage(scene.root);
    for (auto _ : state) Layout::RebuildNow(page);
}
BENCHMARK(CanvasLayOutPage)->Unit(benchmark::kMicrosecond);

void CanvasStillFrame(benchmark::State& state) {
    CanvasScene scene;
    MakePage(scene.root);
    const uint64_t before = Loop::ChangeCount();
    for (auto _ : state) Loop::Step();
    state.counters["changes"] = static_cast<double>(Loop::ChangeCount() - before);
}
BENCHMARK(CanvasStillFrame)->Unit(benchmark::kMicrosecond);

/// The frame that adds a line to a full log of 500 and lets the oldest go, as the tester's console does: each line a
/// padded column around a label, in the scroll's content column. Reports the median and the 99th percentile.
void LogLineAdded(benchmark::State& state) {
    CanvasScene scene;
    const Ref<Node> content = CanvasScene::Box(scene.root, {1000, 0});
    content->Add<Column>()->SetSpacing(6);
    content->Get<Column>()->SetPadding({12, 36, 12, 36});
    int added = 0;
    const auto addLine = [&] {
        const Ref<Node> line = CanvasScene::Box(content);
        line->Add<Column>()->SetPadding({6, 0, 6, 0});
        const Ref<Label> text = CanvasScene::Box(line)->Add<Label>();
        text->SetFontSize(26);
        text->SetText("[12:00:" + std::to_string(added++ % 60) + "] The reply to the chapter's save came back");
    };
    for (int i = 0; i < 500; ++i) addLine();
    Loop::Step();
    List<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        addLine();
        content->Child(0)->Destroy();
        Loop::Step();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(frames);
    state.counters["median_ms"] = frames[frames.Count() / 2];
    state.counters["p99_ms"] = frames[frames.Count() * 99 / 100];
}
BENCHMARK(LogLineAdded)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace
} // namespace Engine
