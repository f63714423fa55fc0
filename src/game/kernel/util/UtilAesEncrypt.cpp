/*
 * Wraps AES-CBC for text and for raw bytes, with the game's own key and IV where the caller gives
 * none. Text is carried as Base64 in both directions. A DataError is logged here and becomes an
 * empty result, so callers need not catch it.
 */
#include "game/kernel/util/UtilAesEncrypt.h"

#include "engine/io/Crypto.h"
#include "game/kernel/DataGameParam.h"

namespace Zandrel {
namespace {

constexpr std::string_view DecryptFailure = "AESCrypt.Decrypt, exp: {} | {}";

} // namespace

std::string UtilAesEncrypt::AesEncrypt(std::string_view text) {
    return AesEncrypt(text, DataGameParam::PRIVATE_KEY(), DataGameParam::IV());
}

std::string UtilAesEncrypt::AesEncrypt(std::string_view text, std::string_view key, std::string_view iv) {
    try {
        return text.empty() ? "" : Base64::Encode(Crypto::AesCbcEncrypt(text, key, iv));
    } catch (const DataError& error) {
        Log::Error("AESCrypt.Encrypt, exp: {}", error.what());
        return "";
    }
}

std::string UtilAesEncrypt::AesDecrypt(std::string_view text) {
    return AesDecrypt(text, DataGameParam::PRIVATE_KEY(), DataGameParam::IV());
}

std::string UtilAesEncrypt::AesDecrypt(std::string_view text, std::string_view key, std::string_view iv) {
    if (text.empty()) return "";
    try {
        // The explicit length of 1 is needed, as a plain "\0" literal would be read as an empty
        // set of characters to trim.
        return Crypto::AesCbcDecrypt(Base64::Decode(Strings::Trim(text, std::string_view("\0", 1))), key, iv);
    } catch (const DataError& error) {
        Log::Error(DecryptFailure, error.what(), text);
        return "";
    }
}

// Takes the cipher bytes without Base64, and its optional tells a failure from an empty plaintext.
std::optional<std::string> UtilAesEncrypt::AdsDecryptToBytes(std::string_view bytes, std::string_view key,
                                                             std::string_view iv) {
    if (bytes.empty()) return std::nullopt;
    try {
        return Crypto::AesCbcDecrypt(bytes, key, iv);
    } catch (const DataError& error) {
        Log::Error(DecryptFailure, error.what(), "");
        return std::nullopt;
    }
}

std::string UtilAesEncrypt::AesDecrypt2(std::string_view text) {
    const std::string plain = AesDecrypt(text);
    // An empty result, from a failure or an empty plaintext, gives the input back unchanged.
    return plain.empty() ? std::string(text) : plain;
}

} // namespace Zandrel
