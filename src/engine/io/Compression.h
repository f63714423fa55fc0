#pragma once

#include "engine/io/Encoding.h"

// Unpacking throws `DataError` for damaged or truncated data, and for data that grows beyond the limit.

namespace Engine {

constexpr std::size_t DefaultUnpackLimit = 256 << 20;

namespace Gzip {
std::string Compress(std::string_view bytes);
std::string Decompress(std::string_view packed, std::size_t limit = DefaultUnpackLimit);
} // namespace Gzip

/// The stand-alone layout: five bytes of properties, the plain length in eight, then the data.
namespace Lzma {
std::string Compress(std::string_view bytes);
std::string Decompress(std::string_view packed, std::size_t limit = DefaultUnpackLimit);
} // namespace Lzma

} // namespace Engine
