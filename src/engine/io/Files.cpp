/*
 * Reads, writes, lists and moves files, keeping direct calls in step with writes that a background
 * queue still holds. Reads ask the queue for newer bytes before they go to the disk, and changes
 * wait for the path's queued jobs first. Direct and queued writes end in the same two functions:
 * one replaces a file through a temporary one, the other appends and takes a failed append back.
 * Failures surface as `FileError`, except in the calls that return an empty or negative result
 * instead.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/io/Encoding.h"
#include "engine/io/WriteQueue.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Marks a file that is still being written, or that a killed writer left behind. Listings pass over it.
constexpr std::string_view UnfinishedEnding = ".unfinished";

// An exhausted quota counts as a full disk, since the user meets the same limit.
bool MeansDiskFull(int errorNumber) {
    return errorNumber == ENOSPC || errorNumber == EDQUOT;
}

// Simulates write failures for matching paths. The lock is needed because the fault is set on one
// thread while writes on others ask for it.
class InjectedFault {
public:
    void Set(Files::EFault fault, std::string pathPart) {
        const std::lock_guard lock(m_mutex);
        m_fault = fault;
        m_pathPart = std::move(pathPart);
    }
    /// The error that a write to this path is to meet; 0 for none.
    int For(const std::string& path) {
        const std::lock_guard lock(m_mutex);
        if (m_fault == Files::EFault::None || !Strings::Contains(path, m_pathPart)) return 0;
        return m_fault == Files::EFault::DiskFull ? ENOSPC : EIO;
    }

private:
    std::mutex m_mutex;
    Files::EFault m_fault = Files::EFault::None;
    std::string m_pathPart;
};

/// Never destroyed, like the queue: writes may go on while the program exits.
InjectedFault& Fault() {
    static auto* fault = new InjectedFault;
    return *fault;
}

// Owns a descriptor and turns each failed system call into a `FileError`.
class OpenFile {
public:
    /// Errors name `shownPath`, which is not the file's own when that is a temporary one.
    OpenFile(const std::string& path, int flags, const std::string& shownPath, WriteOptions options = {})
        : m_attempt(flags == O_RDONLY ? "read" : "write"), m_shownPath(shownPath) {
        // The mode counts only when the file is created, and the umask narrows it further; an
        // existing file keeps its own. O_CLOEXEC keeps the descriptor out of programs started
        // later.
        m_descriptor = open(path.c_str(), flags | O_CLOEXEC, options.ownerOnly ? 0600 : 0666);
        // A throw here skips the destructor, so an invalid descriptor is never closed.
        Require(m_descriptor >= 0);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(m_descriptor); }

    off_t Size() const {
        struct stat status {};
        Require(fstat(m_descriptor, &status) == 0);
        return status.st_size;
    }
    std::string ReadAll() const {
        // The spare byte lets the end of the file show without growing the buffer: for 100 bytes,
        // one read fills 100 of 101 and the next returns 0. A file that reports size 0 but has
        // content, as in /proc, grows the buffer by doubling.
        std::string bytes(Size() + 1, '\0');
        for (std::size_t filled = 0;;) {
            if (filled == bytes.size()) bytes.resize(filled * 2);
            const ssize_t count = read(m_descriptor, bytes.data() + filled, bytes.size() - filled);
            // A signal interrupted the call before it read anything, so it is repeated.
            if (count < 0 && errno == EINTR) continue;
            Require(count >= 0);
            filled += count;
            if (count > 0) continue;
            bytes.resize(filled);
            return bytes;
        }
    }
    /// Nothing when the file ends first.
    std::optional<std::string> ReadPart(int64_t offset, std::size_t size) const {
        const off_t fileSize = Size();
        // Subtracting after the first test avoids both a negative result and the overflow that
        // `offset + size` could bring. The offset must not be negative.
        if (offset > fileSize || size > uint64_t(fileSize - offset)) return std::nullopt;
        std::string bytes(size, '\0');
        for (std::size_t filled = 0; filled < size;) {
            const ssize_t count = pread(m_descriptor, bytes.data() + filled, size - filled, off_t(offset + filled));
            if (count < 0 && errno == EINTR) continue;
            Require(count >= 0);
            // The file has shrunk since its size was taken.
            if (count == 0) return std::nullopt;
            filled += count;
        }
        return bytes;
    }
    void Write(std::string_view bytes, WriteOptions options) const {
        const int fault = Fault().For(m_shownPath);
        // With a fault set, half the bytes are really written before the error is thrown, so
        // callers have a partial file to clean up.
        if (fault) bytes = bytes.substr(0, bytes.size() / 2);
        while (!bytes.empty()) {
            const ssize_t count = write(m_descriptor, bytes.data(), bytes.size());
            if (count < 0 && errno == EINTR) continue;
            Require(count >= 0);
            bytes.remove_prefix(count);
        }
        if (fault) throw FileError(m_attempt, m_shownPath, fault);
        if (options.sync) Require(fdatasync(m_descriptor) == 0);
    }
    void Truncate(off_t size) const { Require(ftruncate(m_descriptor, size) == 0); }
    // Reads errno, so it must directly follow the call it judges.
    void Require(bool worked) const {
        if (!worked) throw FileError(m_attempt, m_shownPath, errno);
    }

private:
    std::string_view m_attempt;
    // A reference, so the caller's string must outlive this object.
    const std::string& m_shownPath;
    int m_descriptor;
};

/// Makes a rename last. Some file systems cannot, and that is no reason to call the write failed.
void SyncFolder(const std::string& folder) {
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

// Writes a temporary file and renames it over the target. Readers see either the old content or
// the new, never a part, and a failure leaves the old file as it was.
void WriteNow(const std::string& path, std::string_view bytes, WriteOptions options) {
    static std::atomic<int> s_serial;
    const std::string folder = Files::FolderOf(path);
    Files::CreateFolder(folder);
    // It lies in the target's folder because a rename cannot cross file systems. Process number
    // and serial keep concurrent writers apart, giving names such as ".1234-7.unfinished".
    const std::string temporary = Files::Join(folder, Format(".{}-{}{}", getpid(), ++s_serial, UnfinishedEnding));
    // A killed process with the same number may have left this name behind, and O_EXCL would then
    // fail.
    unlink(temporary.c_str());
    try {
        const OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL, path, options);
        file.Write(bytes, options);
        // By now `Write` has synced the data if asked to, so the new name cannot reach the disk
        // ahead of its content.
        file.Require(rename(temporary.c_str(), path.c_str()) == 0);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    if (options.sync) SyncFolder(folder);
}

void AppendNow(const std::string& path, std::string_view bytes, WriteOptions options) {
    Files::CreateFolder(Files::FolderOf(path));
    const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND, path, options);
    // The size to return to: if appending 50 bytes to a file of 100 fails after 20, the file is
    // cut back to 100. This needs nobody else to append in the meantime.
    const off_t size = file.Size();
    try {
        file.Write(bytes, options);
    } catch (...) {
        file.Truncate(size);
        throw;
    }
}

WriteQueue& Queue() {
    static auto* queue = [] {
        // Runs on a normal exit, so that queued writes are waited for. A killed process does not
        // get this far.
        std::atexit([] { Files::Flush(); });
        return new WriteQueue(
            [](const WriteQueue::Job& job) { (job.append ? AppendNow : WriteNow)(job.path, *job.bytes, job.options); });
    }();
    return *queue;
}

std::optional<struct stat> StatusOf(const std::string& path) {
    // Without the wait, the status could be that of a file about to be replaced.
    Queue().WaitFor(path);
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? std::optional(status) : std::nullopt;
}

void Require(const std::error_code& error, std::string_view attempt, const std::string& path) {
    if (error) throw FileError(attempt, path, error.value());
}

// The iterator type decides whether subfolders are entered. A missing folder gives an empty list,
// and the names come back sorted because the system's order is arbitrary.
template <class Walker>
List<std::string> ListNames(const std::string& folder, bool folders) {
    List<std::string> names;
    if (!Files::IsFolder(folder)) return names;
    std::error_code error;
    // Advancing with `increment` reports errors through `error` and does not throw; an error ends
    // the loop and is raised after it.
    for (Walker entry(folder, error); !error && entry != Walker(); entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_directory(ignored) != folders || entry->path().native().ends_with(UnfinishedEnding)) continue;
        // The name is relative to the folder, so a recursive listing gives "a/b.txt" for a file in
        // subfolder "a".
        names.push_back(entry->path().lexically_relative(folder));
    }
    Require(error, "list", folder);
    names.Sort();
    return names;
}

} // namespace

FileError::FileError(std::string_view attempt, const std::string& path, int errorNumber)
    : Error(MeansDiskFull(errorNumber)
                ? Format("Disk full: cannot {} {}", attempt, path)
                : Format("Cannot {} {}: {}", attempt, path, std::generic_category().message(errorNumber))),
      m_errorNumber(errorNumber) {}

bool FileError::IsDiskFull() const {
    return MeansDiskFull(m_errorNumber);
}

namespace Files {

std::string Read(const std::string& path) {
    if (const auto queued = Queue().NewestOrWait(path)) return *queued;
    return OpenFile(path, O_RDONLY, path).ReadAll();
}

std::optional<std::string> TryRead(const std::string& path) {
    try {
        // The file may vanish between the two calls; the handler below covers that.
        return Exists(path) ? std::optional(Read(path)) : std::nullopt;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

std::optional<std::string> TryReadPart(const std::string& path, int64_t offset, std::size_t size) {
    if (offset < 0) return std::nullopt;
    try {
        if (const auto queued = Queue().NewestOrWait(path)) {
            // The same bounds as in `ReadPart`: of 10 queued bytes, 3 from offset 8 are refused
            // because only 2 remain.
            if (uint64_t(offset) > queued->size() || size > queued->size() - offset) return std::nullopt;
            return queued->substr(offset, size);
        }
        return Exists(path) ? OpenFile(path, O_RDONLY, path).ReadPart(offset, size) : std::nullopt;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

bool Exists(const std::string& path) {
    // A folder has size -1 here, so this is true only for what is not a folder.
    return Size(path) >= 0;
}

bool IsFolder(const std::string& path) {
    const auto status = StatusOf(path);
    return status && S_ISDIR(status->st_mode);
}

int64_t Size(const std::string& path) {
    if (const auto queued = Queue().NewestOrWait(path)) return queued->size();
    const auto status = StatusOf(path);
    return status && !S_ISDIR(status->st_mode) ? status->st_size : -1;
}

int64_t ModifiedUnixMilliseconds(const std::string& path) {
    const auto status = StatusOf(path);
    return status ? status->st_mtim.tv_sec * 1000 + status->st_mtim.tv_nsec / 1'000'000 : -1;
}

int64_t FreeSpace(const std::string& folder) {
    std::error_code error;
    // The folder need not exist yet, so its nearest existing parent is measured: for "/data/a/b"
    // with only "/data" present, that is "/data". The path is made absolute so that the climb ends
    // at the root.
    fs::path existing = fs::absolute(folder, error);
    while (existing.has_relative_path() && !fs::exists(existing, error)) existing = existing.parent_path();
    const auto space = fs::space(existing, error);
    Require(error, "measure", folder);
    return space.available;
}

void Write(const std::string& path, std::string_view bytes, WriteOptions options) {
    // An older queued write that ran after this one would overwrite the newer content.
    Queue().WaitFor(path);
    WriteNow(path, bytes, options);
    // Reached only if the write worked. The file is now complete, so earlier failures no longer
    // matter.
    Queue().ClearFailures(path);
}

void Append(const std::string& path, std::string_view bytes, WriteOptions options) {
    Queue().WaitFor(path);
    // Recorded failures stay, unlike in `Write`: appended bytes do not restore what a failed job
    // lost.
    AppendNow(path, bytes, options);
}

void WriteLater(const std::string& path, std::string bytes, WriteOptions options, Action<bool> done) {
    const auto listener = done ? MakeShared<Action<bool>>(std::move(done)) : nullptr;
    // The job owns the bytes, so the caller need not keep anything alive. Errors in writing arise
    // later and are not thrown from here.
    Queue().Add({path, MakeShared<std::string>(std::move(bytes)), options, false, listener});
}

void AppendLater(const std::string& path, std::string bytes, WriteOptions options) {
    Queue().Add({path, MakeShared<std::string>(std::move(bytes)), options, true});
}

bool IsBehind(const std::string& path) {
    return Queue().HasFailed(path);
}

void Flush() {
    Queue().WaitFor({});
}

void Flush(const std::string& path) {
    Queue().WaitFor(path);
}

void CreateFolder(const std::string& path) {
    // `FolderOf` gives an empty path for a bare name, which means the current folder.
    if (path.empty()) return;
    std::error_code error;
    fs::create_directories(path, error);
    Require(error, "create", path);
}

List<std::string> ListFiles(const std::string& folder) {
    return ListNames<fs::directory_iterator>(folder, false);
}

List<std::string> ListFilesRecursively(const std::string& folder) {
    return ListNames<fs::recursive_directory_iterator>(folder, false);
}

List<std::string> ListFolders(const std::string& folder) {
    return ListNames<fs::directory_iterator>(folder, true);
}

void Move(const std::string& from, const std::string& to) {
    // A job still queued for the old name would recreate it after the move, and one for the new
    // name would overwrite what was moved.
    Queue().WaitFor(from);
    Queue().WaitFor(to);
    CreateFolder(FolderOf(to));
    std::error_code error;
    fs::rename(from, to, error);
    // A rename replaces an empty folder but not a filled one, so that is deleted and the rename
    // repeated. Moving "a/b" to "a" is excluded, because deleting "a" would take the source along.
    // The slash that `Join` adds keeps "ab" from counting as inside "a".
    if (error == std::errc::directory_not_empty && !from.starts_with(Join(to, ""))) {
        DeleteFolder(to);
        fs::rename(from, to, error);
    }
    Require(error, "move", from);
    Queue().ClearFailures(to);
}

void Copy(const std::string& from, const std::string& to, WriteOptions options) {
    // `Read` also sees queued bytes, so the copy has the newest content. The whole file passes
    // through memory.
    Write(to, Read(from), options);
}

void Delete(const std::string& path) {
    Queue().WaitFor(path);
    // A missing file is not an error. ENOTDIR means that a parent in the path is a file, so
    // nothing can exist there either.
    if (unlink(path.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR) throw FileError("delete", path, errno);
    Queue().ClearFailures(path);
}

void DeleteFolder(const std::string& path) {
    Queue().WaitFor(path);
    std::error_code error;
    fs::remove_all(path, error);
    Require(error, "delete", path);
    Queue().ClearFailures(path);
}

// Puts exactly one slash between the parts: "a//" and "/b" give "a/b", and "/" and "b" give "/b".
std::string Join(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    while (folder.ends_with('/')) folder.remove_suffix(1);
    while (name.starts_with('/')) name.remove_prefix(1);
    return Concat(folder, '/', name);
}

// Decides by the text alone, without asking the disk. Backslashes count as separators, and a null
// character is refused because system calls would end the path there.
bool StaysInside(std::string_view name) {
    const std::string slashed = Strings::Replace(name, "\\", "/");
    if (slashed.empty() || slashed.starts_with('/') || slashed.find('\0') != std::string::npos) return false;
    int depth = 0;
    for (std::string_view step : Strings::SplitViews(slashed, '/')) {
        if (step == "..")
            --depth;
        else if (!step.empty() && step != ".")
            ++depth;
        // Checked after every step, so a name cannot leave the folder and come back: "a/../b"
        // passes with depths 1, 0, 1, while "../a/b" fails at once.
        if (depth < 0) return false;
    }
    return true;
}

std::string JoinInside(std::string_view root, std::string_view name) {
    // The name is escaped for the message, so control characters in it do not reach the text.
    if (!StaysInside(name)) throw FileError("leave its folder with the name", Percent::Encode(name, "/\\ "), EACCES);
    return Join(root, fs::path(Strings::Replace(name, "\\", "/")).lexically_normal().native());
}

std::string FolderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // The maximum keeps the root: "/b" gives "/", while "a/b" gives "a".
    return slash == path.npos ? "" : std::string(path.substr(0, std::max<std::size_t>(slash, 1)));
}

std::string NameOf(std::string_view path) {
    // Without a slash, `npos + 1` wraps to 0 and the whole path is the name.
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string StemOf(std::string_view path) {
    const std::string name = NameOf(path);
    // Only the last dot counts: "b.tar.gz" gives "b.tar". Without a dot, `npos` keeps the whole
    // name.
    return name.substr(0, name.rfind('.'));
}

std::string ExtensionOf(std::string_view path) {
    // Whatever the stem leaves over, dot included, so stem and extension always add up to the
    // name. For ".profile" the stem is empty and this returns all of it.
    return NameOf(path).substr(StemOf(path).size());
}

void InjectFault(EFault fault, std::string pathPart) {
    // Jobs queued earlier should finish under the setting they were queued with.
    Flush();
    Fault().Set(fault, std::move(pathPart));
}

} // namespace Files
} // namespace Engine
