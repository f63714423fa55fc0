/*
 * Hands out a sound's frames one at a time, either from plain samples or from MP3 bytes decoded
 * block by block through mpg123. The decoder pulls its input from memory by way of two callbacks
 * that share the reader's offset. Neither reader owns the data it views.
 */
#include "engine/audio/SampleReader.h"

#include <mpg123.h>

#include "engine/core/Error.h"

namespace Engine {

bool MonoReader::Read(Vec2& frame) {
    if (m_next >= m_samples.size()) return false;
    // The one channel goes to both sides.
    frame.x = frame.y = m_samples[m_next++];
    return true;
}

Mp3Reader::Mp3Reader(std::string_view bytes) : m_bytes(bytes), m_decoder(mpg123_new(nullptr, nullptr), mpg123_delete) {
    const auto read = [](void* reader, void* to, std::size_t wanted) -> ssize_t {
        auto& self = *static_cast<Mp3Reader*>(reader);
        // At the end of the bytes `copy` gives 0, which the decoder takes as the end of input. It
        // would throw for an offset past the end, which the check in `seek` rules out.
        const std::size_t count = self.m_bytes.copy(static_cast<char*>(to), wanted, self.m_offset);
        self.m_offset += count;
        return count;
    };
    const auto seek = [](void* reader, off_t offset, int whence) -> off_t {
        auto& self = *static_cast<Mp3Reader*>(reader);
        const off_t size = self.m_bytes.size();
        offset += whence == SEEK_CUR ? self.m_offset : whence == SEEK_END ? size : 0;
        if (offset < 0 || offset > size) return -1;
        return self.m_offset = offset;
    };

    mpg123_handle* decoder = m_decoder.get();
    if (!decoder) throw Error("there is no MP3 decoder");
    // Stereo floats make every decoded frame exactly one `Vec2`, which lets `Read` decode straight
    // into the block.
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_STEREO | MPG123_FORCE_FLOAT, 0);
    mpg123_replace_reader_handle(decoder, read, seek, nullptr);
    long rate = 0;
    int channels = 0, encoding = 0;
    // The decoder keeps `this` for its callbacks, so the reader must stay at its address.
    if (mpg123_open_handle(decoder, this) != MPG123_OK ||
        mpg123_getformat(decoder, &rate, &channels, &encoding) != MPG123_OK || encoding != MPG123_ENC_FLOAT_32)
        throw Error("it is not MPEG audio");
    sampleRate = static_cast<int>(rate);
}

float Mp3Reader::MeasureSeconds() {
    // The scan makes the length exact rather than estimated. 1323000 frames at 44100 give 30
    // seconds; a failure gives a negative length.
    mpg123_scan(m_decoder.get());
    return static_cast<float>(mpg123_length(m_decoder.get())) / sampleRate;
}

bool Mp3Reader::Read(Vec2& frame) {
    while (m_next == m_filled) {
        std::size_t byteCount = 0;
        const int result = mpg123_read(m_decoder.get(), m_block.data(), sizeof m_block, &byteCount);
        m_next = 0;
        m_filled = byteCount / sizeof(Vec2);
        // A new format is reported without any frames, so an empty block ends the sound only when
        // that is not the cause.
        if (m_filled == 0 && result != MPG123_NEW_FORMAT) return false;
    }
    frame = m_block[m_next++];
    return true;
}

void Mp3Reader::Rewind() {
    mpg123_seek(m_decoder.get(), 0, SEEK_SET);
    // What is left of the decoded block must go too, or it would be heard before the start.
    m_next = m_filled = 0;
}

} // namespace Engine
