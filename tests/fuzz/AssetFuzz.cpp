// The readers of what the packer makes and a book may bring: pictures, skeletons, clips and sounds. A fault is a
// logged error and no asset, never a crash.

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/gfx/Bitmap.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/skeleton/SkeletonData.h"
#include "fuzz/Fuzz.h"

namespace Engine {
namespace {

constexpr int SeedSide = 4;

std::string Mp3Frames(int count) {
    std::string frame = "\xFF\xFB\x90", bytes;
    frame.resize(417);
    while (count--) bytes += frame;
    return bytes;
}

} // namespace

FUZZ_TARGET(Picture, Bitmap(SeedSide, SeedSide, {1, 0.5f, 0, 0.5f}).EncodePng(),
            Bitmap(SeedSide, SeedSide, {0, 0.5f, 1, 1}).EncodeJpeg()) {
    std::string error;
    const Bitmap bitmap = Bitmap::Decode(input, &error);
    Fuzz::Require(bitmap.IsEmpty() != error.empty(), "a picture is refused without a reason, or with a picture");
}

FUZZ_TARGET(Skeleton, R"(atlas figure
mix 0.1
bone root
bone arm x=100
bone hand parent=arm x=300
slot body sprite=red size=300,300
slot hand show=open
attach hand open sprite=blue size=80
attach hand fist sprite=red size=60
skin gloved
attach hand open sprite=green size=80
animation raise
  turn arm 0: 0; 0.4: 90
  event 0.2 half
animation clench
  show hand 0: open; 0.1: fist
  fade body 0: 0.5)") {
    Assets::Decode<SkeletonData>("fuzzed", input);
}

FUZZ_TARGET(Clips, R"(clip in auto then=idle
  card offset  0: 0 -100; 0.2: 0 0
  .    alpha   0: 0; 0.1: 1
  event 0.2 landed
clip idle loop length=0.2
  card angle   0: 0; 0.1: 10
clip out
  card active  0: 1; 0.1: 0)") {
    Assets::Decode<ClipSet>("fuzzed", input);
}

FUZZ_TARGET(Sound, Mp3Frames(3)) {
    Assets::Decode<AudioClip>("fuzzed", input);
}

} // namespace Engine
