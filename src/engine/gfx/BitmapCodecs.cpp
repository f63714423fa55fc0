/*
 * Turns PNG and JPEG bytes into RGBA bitmaps and back, through libspng and TurboJPEG. Decoding
 * reads the header first, to refuse a size beyond `MaxSide` before the bitmap is made, and then
 * has the matching decoder fill the pixels in place. The leading bytes alone tell the format. A
 * failed decode gives an empty bitmap and a reason, while a failed encode throws.
 */
#include <spng.h>
#include <turbojpeg.h>

#include "engine/gfx/Bitmap.h"

namespace Engine {
namespace {

using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;
using JpegContext = std::unique_ptr<void, decltype(&tjDestroy)>;

constexpr std::size_t MaxPngChunkBytes = 16 << 20;
/// Packing time matters more than the last few percent of size.
constexpr int PngCompression = 3;

bool IsPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG");
}

bool IsJpeg(std::string_view bytes) {
    return bytes.starts_with("\xff\xd8");
}

const unsigned char* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

// The context reads `bytes` in place, so they must outlive it. Each reading, of a header or of
// pixels, starts with a new context.
PngContext ReadPng(std::string_view bytes) {
    PngContext context(spng_ctx_new(0), spng_ctx_free);
    spng_set_image_limits(context.get(), Bitmap::MaxSide, Bitmap::MaxSide);
    spng_set_chunk_limits(context.get(), MaxPngChunkBytes, MaxPngChunkBytes);
    spng_set_png_buffer(context.get(), bytes.data(), bytes.size());
    return context;
}

/// Both give the reason for a failure, and nothing on success.
std::string DecodePng(std::string_view bytes, Bitmap& bitmap) {
    const std::size_t size = std::size_t(bitmap.Width()) * bitmap.Height() * 4;
    // The temporary context lives to the end of this statement, long enough for the decode.
    // SPNG_DECODE_TRNS keeps the transparency of pictures that store it in a tRNS chunk.
    const int fault = spng_decode_image(ReadPng(bytes).get(), bitmap.Data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    return fault ? spng_strerror(fault) : "";
}

std::string DecodeJpeg(std::string_view bytes, Bitmap& bitmap) {
    const JpegContext context(tjInitDecompress(), tjDestroy);
    // The 0 is the pitch: rows without padding. Damage that the library would only warn about,
    // such as a truncated file, counts as a failure here.
    const int fault = tjDecompress2(context.get(), Unsigned(bytes), bytes.size(), bitmap.Data(), bitmap.Width(), 0,
                                    bitmap.Height(), TJPF_RGBA, TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS);
    return fault ? tjGetErrorStr2(context.get()) : "";
}

} // namespace

bool Bitmap::Measure(std::string_view bytes, int& width, int& height) {
    width = height = 0;
    if (IsPng(bytes)) {
        spng_ihdr header{};
        // Sides beyond the limits set in `ReadPng` already fail here, so the casts below cannot
        // overflow.
        if (spng_get_ihdr(ReadPng(bytes).get(), &header)) return false;
        width = int(header.width);
        height = int(header.height);
    } else if (IsJpeg(bytes)) {
        const JpegContext context(tjInitDecompress(), tjDestroy);
        int sampling, colorSpace;
        if (tjDecompressHeader3(context.get(), Unsigned(bytes), bytes.size(), &width, &height, &sampling, &colorSpace))
            return false;
    }
    return width > 0 && height > 0 && width <= MaxSide && height <= MaxSide;
}

Bitmap Bitmap::Decode(std::string_view bytes, std::string* error) {
    std::string fault = "not a PNG or JPEG of a usable size";
    if (int width, height; Measure(bytes, width, height)) {
        Bitmap bitmap(width, height);
        fault = IsPng(bytes) ? DecodePng(bytes, bitmap) : DecodeJpeg(bytes, bitmap);
        if (fault.empty()) return bitmap;
    }
    if (error) *error = fault;
    return {};
}

std::string Bitmap::EncodePng() const {
    if (IsEmpty()) return {};
    const PngContext context(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_ihdr header{uint32_t(m_width), uint32_t(m_height), 8, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(context.get(), SPNG_IMG_COMPRESSION_LEVEL, PngCompression);
    spng_set_option(context.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP);
    spng_set_ihdr(context.get(), &header);
    // SPNG_FMT_PNG means that the pixels are already laid out as the header says. Finalising
    // writes the end chunk, which the buffer needs to be complete.
    int fault = spng_encode_image(context.get(), Data(), m_pixels.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    std::size_t size = 0;
    // The buffer now belongs to the caller and comes from malloc, hence std::free.
    const std::unique_ptr<void, decltype(&std::free)> buffer(
        fault ? nullptr : spng_get_png_buffer(context.get(), &size, &fault), std::free);
    if (!buffer) throw Error(Concat("Cannot encode a PNG: ", spng_strerror(fault)));
    return {static_cast<const char*>(buffer.get()), size};
}

std::string Bitmap::EncodeJpeg(int quality) const {
    if (IsEmpty()) return {};
    const JpegContext context(tjInitCompress(), tjDestroy);
    // The most that this picture can take at 4:2:0. TJFLAG_NOREALLOC forbids the library to grow
    // the buffer, so the room must suffice from the start; `size` then becomes the length written.
    unsigned long size = tjBufSize(m_width, m_height, TJSAMP_420);
    std::string bytes(size, '\0');
    auto* buffer = reinterpret_cast<unsigned char*>(bytes.data());
    if (tjCompress2(context.get(), Data(), m_width, 0, m_height, TJPF_RGBA, &buffer, &size, TJSAMP_420,
                    std::clamp(quality, 1, 100), TJFLAG_NOREALLOC))
        throw Error(Concat("Cannot encode a JPEG: ", tjGetErrorStr2(context.get())));
    bytes.resize(size);
    bytes.shrink_to_fit();
    return bytes;
}

} // namespace Engine
