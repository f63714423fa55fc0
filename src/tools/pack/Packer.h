#pragma once

#include "tools/pack/Faults.h"

namespace Pack {

/// Folders are absolute, without a closing slash.
struct Options {
    std::string contentFolder;
    /// Searched for templates, and below "game" for text keys. It need not exist.
    std::string codeFolder;
    std::string outputFolder;
    std::string cacheFolder;
    /// Warnings count as errors.
    bool strict = false;
    /// Also publishes an update of the internal root under this version, such as "V3.1.2.1": the content with the
    /// sprites and files of `updateFolder` laid over it. A later run without it takes the update back.
    std::string updateVersion;
    /// Without `updateVersion`, laid over the content itself, as a newer release of it. Its tables' rows win.
    std::string updateFolder;
    /// Books kept outside the content, such as a journey's, one in each subfolder as in "books".
    std::string moreBooksFolder;
    /// Edits of the downloaded tables, "<name>.tsv" each, with the head of the merged table: their rows stand in for
    /// the rows of the same keys as they are written, faults and all, as an operator's hand edit would.
    std::string tablesFolder;
    /// The raw Ed25519 private key that patch scripts are signed with, or empty for no signatures. Never packed.
    std::string patchSigningKey;
};

struct Result {
    bool succeeded = false;
    /// Errors and warnings, as "file:line: error: message".
    List<std::string> messages;
    int fileCount = 0;
    int writtenCount = 0;
    /// The pictures, atlases, sounds and videos that were not in the cache.
    int convertedCount = 0;
};

/// Makes "builtin", "package", "server" and "service" in the output folder; content/README.md describes them.
/// Faulty content leaves them as they were.
Result Run(const Options& options);

/// "zandrel-pack" in the user's cache folder.
std::string DefaultCacheFolder();

} // namespace Pack
