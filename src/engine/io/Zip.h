#pragma once

#include <functional>

#include "engine/core/List.h"
#include "engine/io/Compression.h"

namespace Engine {

struct ZipEntry {
    /// As the archive has it, so not to be trusted: see `Files::JoinInside`. A folder's ends in a slash.
    std::string name;
    std::string bytes;

    bool IsFolder() const { return name.ends_with('/'); }
};

/// Zip archives in memory. A password means the format's traditional encryption. Failures throw `DataError`.
namespace Zip {

/// Entries are stamped with `unixSeconds`; the fixed default makes equal entries give equal archives.
/// With a password they get the present time.
std::string Pack(const List<ZipEntry>& entries, const std::string& password = {}, int64_t unixSeconds = 1'000'000'000);
/// The limit holds for all entries together.
List<ZipEntry> Unpack(std::string_view archive, const std::string& password = {},
                      std::size_t limit = DefaultUnpackLimit);
/// `Unpack` with one entry in memory at a time. It stops, giving false, once `visit` does.
bool ForEach(std::string_view archive, const std::function<bool(ZipEntry)>& visit, const std::string& password = {},
             std::size_t limit = DefaultUnpackLimit);

} // namespace Zip
} // namespace Engine
