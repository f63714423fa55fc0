// The entry points for libFuzzer. ./fuzz names the target in FUZZ_TARGET and gives it a folder in FUZZ_FOLDER.

#include <cstdio>
#include <cstdlib>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "fuzz/Fuzz.h"

using namespace Engine;

namespace {
const Fuzz::Target* s_target;
}

/// Without a target it lists them all.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("FUZZ_TARGET");
    const char* folder = std::getenv("FUZZ_FOLDER");
    for (const Fuzz::Target& target : Fuzz::Targets()) {
        if (!name) std::puts(target.name);
        if (name && std::string_view(name) == target.name) s_target = &target;
    }
    if (!s_target || !folder) std::exit(name ? EXIT_FAILURE : EXIT_SUCCESS);

    Paths::SetHome(Files::Join(folder, "home"));
    Log::SetFilter(ELogLevel::Exception);
    int number = 0;
    for (const std::string& seed : s_target->seeds()) Files::Write(Format("{}/corpus/seed-{}", folder, ++number), seed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
    s_target->Try({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
