/*
 * Hashes, reads and writes whole files for Util. Failures surface in different ways:
 * LoggingFailure logs a FileError and reports false, the methods that use TryRead carry on with an
 * empty text, and GetMD5HashFromFile throws.
 */
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "game/kernel/util/Util.h"

namespace Zandrel {
namespace {

template <class Step>
bool LoggingFailure(Step step) {
    try {
        step();
        return true;
    } catch (const FileError& error) {
        Log::Error(error.what());
        return false;
    }
}

} // namespace

std::string Util::CalcFileMd5(std::string_view bytes) {
    return Hex::Upper(Crypto::Md5(bytes));
}

// When the read fails, size and md5 keep the values they had before the call, and only the log
// tells.
void Util::CalcFileSizeAndMd5(const std::string& path, int& size, std::string& md5) {
    LoggingFailure([&] {
        const std::string bytes = Files::Read(path);
        size = Numbers::Narrow(bytes.size());
        md5 = CalcFileMd5(bytes);
    });
}

// The digest is in lower case while CalcFileMd5 gives upper case, so the two must not be compared
// as they stand.
std::string Util::GetMD5HashFromFile(const std::string& path) {
    try {
        return Hex::Lower(Crypto::Md5(Files::Read(path)));
    } catch (const Error& error) {
        throw Error(Concat("GetMD5HashFromFile() fail,error:", error.what()));
    }
}

void Util::CreateFileDir(const std::string& filePath) {
    LoggingFailure([&] { Files::CreateFolder(Files::FolderOf(filePath)); });
}

void Util::WriteFile(const std::string& folder, const std::string& name, std::string_view line) {
    WriteFile(Files::Join(folder, name), Concat(line, '\n'));
}

void Util::ReadFile(const std::string& folder, const std::string& name, std::string& line) {
    const std::string bytes = Files::TryRead(Files::Join(folder, name)).value_or("");
    const std::string_view text = Strings::WithoutByteOrderMark(bytes);
    // Without a line break the search gives npos and the whole text is taken; "42\r\n7" gives
    // "42".
    line = text.substr(0, text.find_first_of("\r\n"));
}

bool Util::WriteFile(const std::string& path, std::string_view content) {
    return LoggingFailure([&] { Files::Write(path, content); });
}

std::string Util::ImgToBase64String(const std::string& path) {
    return Base64::Encode(Files::TryRead(path).value_or(""));
}

} // namespace Zandrel
