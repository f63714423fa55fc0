#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Bitmap.h"

namespace Engine {

/// Reads a video from start to end. Its calls block, so they belong on a worker, one at a time; only `Cancel` may be
/// called beside them. FFmpeg's libraries are loaded by `Open` and let go once no decoder is left.
class VideoDecoder {
public:
    struct Facts {
        int width = 0, height = 0;
        double seconds = 0;
    };

    struct Output {
        /// Empty when the picture before is still the right one.
        Bitmap picture;
        /// Left and right in turn at the mixer's rate, reaching a little past the picture.
        std::vector<float> sound;
    };

    VideoDecoder();
    ~VideoDecoder();

    /// A file's path, or an http or https URL whose certificate is checked against `caFile` or else the system's.
    /// Throws, with the reason, when it cannot be played.
    Facts Open(const std::string& source, const std::string& caFile);
    /// Moves on to this many seconds from the start. Damaged frames are skipped; throws when the source breaks off.
    Output AdvanceTo(double seconds);
    /// Makes a call that is waiting for the network give up.
    void Cancel();

    /// Whether FFmpeg's libraries are in the process now.
    static bool LibrariesLoaded();

private:
    class Pipeline;

    std::unique_ptr<Pipeline> m_pipeline;
};

} // namespace Engine
