#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Action.h"

namespace Engine {

/// Its message names the path, and begins with "Disk full" when that is the cause.
class FileError : public Error {
public:
    FileError(std::string_view attempt, const std::string& path, int errorNumber);

    bool IsDiskFull() const;

private:
    int m_errorNumber;
};

struct WriteOptions {
    /// Only the current user may read the file.
    bool ownerOnly = false;
    /// Waits for the disk, so that the file also survives a power cut. Off for what can be made or fetched again.
    bool sync = true;
};

/// Whole files, as strings of bytes. Usable from any thread; failures throw `FileError`. Every function here sees
/// the writes that are still queued, provided the path is spelt the same way.
namespace Files {

std::string Read(const std::string& path);
/// Nothing when the file is missing or cannot be read.
std::optional<std::string> TryRead(const std::string& path);
/// `size` bytes from `offset`; nothing when the file is missing, cannot be read or ends before them.
std::optional<std::string> TryReadPart(const std::string& path, int64_t offset, std::size_t size);
/// True for a file, not for a folder.
bool Exists(const std::string& path);
bool IsFolder(const std::string& path);
/// Both give -1 for a missing file.
int64_t Size(const std::string& path);
int64_t ModifiedUnixMilliseconds(const std::string& path);
/// The bytes left on the disk that holds this folder.
int64_t FreeSpace(const std::string& folder);

/// Replaces the file in one step: whatever happens, it holds the old bytes or the new. Makes missing folders.
void Write(const std::string& path, std::string_view bytes, WriteOptions options = {});
/// Adds to the end. A failure takes back what it had added.
void Append(const std::string& path, std::string_view bytes, WriteOptions options = {});

/// `Write` on a background thread, in the order asked. A failure is logged as an error, and `done` hears on the main
/// thread whether it worked.
void WriteLater(const std::string& path, std::string bytes, WriteOptions options = {}, Action<bool> done = {});
/// `Append` in the same queue. It is dropped while the file `IsBehind`, so that no gap is ever papered over.
void AppendLater(const std::string& path, std::string bytes, WriteOptions options = {});
/// True from a failed queued write until the file is next written whole, or deleted.
bool IsBehind(const std::string& path);
/// Waits for everything queued, or for what is queued for one file or folder.
void Flush();
void Flush(const std::string& path);

/// Makes missing parents too.
void CreateFolder(const std::string& path);
/// Sorted names, relative to the folder; none when it is missing.
List<std::string> ListFiles(const std::string& folder);
List<std::string> ListFilesRecursively(const std::string& folder);
List<std::string> ListFolders(const std::string& folder);
/// Both replace `to` and make its folder. `Move` also takes a folder.
void Move(const std::string& from, const std::string& to);
void Copy(const std::string& from, const std::string& to, WriteOptions options = {});
/// What is missing already is no error.
void Delete(const std::string& path);
void DeleteFolder(const std::string& path);

/// Puts one slash between the two. For names of our own; those from outside go through `JoinInside`.
std::string Join(std::string_view folder, std::string_view name);
/// False for a name that is empty, absolute, holds a NUL or climbs out with "..". A backslash counts as a slash.
bool StaysInside(std::string_view name);
/// `Join` that throws unless the name `StaysInside`.
std::string JoinInside(std::string_view root, std::string_view name);
/// Of "a/b/c.tar.gz": "a/b", "c.tar.gz", "c.tar" and ".gz".
std::string FolderOf(std::string_view path);
std::string NameOf(std::string_view path);
std::string StemOf(std::string_view path);
std::string ExtensionOf(std::string_view path);

enum class EFault { None, WriteFails, DiskFull };
/// For tests and the driver: from now on, writes to paths that contain `pathPart` fail half-way through.
void InjectFault(EFault fault, std::string pathPart = {});

} // namespace Files
} // namespace Engine
