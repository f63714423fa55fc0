#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

class DownloadFileInfo;
class FileSystemInfo;

/// For developers: packs downloaded files into the archive of the book that ships with the game, and installs such an
/// archive. A copy onto a file that exists, or from one that does not, throws and ends the run.
class BookResourcesZipTool {
public:
    /// The working folder: the setting "bookZipFolder", or else one in the game's home.
    static std::string faPath();

    static void WriteToLocal(const List<Shared<DownloadFileInfo>>& downloadInfos);
    static void UnZipBookResources();
    static void TransResourcesToPersistPath();
    static void CopyFileToPersist(const FileSystemInfo& fileInfo);
};

} // namespace Zandrel
