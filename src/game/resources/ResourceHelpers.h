#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel::ResourceHelpers {

constexpr float BytesPerMegabyte = 1024 * 1024;

/// For names from lists and scripts: false, with an error logged, for one that would lead out of its folder.
bool IsSafeName(std::string_view name);
/// False, with the reason logged, when the disk refuses.
bool TryOnDisk(const std::function<void()>& work);
/// Deletes a file of a root; a failure is logged.
void DeleteFile(const std::string& path);

/// The two to four numbers after the first "v", in either case, a missing one being -1; nothing for another text.
std::optional<std::array<int, 4>> ParseVersion(std::string_view text);

/// Runs `work` on a worker and ends when it has. The routine may be stopped first, so `work` owns what it touches.
Routine OnWorker(std::function<void()> work);
/// Reads a file of the package from its address, off the main thread. `bytes` is left empty when that fails.
Routine ReadPackaged(std::string address, std::optional<std::string>& bytes);
/// One download; `bytes` is left empty when it fails.
Routine Fetch(std::string address, std::optional<std::string>& bytes);

struct Stored {
    std::string md5;
    /// False when the bytes did not have the digest they were required to have, or could not be written.
    bool written = false;
    /// The write failed for lack of space: trying again before the player has made room fails the same way.
    bool diskFull = false;
};
/// Hashes and writes off the main thread. An empty `path` only hashes; a failed write is logged.
Routine Store(std::string bytes, std::string path, std::string requiredMd5, Stored& result);

} // namespace Zandrel::ResourceHelpers
