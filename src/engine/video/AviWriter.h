#pragma once

#include <span>

#include "engine/core/List.h"
#include "engine/gfx/Bitmap.h"

namespace Engine {

/// Makes a Motion-JPEG AVI file, with or without sound.
class AviWriter {
public:
    explicit AviWriter(int framesPerSecond, int jpegQuality = 80);

    /// Throws for an empty picture, and for one whose size is not the first one's.
    void AddFrame(const Bitmap& frame);
    /// One channel, from -1 to 1. What outlasts the pictures is left out.
    void SetSound(std::span<const float> samples, int sampleRate);
    /// The file's bytes.
    std::string Finish() const;

private:
    std::string Headers() const;

    int m_framesPerSecond, m_jpegQuality;
    int m_width = 0, m_height = 0;
    List<std::string> m_frames;
    std::string m_sound;
    int m_sampleRate = 0;
};

} // namespace Engine
