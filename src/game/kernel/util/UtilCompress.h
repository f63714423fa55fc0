#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Stand-alone LZMA files, made from a file or from bytes. Failures throw.
class UtilCompress {
public:
    static void CompressFileLZMA(const std::string& inputPath, const std::string& outputPath);
    static void CompressFileLZMA(std::span<const char> bytes, const std::string& outputPath);
    static void DecompressFileLZMA(const std::string& inputPath, const std::string& outputPath);
    static void DecompressFileLZMA(std::span<const char> bytes, const std::string& outputPath);
};

} // namespace Zandrel
