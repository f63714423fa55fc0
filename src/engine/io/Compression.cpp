/*
 * Packs and unpacks whole byte strings in memory with zlib's gzip mode and liblzma. Both go
 * through one loop, which hands the library all the input at once and collects the output in fixed
 * chunks until the stream reports its end. Each call has its own stream and a guard that releases
 * it, so calls share no state.
 */
#include "engine/io/Compression.h"

#define ZLIB_CONST
#include <lzma.h>
#include <zlib.h>

#include <climits>
#include <memory>

#include "engine/core/Format.h"

namespace Engine {
namespace {

constexpr std::size_t ChunkSize = 32 << 10;
// Adding 16 to the window bits makes zlib use the gzip wrapper instead of its own: 15 + 16 = 31.
constexpr int GzipWindow = MAX_WBITS + 16;
constexpr int GzipMemoryLevel = 8;
constexpr std::size_t LzmaPropertiesSize = 5;
constexpr std::size_t LzmaLengthSize = 8;
/// Enough for the largest dictionary that common encoders choose.
constexpr uint64_t LzmaMemoryLimit = 128 << 20;

enum class EStep { More, End, Failed };

/// Runs a zlib or LZMA stream, which name their buffers alike, over all of its input.
template <class Stream, class Step>
std::string Pump(Stream& stream, std::string_view input, std::size_t limit, std::string_view format, Step step) {
    // zlib counts its input in an unsigned int, so a larger size would be cut when assigned to
    // `avail_in`.
    if (input.size() > UINT_MAX) throw DataError(Format("Too much data for {}", format));
    stream.next_in = reinterpret_cast<const uint8_t*>(input.data());
    stream.avail_in = input.size();
    std::string output;
    uint8_t chunk[ChunkSize];
    for (EStep result = EStep::More; result != EStep::End;) {
        stream.next_out = chunk;
        stream.avail_out = ChunkSize;
        result = step();
        if (result == EStep::Failed) throw DataError(Format("The {} data is damaged or cut short", format));
        const std::size_t count = ChunkSize - stream.avail_out;
        // The output never exceeds the limit, so the subtraction cannot wrap. With a limit of
        // 40,000, a full first chunk of 32,768 leaves 7,232, and a second chunk with more than
        // that throws before it is appended.
        if (count > limit - output.size()) throw DataError(Format("The {} data grows beyond {} bytes", format, limit));
        output.append(reinterpret_cast<const char*>(chunk), count);
    }
    return output;
}

EStep ZlibStep(int code) {
    // Input that runs out before the end of the stream gives Z_BUF_ERROR, which counts as Failed
    // and so ends the loop.
    return code == Z_OK ? EStep::More : code == Z_STREAM_END ? EStep::End : EStep::Failed;
}

std::string PumpLzma(lzma_stream& stream, lzma_ret started, std::string_view input, std::size_t limit) {
    // The caller has already tried to start the coder. The guard stands before the check so that a
    // failed start releases the stream too.
    const std::unique_ptr<lzma_stream, void (*)(lzma_stream*)> closer(&stream, lzma_end);
    if (started != LZMA_OK) throw DataError("LZMA cannot start");
    return Pump(stream, input, limit, "LZMA", [&] {
        const lzma_ret code = lzma_code(&stream, LZMA_FINISH);
        return code == LZMA_OK ? EStep::More : code == LZMA_STREAM_END ? EStep::End : EStep::Failed;
    });
}

} // namespace

std::string Gzip::Compress(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindow, GzipMemoryLevel, Z_DEFAULT_STRATEGY))
        throw DataError("gzip cannot start");
    const std::unique_ptr<z_stream, int (*)(z_stream*)> closer(&stream, deflateEnd);
    return Pump(stream, bytes, SIZE_MAX, "gzip", [&] { return ZlibStep(deflate(&stream, Z_FINISH)); });
}

std::string Gzip::Decompress(std::string_view packed, std::size_t limit) {
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindow)) throw DataError("gzip cannot start");
    const std::unique_ptr<z_stream, int (*)(z_stream*)> closer(&stream, inflateEnd);
    return Pump(stream, packed, limit, "gzip", [&] { return ZlibStep(inflate(&stream, Z_NO_FLUSH)); });
}

std::string Lzma::Compress(std::string_view bytes) {
    lzma_options_lzma options{};
    lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
    // A dictionary larger than the input gains nothing and costs memory. An input of 1,000 bytes
    // gets the minimum of 4,096.
    options.dict_size = std::clamp<std::size_t>(bytes.size(), LZMA_DICT_SIZE_MIN, options.dict_size);
    lzma_stream stream = LZMA_STREAM_INIT;
    std::string packed = PumpLzma(stream, lzma_alone_encoder(&stream, &options), bytes, SIZE_MAX);
    // The encoder writes "length unknown", which not every reader takes.
    for (std::size_t i = 0; i < LzmaLengthSize; ++i)
        packed[LzmaPropertiesSize + i] = static_cast<char>(uint64_t(bytes.size()) >> (8 * i));
    return packed;
}

std::string Lzma::Decompress(std::string_view packed, std::size_t limit) {
    lzma_stream stream = LZMA_STREAM_INIT;
    return PumpLzma(stream, lzma_alone_decoder(&stream, LzmaMemoryLimit), packed, limit);
}

} // namespace Engine
