/*
 * Reads the whole input into memory, runs it through Lzma and writes the result in one step, so
 * input and output are both held at once. The span overloads skip the read, and no error is caught
 * here.
 */
#include "game/kernel/util/UtilCompress.h"

#include "engine/io/Compression.h"
#include "engine/io/Files.h"

namespace Zandrel {

void UtilCompress::CompressFileLZMA(const std::string& inputPath, const std::string& outputPath) {
    Files::Write(outputPath, Lzma::Compress(Files::Read(inputPath)));
}

void UtilCompress::CompressFileLZMA(std::span<const char> bytes, const std::string& outputPath) {
    Files::Write(outputPath, Lzma::Compress({bytes.data(), bytes.size()}));
}

void UtilCompress::DecompressFileLZMA(const std::string& inputPath, const std::string& outputPath) {
    Files::Write(outputPath, Lzma::Decompress(Files::Read(inputPath)));
}

void UtilCompress::DecompressFileLZMA(std::span<const char> bytes, const std::string& outputPath) {
    Files::Write(outputPath, Lzma::Decompress({bytes.data(), bytes.size()}));
}

} // namespace Zandrel
