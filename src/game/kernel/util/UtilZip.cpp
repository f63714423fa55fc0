/*
 * Packs files and folders into a zip archive and unpacks one again. Packing collects every entry
 * with its bytes in memory, walking folders recursively, and then writes the archive in one go.
 * Unpacking writes entry by entry in the archive's order. Attempt turns errors into a logged false
 * at each level, and Report hands the final result to the callback as well as to the caller.
 */
#include "game/kernel/util/UtilZip.h"

#include "engine/io/Files.h"

namespace Zandrel {
namespace {

/// False when the step says so or throws; what it throws is logged under the operation's name.
template <class Step>
bool Attempt(std::string_view operation, Step step) {
    try {
        // A step that returns false itself passes through without a log line here.
        return step();
    } catch (const Error& error) {
        Log::Error("[UtilZip.{}]: {}", operation, error.what());
        return false;
    }
}

bool Report(const Action<bool>& done, bool worked) {
    done(worked);
    return worked;
}

void WriteEntry(const ZipEntry& entry, const std::string& folder, List<std::string>* written) {
    // A nameless entry is skipped and counts as a success.
    if (entry.name.empty()) return;
    const std::string target = Files::JoinInside(folder, entry.name);
    if (entry.IsFolder()) return Files::CreateFolder(target);
    // The parent folder is not created on demand, so an archive must list a folder before the
    // files in it.
    if (!Files::IsFolder(Files::FolderOf(target))) throw FileError("write", target, ENOENT);
    Files::Write(target, entry.bytes, {.sync = false});
    // Only files are listed, and only after the write went through; folders never appear here.
    if (written) written->push_back(target);
}

/// Gives false for an entry that cannot be written, and throws for a damaged archive.
bool Extract(std::string_view archive, const std::string& folder, List<std::string>* written,
             const std::string& password) {
    // The target must exist before the first entry, because WriteEntry checks the parent folder of
    // each file.
    Files::CreateFolder(folder);
    const auto write = [&](const ZipEntry& entry) {
        // Catching here turns a failed entry into a plain false. A damaged archive throws from
        // ForEach instead and reaches the Attempt of the caller.
        return Attempt("UnzipFile", [&] {
            WriteEntry(entry, folder, written);
            return true;
        });
    };
    return Engine::Zip::ForEach(archive, write, password);
}

} // namespace

bool UtilZip::Zip(const List<std::string>& paths, const std::string& archivePath, const std::string& password,
                  const Action<bool>& done) {
    const auto pack = [&] {
        List<ZipEntry> entries;
        // The flag is combined with &=, which does not short-circuit, so later paths are still
        // tried after a failure.
        bool complete = true;
        // What can be read is packed; a part that could not be still makes the whole fail.
        for (const std::string& path : paths)
            complete &= Files::IsFolder(path) ? ZipDirectory(path, "", entries) : ZipFile(path, "", entries);
        // The archive is written even when some parts are missing; only the result tells the
        // difference.
        Files::Write(archivePath, Engine::Zip::Pack(entries, password, Time::UnixSeconds()));
        return complete;
    };
    // An empty archive path fails without any work, yet `done` is still called.
    return Report(done, !archivePath.empty() && Attempt("Zip", pack));
}

bool UtilZip::ZipDirectory(const std::string& folder, const std::string& parent, List<ZipEntry>& entries) {
    return Attempt("ZipDirectory", [&] {
        // The slashes are trimmed for the name only; listing uses the folder as given. A folder
        // data/save/ without a parent becomes the entry save/, and its file a.txt becomes
        // save/a.txt.
        const std::string name = Files::Join(parent, Files::NameOf(Strings::Trim(folder, "/")));
        // The folder's entry goes in ahead of its contents, the order that unpacking depends on.
        entries.push_back({name + '/'});
        bool complete = true;
        for (const std::string& file : Files::ListFiles(folder))
            complete &= ZipFile(Files::Join(folder, file), name, entries);
        for (const std::string& child : Files::ListFolders(folder))
            complete &= ZipDirectory(Files::Join(folder, child), name, entries);
        return complete;
    });
}

bool UtilZip::ZipFile(const std::string& file, const std::string& parent, List<ZipEntry>& entries) {
    return Attempt("ZipFile", [&] {
        // Reading comes before the push, so a file that fails leaves no entry behind.
        std::string bytes = Files::Read(file);
        entries.push_back({Files::Join(parent, Files::NameOf(file)), std::move(bytes)});
        return true;
    });
}

bool UtilZip::UnzipFile(const std::string& archivePath, const std::string& folder, List<std::string>* written,
                        const std::string& password, const Action<bool>& done) {
    // The archive is read inside the step, so a read error also ends as false.
    const auto extract = [&] { return Extract(Files::Read(archivePath), folder, written, password); };
    return Report(done, !archivePath.empty() && !folder.empty() && Attempt("UnzipFile", extract));
}

bool UtilZip::UnzipFile(std::span<const char> bytes, const std::string& folder, List<std::string>* written,
                        const std::string& password, const Action<bool>& done) {
    const auto extract = [&] {
        // A failed entry is reported here, and the false that follows makes the outer Report call
        // `done` again. A thrown error skips this call and is reported once.
        return Extract({bytes.data(), bytes.size()}, folder, written, password) || Report(done, false);
    };
    return Report(done, !bytes.empty() && !folder.empty() && Attempt("UnzipFile", extract));
}

} // namespace Zandrel
