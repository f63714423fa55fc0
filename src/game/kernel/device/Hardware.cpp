#include "game/kernel/device/Hardware.h"

#include <unistd.h>

namespace Zandrel {

namespace {

constexpr int64_t BytesPerMegabyte = 1024 * 1024;

Hardware OfThisMachine() {
    const int memory = Numbers::Narrow(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / BytesPerMegabyte);
    // GLES cannot tell the video memory. Phones share theirs with the system, and report about half of it.
    return {
        .processorCount = Numbers::Narrow(sysconf(_SC_NPROCESSORS_ONLN)), .videoMemory = memory / 2, .memory = memory};
}

const bool s_joined = Loop::Join(EPhase::Reset, [] { Hardware::Current() = OfThisMachine(); });

} // namespace

Hardware& Hardware::Current() {
    static Hardware s_current = OfThisMachine();
    return s_current;
}

} // namespace Zandrel
