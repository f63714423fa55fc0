/*
 * Checks resource names, parses versions, downloads, and does slow reading, hashing and writing
 * off the main thread. ReadPackaged and Store share a pattern: the worker fills a block that its
 * closure co-owns, and the caller's reference is written only after the wait. A routine stopped
 * midway therefore leaves no worker writing through a dead reference.
 */
#include "game/resources/ResourceHelpers.h"

#include "engine/io/Files.h"
#include "game/kernel/util/Util.h"
#include "game/net/transport/PrimeHttpManager.h"

namespace Zandrel {

bool ResourceHelpers::IsSafeName(std::string_view name) {
    // Most names have nothing that could climb, and lists hold tens of thousands of them.
    const bool isPlain = !name.empty() && name.front() != '/' && name.find("..") == name.npos &&
                         name.find_first_of(std::string_view("\\\0", 2)) == name.npos;
    // The quick test may only err towards suspicion: "a..b" fails it and is then decided by
    // StaysInside. An empty name that is refused goes unlogged.
    if (isPlain || Files::StaysInside(name)) return true;
    if (!name.empty()) Log::Error("Refused a resource name that leads out of its folder: {}", name);
    return false;
}

bool ResourceHelpers::TryOnDisk(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const FileError& error) {
        Log::Error(error.what());
        return false;
    }
}

void ResourceHelpers::DeleteFile(const std::string& path) {
    TryOnDisk([&] { Files::Delete(path); });
}

// "app_v1.12" gives {1, 12, -1, -1}, while "v1" has too few parts. A negative number is refused,
// since -1 marks a missing part.
std::optional<std::array<int, 4>> ResourceHelpers::ParseVersion(std::string_view text) {
    const std::size_t letter = text.find_first_of("vV");
    if (letter == text.npos) return {};
    const List<std::string> parts = Strings::Split(text.substr(letter + 1), '.');
    if (parts.Count() < 2 || parts.Count() > 4) return {};

    std::array<int, 4> version{-1, -1, -1, -1};
    for (int i = 0; i < parts.Count(); ++i) {
        version[i] = Numbers::ParseInt(parts[i]).value_or(-1);
        if (version[i] < 0) return {};
    }
    return version;
}

Routine ResourceHelpers::OnWorker(std::function<void()> work) {
    // Shared, because the completion belongs to no owner and may run after this routine has been
    // stopped.
    const auto finished = MakeShared<bool>(false);
    Workers::Run(std::move(work), {Owner::None(), [finished] { *finished = true; }});
    Until done([finished] { return *finished; });
    co_await done;
}

Routine ResourceHelpers::ReadPackaged(std::string address, std::optional<std::string>& bytes) {
    constexpr std::string_view Scheme = "file://";
    if (address.starts_with(Scheme)) address.erase(0, Scheme.size());
    const std::string path = address.substr(0, address.rfind("?v="));

    const auto read = MakeShared<std::optional<std::string>>();
    Routine reading = OnWorker([read, path] { *read = Files::TryRead(path); });
    co_await reading;
    bytes = std::move(*read);
}

Routine ResourceHelpers::Fetch(std::string address, std::optional<std::string>& bytes) {
    PrimeHttpManager download(address);
    WaitForRequest& done = download.send();
    co_await done;
    // Cleared first, so that a failed download does not leave the caller's earlier bytes standing.
    bytes.reset();
    if (download.result == PrimeHttpManager::Arrived) bytes = std::move(download.data);
}

Routine ResourceHelpers::Store(std::string bytes, std::string path, std::string requiredMd5, Stored& result) {
    const auto stored = MakeShared<Stored>();
    const auto body = MakeShared<std::string>(std::move(bytes));
    Routine storing = OnWorker([stored, body, path, requiredMd5] {
        stored->md5 = Util::CalcFileMd5(*body);
        // The digest is still reported here, with `written` left false.
        if (!requiredMd5.empty() && stored->md5 != requiredMd5) return;
        if (path.empty()) {
            stored->written = true;
            return;
        }
        try {
            Files::Write(path, *body);
            stored->written = true;
        } catch (const FileError& error) {
            Log::Error(error.what());
            stored->diskFull = error.IsDiskFull();
        }
    });
    co_await storing;
    result = *stored;
}

} // namespace Zandrel
