#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>

#include "engine/core/Math.h"

struct mpg123_handle_struct;

namespace Engine {

/// Gives a sound's samples in order, the left one as x and the right one as y.
class SampleReader {
public:
    virtual ~SampleReader() = default;

    /// False at the end.
    virtual bool Read(Vec2& frame) = 0;
    virtual void Rewind() = 0;

    int sampleRate = 0;
};

class MonoReader : public SampleReader {
public:
    MonoReader(std::span<const float> samples, int rate) : m_samples(samples) { sampleRate = rate; }

    bool Read(Vec2& frame) override;
    void Rewind() override { m_next = 0; }

private:
    std::span<const float> m_samples;
    std::size_t m_next = 0;
};

/// Damage in mid-stream is skipped where that is possible, and ends the sound where not.
class Mp3Reader : public SampleReader {
public:
    /// Throws `Error` when the bytes hold no MPEG audio.
    explicit Mp3Reader(std::string_view bytes);

    /// Walks the whole stream.
    float MeasureSeconds();
    bool Read(Vec2& frame) override;
    void Rewind() override;

private:
    static constexpr int BlockFrames = 1152;

    std::string_view m_bytes;
    std::size_t m_offset = 0;
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> m_decoder;
    std::array<Vec2, BlockFrames> m_block;
    std::size_t m_filled = 0;
    std::size_t m_next = 0;
};

} // namespace Engine
