#include <malloc.h>

#include <barrier>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace Engine {
namespace {

/// The arenas that the allocator's own report counts.
int ArenasInUse() {
    char* report = nullptr;
    std::size_t length = 0;
    FILE* stream = open_memstream(&report, &length);
    if (!stream) return 0;
    malloc_info(0, stream);
    std::fclose(stream);
    int arenas = 0;
    for (std::string_view text(report, length); text.find("<heap nr=") != std::string_view::npos; ++arenas)
        text.remove_prefix(text.find("<heap nr=") + 1);
    std::free(report);
    return arenas;
}

// Each thread that allocates would otherwise get an arena of its own, up to eight for each core, and the memory that
// an arena keeps once its thread is done with it counts against the game: loaders, the renderer's threads and the
// network's each kept a megabyte or several, over thirty arenas on a machine of fifteen cores.
TEST(Allocator, ThreadsAllocatingAtOnceShareAFewArenas) {
    constexpr int Threads = 12;
    std::barrier together(Threads);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < Threads; ++thread)
        threads.emplace_back([&] {
            std::vector<char*> blocks;
            for (int block = 0; block < 64; ++block) blocks.push_back(static_cast<char*>(std::malloc(4096)));
            // All are alive and allocating at once, so none can take an arena that another has let go.
            together.arrive_and_wait();
            for (char* block : blocks) std::free(block);
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_LE(ArenasInUse(), 4);
}

} // namespace
} // namespace Engine
