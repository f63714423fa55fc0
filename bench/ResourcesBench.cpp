/*
 * Times the loading of a long file list and the packing of content that has been packed before.
 */
#include <benchmark/benchmark.h>

#include "engine/io/Files.h"
#include "game/resources/lists/FileList.h"
#include "support/TempFolder.h"
#include "tools/pack/Packer.h"

using namespace Zandrel;

namespace {

void FileListOf50000Files(benchmark::State& state) {
    std::string text = "File\tSize\tMd5\tLastWriteTime\tZipName\n";
    // There are 250 pictures to a book, so the last, 49,999, is in book 199. The number padded to
    // 32 digits is as long as an MD5 in hex.
    for (int i = 0; i < 50000; ++i)
        text += Format("Books/the_book_{}/item/picture_{}.png\t48211\t{:032}\t1767225600\t\n", i / 250, i, i);
    for (auto _ : state) {
        auto list = std::make_unique<FileList>();
        list->Load("", text);
        // Freeing the old list is left out of the time.
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(FileListOf50000Files)->Unit(benchmark::kMillisecond);

/// The project's own content: with nothing changed, and with the argument 1 after one edited text.
void Repack(benchmark::State& state) {
    const TempFolder folder;
    // Packing works on a copy, since the edit below writes into the content folder.
    for (const std::string& path : Files::ListFilesRecursively("content"))
        Files::Copy("content/" + path, folder / ("content/" + path), {.sync = false});
    const Pack::Options options{folder / "content", "src", folder / "out", Pack::DefaultCacheFolder()};
    if (!Pack::Run(options).succeeded) return state.SkipWithError("run this from the project's folder");

    int edits = 0;
    for (auto _ : state) {
        // The rising number makes each text differ from the last, so every pass has a real change
        // to pack.
        if (state.range(0))
            Files::Write(folder / "content/bench/texts.tsv", Format("key\ten\n^text_bench\t{}\n", ++edits));
        Pack::Run(options);
    }
}
BENCHMARK(Repack)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
