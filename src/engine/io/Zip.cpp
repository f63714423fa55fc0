#include "engine/io/Zip.h"

#include <zip.h>

#include <memory>

#include "engine/core/Format.h"

namespace Engine::Zip {
namespace {

constexpr int CompressionLevel = 6;
constexpr std::size_t ChunkSize = 32 << 10;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using OpenEntry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

[[noreturn]] void Fail(std::string_view reason) {
    throw DataError(Concat("Zip archive: ", reason));
}

void Require(bool worked, const Archive& archive) {
    if (!worked) Fail(zip_strerror(archive.get()));
}

Source SourceOf(std::string_view bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source) Fail("out of memory");
    return source;
}

/// The library works out what a writable source must offer on its first open, unguarded: a thread opening its first
/// archive while another is halfway through that could find every source read-only and refuse a new archive. An open
/// before any other, which threads wait for, settles it for the rest of the process.
void SettleFirstOpen() {
    static const bool settled = [] {
        zip_source_t* empty = zip_source_buffer_create(nullptr, 0, 0, nullptr);
        if (zip_t* archive = empty ? zip_open_from_source(empty, ZIP_TRUNCATE, nullptr) : nullptr)
            zip_discard(archive);
        else if (empty)
            zip_source_free(empty);
        return true;
    }();
    (void)settled;
}

Archive Open(const Source& source, int flags) {
    SettleFirstOpen();
    zip_error_t error;
    zip_error_init(&error);
    Archive archive(zip_open_from_source(source.get(), flags, &error), zip_discard);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) Fail(reason);
    zip_source_keep(source.get());
    return archive;
}

void AddEntry(const Archive& archive, const ZipEntry& entry, const std::string& password, time_t time) {
    Source bytes = SourceOf(entry.bytes);
    const zip_int64_t index = zip_file_add(archive.get(), entry.name.c_str(), bytes.get(), ZIP_FL_ENC_UTF_8);
    Require(index >= 0, archive);
    bytes.release();
    // The password's check byte is made from the present time, so another stamp would lock everyone out.
    if (password.empty()) Require(zip_file_set_mtime(archive.get(), index, time, 0) == 0, archive);
    if (entry.IsFolder()) return;
    Require(zip_set_file_compression(archive.get(), index, ZIP_CM_DEFLATE, CompressionLevel) == 0, archive);
    if (!password.empty())
        Require(zip_file_set_encryption(archive.get(), index, ZIP_EM_TRAD_PKWARE, password.c_str()) == 0, archive);
}

/// Counts what really comes out: the size that an entry claims may be a lie.
template <class Read>
std::string ReadAll(Read read, std::size_t limit) {
    std::string bytes;
    char chunk[ChunkSize];
    while (const zip_int64_t count = read(chunk, ChunkSize)) {
        if (count < 0) Fail("an entry is damaged, or the password is wrong");
        if (count > limit - bytes.size()) Fail("it grows beyond the limit");
        bytes.append(chunk, count);
    }
    return bytes;
}

ZipEntry ReadEntry(const Archive& archive, zip_int64_t index, std::size_t limit) {
    zip_stat_t facts;
    Require(zip_stat_index(archive.get(), index, ZIP_FL_ENC_GUESS, &facts) == 0, archive);
    // The library leaks when it is left to refuse these itself.
    if (facts.encryption_method != ZIP_EM_NONE && facts.encryption_method != ZIP_EM_TRAD_PKWARE)
        Fail("an entry has an unknown encryption");
    const OpenEntry file(zip_fopen_index(archive.get(), index, 0), zip_fclose);
    Require(file != nullptr, archive);
    return {facts.name, ReadAll([&](char* to, std::size_t size) { return zip_fread(file.get(), to, size); }, limit)};
}

} // namespace

std::string Pack(const List<ZipEntry>& entries, const std::string& password, int64_t unixSeconds) {
    // The library writes nothing for an archive without entries, which is just an end record.
    if (entries.empty()) return "PK\5\6" + std::string(18, '\0');
    const Source target = SourceOf({});
    Archive archive = Open(target, ZIP_TRUNCATE);
    for (const ZipEntry& entry : entries) AddEntry(archive, entry, password, unixSeconds);
    Require(zip_close(archive.get()) == 0, archive);
    archive.release();
    if (zip_source_open(target.get()) != 0) Fail("it cannot be read back");
    return ReadAll([&](char* to, std::size_t size) { return zip_source_read(target.get(), to, size); }, SIZE_MAX);
}

List<ZipEntry> Unpack(std::string_view archive, const std::string& password, std::size_t limit) {
    List<ZipEntry> entries;
    const auto keep = [&](ZipEntry entry) {
        entries.push_back(std::move(entry));
        return true;
    };
    ForEach(archive, keep, password, limit);
    return entries;
}

bool ForEach(std::string_view bytes, const std::function<bool(ZipEntry)>& visit, const std::string& password,
             std::size_t limit) {
    if (bytes.empty()) Fail("it is empty");
    const Archive archive = Open(SourceOf(bytes), ZIP_RDONLY);
    if (!password.empty()) zip_set_default_password(archive.get(), password.c_str());
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        ZipEntry entry = ReadEntry(archive, index, limit);
        limit -= entry.bytes.size();
        if (!visit(std::move(entry))) return false;
    }
    return true;
}

} // namespace Engine::Zip
