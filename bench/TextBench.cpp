/*
 * Times the two stages of putting a line of dialogue on screen: laying out its marked-up text, and
 * building a mesh from a finished layout. Each stage has a cheap and a costly case.
 */
#include <benchmark/benchmark.h>

#include "engine/text/GlyphPage.h"
#include "engine/text/TextMesh.h"

using namespace Engine;

namespace {

constexpr const char* Dialogue =
    "The lamp in the <color=#e8c37a>east tower</color> had not been lit for eleven years, and yet tonight "
    "somebody was standing beside it, <i>waiting</i> for me to look up.";
constexpr Rect Board{{}, {900, 300}};
const TextStyle Story{.font = "serif", .fontSize = 48};

void TextLayoutOfANewLine(benchmark::State& state) {
    int serial = 0;
    // The growing number makes every text a new one, so no layout of an earlier iteration can
    // match it.
    for (auto _ : state) benchmark::DoNotOptimize(TextLayout(Concat(Dialogue, ++serial), Story, Board));
}
BENCHMARK(TextLayoutOfANewLine);

void TextLayoutOfAKnownLine(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(TextLayout(Dialogue, Story, Board));
}
BENCHMARK(TextLayoutOfAKnownLine);

/// What each frame of an animation costs; with the argument 1, a line none of whose glyphs has been drawn yet.
void TextMeshOfALine(benchmark::State& state) {
    const TextLayout layout(Dialogue, Story, Board);
    Mesh mesh;
    for (auto _ : state) {
        // Done before every build, and within the timing.
        if (state.range(0)) GlyphPage::Turn();
        TextMesh::Build(mesh, layout, {});
    }
}
BENCHMARK(TextMeshOfALine)->Arg(0)->Arg(1);

} // namespace
