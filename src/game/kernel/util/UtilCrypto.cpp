/*
 * Runs DES-CBC with the vector from the settings, and with the key from there too unless the
 * caller passes one. Both directions meet in RunDes, which turns a DataError into a log line and
 * an empty optional, so callers must test the result before using it.
 */
#include "game/kernel/util/UtilCrypto.h"

#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"

namespace Zandrel {
namespace {

constexpr int KeyLength = 8;

std::optional<std::string> RunDes(decltype(&Crypto::DesCbcEncrypt) cipher, std::string_view bytes,
                                  std::string_view key) {
    try {
        return cipher(bytes, key, UtilCrypto::Keys());
    } catch (const DataError& error) {
        Log::Error(error.what());
        return std::nullopt;
    }
}

} // namespace

std::string UtilCrypto::secret_key() {
    return Settings::Text("desKey");
}

std::string UtilCrypto::Keys() {
    return Settings::Text("desIv");
}

std::optional<std::string> UtilCrypto::EncryptDES(std::string_view bytes) {
    return EncryptDES(bytes, secret_key());
}

std::optional<std::string> UtilCrypto::EncryptDES(std::string_view bytes, std::string_view key) {
    // Only encryption cuts the key, so a longer key that works here must be cut in the same way
    // before it goes to DecryptDES.
    return RunDes(Crypto::DesCbcEncrypt, bytes, Strings::Substring16(key, 0, KeyLength));
}

std::optional<std::string> UtilCrypto::DecryptDES(std::string_view bytes) {
    return DecryptDES(bytes, secret_key());
}

std::optional<std::string> UtilCrypto::DecryptDES(std::string_view bytes, std::string_view key) {
    return RunDes(Crypto::DesCbcDecrypt, bytes, key);
}

void UtilCrypto::EncryptFile(const std::string& sourcePath, const std::string& targetPath) {
    const auto plain = Files::TryRead(sourcePath);
    if (!plain) return Log::Error("EncryptFile error");
    // A failed encryption leaves the target file untouched.
    if (const auto cipher = EncryptDES(*plain)) Files::Write(targetPath, *cipher);
}

} // namespace Zandrel
