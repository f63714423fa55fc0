#pragma once

#include "engine/io/Zip.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Zip archives of files and folders. Nothing throws: the result, also given to `done`, tells whether all went well.
class UtilZip {
public:
    /// A file that cannot be read is left out, and the result is false.
    static bool Zip(const List<std::string>& paths, const std::string& archivePath, const std::string& password = {},
                    const Action<bool>& done = {});
    /// Both add to `entries`, below `parent`.
    static bool ZipDirectory(const std::string& folder, const std::string& parent, List<ZipEntry>& entries);
    static bool ZipFile(const std::string& file, const std::string& parent, List<ZipEntry>& entries);

    /// Stops at the first entry that fails or would leave the folder; what was written stays, and is added to
    /// `written` if that is given. A nested file needs an earlier entry for its folder.
    static bool UnzipFile(const std::string& archivePath, const std::string& folder,
                          List<std::string>* written = nullptr, const std::string& password = {},
                          const Action<bool>& done = {});
    /// From memory: pass `std::span(bytes)`. An entry that fails reaches `done` twice.
    static bool UnzipFile(std::span<const char> bytes, const std::string& folder, List<std::string>* written = nullptr,
                          const std::string& password = {}, const Action<bool>& done = {});
};

} // namespace Zandrel
