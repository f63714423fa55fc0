/*
 * Decodes a JPEG to RGB, shrinks it by averaging and encodes it again; figures drawn from scratch
 * go through the same encoding step. Pixels travel between the steps as packed rows of three bytes
 * each, top row first. A failed encoding yields an empty string, which Scaled replaces with the
 * bytes it was given and Drawn hands on to its caller.
 */
#include "standin/service/net/ScaledPicture.h"

#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Numbers.h"

namespace Zandrel::Service::ScaledPicture {
namespace {

using JpegContext = std::unique_ptr<void, decltype(&tjDestroy)>;

constexpr std::string_view ResizePrefix = "x-oss-process=image/resize,p_";
constexpr int Quality = 85;
constexpr int Channels = 3;

const unsigned char* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

/// Each pixel of the smaller picture is the mean of the source pixels whose centres fall in it.
std::vector<unsigned char> BoxShrunk(const std::vector<unsigned char>& pixels, int width, int height, int toWidth,
                                     int toHeight) {
    std::vector<unsigned char> shrunk(std::size_t(toWidth) * toHeight * Channels);
    for (int y = 0; y < toHeight; ++y) {
        // Rounding down makes one box end where the next begins, so no source row is counted
        // twice: 5 rows shrunk to 2 give rows 0-1 and 2-4. The lower bound of one row keeps the
        // divisor below from being zero.
        const int top = int(int64_t(y) * height / toHeight),
                  bottom = std::max(top + 1, int(int64_t(y + 1) * height / toHeight));
        for (int x = 0; x < toWidth; ++x) {
            const int left = int(int64_t(x) * width / toWidth),
                      right = std::max(left + 1, int(int64_t(x + 1) * width / toWidth));
            int64_t sums[Channels] = {};
            for (int sy = top; sy < bottom; ++sy)
                for (int sx = left; sx < right; ++sx)
                    for (int c = 0; c < Channels; ++c) sums[c] += pixels[(std::size_t(sy) * width + sx) * Channels + c];
            const int64_t count = int64_t(bottom - top) * (right - left);
            for (int c = 0; c < Channels; ++c)
                shrunk[(std::size_t(y) * toWidth + x) * Channels + c] = static_cast<unsigned char>(sums[c] / count);
        }
    }
    return shrunk;
}

std::string Encoded(const std::vector<unsigned char>& pixels, int width, int height) {
    const JpegContext encoder(tjInitCompress(), tjDestroy);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer the library allocates the output itself, so the bytes are copied out
    // before tjFree releases it. The pitch of 0 means rows without padding.
    const bool failed = tjCompress2(encoder.get(), pixels.data(), width, 0, height, TJPF_RGB, &buffer, &size,
                                    TJSAMP_420, Quality, 0) != 0;
    std::string bytes = failed ? std::string() : std::string(reinterpret_cast<const char*>(buffer), size);
    tjFree(buffer);
    return bytes;
}

/// One channel of a colour wheel: 0 to 255 at `hue` degrees, shifted by a third of a turn per channel.
unsigned char Wheel(int hue, int channel, int low, int high) {
    // The channel is at `high` when its angle is 0 and falls evenly to `low` at 120 degrees or
    // more on either side. Between 60 and 230, hue 0 gives 230, 60, 60 and hue 60 gives 145, 60,
    // 145.
    const int angle = (hue + channel * 120) % 360;
    const int distance = std::min(angle, 360 - angle);
    return static_cast<unsigned char>(high - (high - low) * std::min(distance, 120) / 120);
}

} // namespace

std::optional<int> PercentOf(std::string_view query) {
    if (!query.starts_with(ResizePrefix)) return std::nullopt;
    const std::optional<int> percent = Engine::Numbers::ParseInt(query.substr(ResizePrefix.size()));
    // So "p_50" gives 50, while "p_0" and "p_101" count as no resize at all.
    if (!percent || *percent < 1 || *percent > 100) return std::nullopt;
    return percent;
}

std::string Scaled(std::string bytes, int percent) {
    // A JPEG starts with the bytes FF D8.
    if (percent >= 100 || !std::string_view(bytes).starts_with("\xff\xd8")) return bytes;
    const JpegContext decoder(tjInitDecompress(), tjDestroy);
    int width = 0, height = 0, sampling = 0, colours = 0;
    // The header is read first because the pixel buffer is sized from it; the limit of 8192 a side
    // holds that buffer to 192 MiB.
    if (tjDecompressHeader3(decoder.get(), Unsigned(bytes), bytes.size(), &width, &height, &sampling, &colours) ||
        width <= 0 || height <= 0 || width > 8192 || height > 8192)
        return bytes;
    std::vector<unsigned char> pixels(std::size_t(width) * height * Channels);
    if (tjDecompress2(decoder.get(), Unsigned(bytes), bytes.size(), pixels.data(), width, 0, height, TJPF_RGB, 0))
        return bytes;
    // Sides round down, so 3 pixels at 50 per cent become 1, and a side of 1 stays 1 instead of
    // vanishing.
    const int toWidth = std::max(1, width * percent / 100), toHeight = std::max(1, height * percent / 100);
    std::string scaled = Encoded(BoxShrunk(pixels, width, height, toWidth, toHeight), toWidth, toHeight);
    return scaled.empty() ? bytes : scaled;
}

std::string Drawn(int width, int height, int hue) {
    std::vector<unsigned char> pixels(std::size_t(width) * height * Channels);
    const float headX = width * 0.5f, headY = height * 0.22f, headR = width * 0.12f;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned char* pixel = &pixels[(std::size_t(y) * width + x) * Channels];
            const float dx = x - headX, dy = y - headY;
            // The body widens downwards: in a picture 100 wide, its half-width grows from about 14
            // at the shoulders to about 24 at the foot.
            const float bodyHalf = width * (0.14f + 0.16f * std::max(0.0f, float(y) / height - 0.3f));
            const bool head = dx * dx + dy * dy < headR * headR;
            const bool body = y > height * 0.32f && y < height * 0.92f && std::abs(x - headX) < bodyHalf;
            // The head is tested first, so it covers the body where they overlap. The background
            // takes the opposite hue and darkens to about half its brightness at the bottom row.
            for (int c = 0; c < Channels; ++c)
                pixel[c] = head   ? 236 - c * 12
                           : body ? Wheel(hue, c, 60, 230)
                                  : static_cast<unsigned char>(Wheel(hue + 180, c, 30, 90) * (height - y / 2) / height);
        }
    }
    return Encoded(pixels, width, height);
}

} // namespace Zandrel::Service::ScaledPicture
