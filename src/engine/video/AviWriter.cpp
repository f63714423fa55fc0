/*
 * Builds an AVI file in memory out of nested chunks, each a tag, a size and a body. Pictures are
 * compressed as they are added and sound is stored as 16-bit samples; finishing interleaves the
 * two, frame by frame, and builds the index alongside. Finishing changes no state, so it can be
 * repeated.
 */
#include "engine/video/AviWriter.h"

namespace Engine {
namespace {

constexpr int BytesPerSample = 2;
constexpr int HasIndex = 0x10, KeyFrame = 0x10, Pcm = 1, BitmapHeaderSize = 40, BitsPerPixel = 24;

// Writes the low byte first and drops what exceeds the width: 40 in two bytes is 28 00 in hex, and
// -1 is all ones.
std::string LittleEndian(int width, std::initializer_list<int64_t> values) {
    std::string bytes;
    for (int64_t value : values)
        for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
    return bytes;
}
std::string Shorts(std::initializer_list<int64_t> values) {
    return LittleEndian(2, values);
}
std::string Words(std::initializer_list<int64_t> values) {
    return LittleEndian(4, values);
}

std::string Chunk(const char* tag, const std::string& body) {
    // The size leaves out the padding: a body of 5 bytes is recorded as 5 and followed by one
    // zero, so that the next chunk starts at an even offset.
    return tag + Words({std::ssize(body)}) + body + std::string(body.size() % 2, '\0');
}

std::string Stream(const std::string& kindAndCodec, int rate, int64_t length, int sampleSize,
                   const std::string& format) {
    // The 1 before the rate is its divisor, so the rate counts frames or samples per second.
    const std::string header = kindAndCodec + Words({0, 0, 0, 1, rate, 0, length, 0, -1, sampleSize, 0, 0});
    return Chunk("LIST", "strl" + Chunk("strh", header) + Chunk("strf", format));
}

} // namespace

AviWriter::AviWriter(int framesPerSecond, int jpegQuality)
    : m_framesPerSecond(std::max(1, framesPerSecond)), m_jpegQuality(jpegQuality) {}

void AviWriter::AddFrame(const Bitmap& frame) {
    // An empty first picture is refused below without being stored, so the next one sets the size
    // afresh.
    if (m_frames.empty()) {
        m_width = frame.Width();
        m_height = frame.Height();
    }
    if (frame.IsEmpty() || frame.Width() != m_width || frame.Height() != m_height)
        throw Error("The frames of a video must all have one size");
    m_frames.push_back(frame.EncodeJpeg(m_jpegQuality));
}

void AviWriter::SetSound(std::span<const float> samples, int sampleRate) {
    m_sampleRate = sampleRate;
    m_sound.clear();
    for (float sample : samples) m_sound += Shorts({Numbers::Round(std::clamp(sample, -1.f, 1.f) * INT16_MAX)});
}

std::string AviWriter::Headers() const {
    const int streams = m_sound.empty() ? 1 : 2;
    std::string headers = Chunk("avih", Words({1'000'000 / m_framesPerSecond, 0, 0, HasIndex, m_frames.Count(), 0,
                                               streams, 0, m_width, m_height, 0, 0, 0, 0}));
    headers += Stream(
        "vidsMJPG", m_framesPerSecond, m_frames.Count(), 0,
        Words({BitmapHeaderSize, m_width, m_height}) + Shorts({1, BitsPerPixel}) + "MJPG" + Words({0, 0, 0, 0, 0}));
    if (!m_sound.empty())
        headers += Stream("auds" + Words({0}), m_sampleRate,
                          int64_t(m_frames.Count()) * m_sampleRate / m_framesPerSecond, BytesPerSample,
                          Shorts({Pcm, 1}) + Words({m_sampleRate, m_sampleRate * BytesPerSample}) +
                              Shorts({BytesPerSample, 8 * BytesPerSample}));
    return Chunk("LIST", "hdrl" + headers);
}

std::string AviWriter::Finish() const {
    // Index offsets count from this list type, which puts the first chunk at 4.
    std::string movie = "movi", index;
    const auto add = [&](const char* tag, const std::string& body) {
        // Must precede the append, while the movie's length is still the new chunk's offset. Each
        // JPEG stands alone, hence the key frame flag everywhere.
        index += tag + Words({KeyFrame, std::ssize(movie), std::ssize(body)});
        movie += Chunk(tag, body);
    };
    const auto soundOffset = [&](int64_t frame) {
        // Counted from the start each time, so rounding never adds up: at 22050 samples and 24
        // frames a second, the first frame gets 918 samples and the second 919. Multiplying by the
        // sample's bytes last keeps samples whole.
        return std::min<std::size_t>(frame * m_sampleRate / m_framesPerSecond * BytesPerSample, m_sound.size());
    };
    for (int i = 0; i < m_frames.Count(); ++i) {
        add("00dc", m_frames[i]);
        const std::string sound = m_sound.substr(soundOffset(i), soundOffset(i + 1) - soundOffset(i));
        if (!sound.empty()) add("01wb", sound);
    }
    return Chunk("RIFF", "AVI " + Headers() + Chunk("LIST", movie) + Chunk("idx1", index));
}

} // namespace Engine
