/*
 * Climbs from the running program's real path, ending at the root if no folder matches.
 */
#include "support/SourceFolder.h"

std::filesystem::path SourceFolderHolding(const std::filesystem::path& part) {
    std::filesystem::path folder = std::filesystem::canonical("/proc/self/exe");
    while (folder.has_relative_path() && !exists(folder / part)) folder = folder.parent_path();
    return folder;
}
