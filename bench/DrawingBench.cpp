#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "engine/gfx/Display.h"
#include "engine/gfx/PostEffect.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Screen.h"
#include "engine/scene/Loop.h"

namespace Engine {
namespace {

/// A backdrop, 300 images from two atlases and 100 labels of 12 glyphs, interleaved as a list would have them.
class BusyScreen : public Renderer {
public:
    BusyScreen() {
        m_backdrop.AddRect(Screen::Bounds(), {}, Color::FromBytes(30, 16, 40));
        for (Mesh& image : m_images) {
            image.texture = Texture::FromBitmap(Bitmap(256, 256, {1, 0.8f, 0.4f, 0.5f}));
            image.AddRect({{0, 0}, {64, 64}});
        }
        m_label.texture = MakeShared<Texture>(256, 256, Texture::EFormat::OneChannel);
        for (float x = 0; x < 12 * 16; x += 16)
            m_label.AddRect({{x, 0}, {x + 20, 28}}, {{0, 0}, {0.1f, 0.1f}}, Vertex{.mode = EVertexMode::Glyph});
    }

    bool IsOverlay() const override { return true; }
    void Draw(DrawList& list) override {
        list.Add(m_backdrop);
        for (int i = 0; i < 300; ++i) {
            const Affine place{.origin = {i % 15 * 70.f, i / 15 * 94.f}};
            list.Add(m_images[i % 2], place);
            if (i % 3 == 0) list.Add(m_label, place);
        }
    }

private:
    Mesh m_backdrop, m_label;
    std::array<Mesh, 2> m_images;
};

void BatchBusyScreen(benchmark::State& state) {
    BusyScreen screen;
    DrawList list;
    for (auto _ : state) {
        list.Reset(Screen::Bounds());
        screen.Draw(list);
    }
    state.counters["drawCalls"] = list.Batches().Count();
}
BENCHMARK(BatchBusyScreen)->Unit(benchmark::kMillisecond);

/// With the read-back, which makes the device finish.
void ScreenshotBusyScreen(benchmark::State& state) {
    Node::Create("screen")->Add<BusyScreen>();
    Display::Screenshot();
    for (auto _ : state) benchmark::DoNotOptimize(Display::Screenshot());
    state.counters["drawCalls"] = Display::Stats().drawCalls;
    Loop::Reset();
}
BENCHMARK(ScreenshotBusyScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

void BlurScreen(benchmark::State& state) {
    const auto screen = Texture::FromBitmap(Bitmap(Screen::Width(), Screen::Height(), Color::White()));
    for (auto _ : state) benchmark::DoNotOptimize(Blur(screen)->ReadPixels());
    Loop::Reset();
}
BENCHMARK(BlurScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The processor time over the real time is the share of a core that a still screen takes.
void StillScreen(benchmark::State& state) {
    Node::Create("screen")->Add<BusyScreen>();
    for (auto _ : state) Display::RunFrame();
    Loop::Reset();
}
BENCHMARK(StillScreen)->Unit(benchmark::kMillisecond)->Iterations(60);

/// A still backdrop and a small square that moves a pixel a frame: all that a frame costs beyond its few changed
/// pixels. Its counters are the share of a core that the process took, every thread, and the pixels shaded a frame.
class MovingSpot : public Renderer {
public:
    MovingSpot() {
        m_backdrop.AddRect(Screen::Bounds(), {}, Color::FromBytes(30, 16, 40));
        m_spot.AddRect({{0, 0}, {48, 48}}, {}, Color::FromBytes(240, 200, 60));
    }

    bool IsOverlay() const override { return true; }
    void Draw(DrawList& list) override {
        list.Add(m_backdrop);
        list.Add(m_spot, Affine{.origin = {float(m_frame % 600) + 200, 900}});
    }
    void Move() {
        ++m_frame;
        Loop::MarkChanged();
    }

private:
    Mesh m_backdrop, m_spot;
    int m_frame = 0;
};

void MovingSpotLeftAlone(benchmark::State& state) {
    const auto spot = Node::Create("screen")->Add<MovingSpot>();
    Display::Draw();
    const auto processor = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    };
    const double processorBefore = processor();
    const auto start = std::chrono::steady_clock::now();
    double pixels = 0;
    for (auto _ : state) {
        spot->Move();
        Display::RunFrame();
        Display::DrawIfChanged();
        pixels += double(Display::Stats().pixels);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["core_percent"] = 100 * (processor() - processorBefore) / wall;
    state.counters["shaded_percent"] = 100 * pixels / state.iterations() / (Screen::Width() * Screen::Height());
    Loop::Reset();
}
BENCHMARK(MovingSpotLeftAlone)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();

} // namespace
} // namespace Engine
