#pragma once

#include "engine/io/Encoding.h"

/// Digests and ciphers over raw bytes; `Hex` and `Base64` make text of the results. Usable from any thread.
/// A key of the wrong length, or cipher bytes that do not decrypt, throw `DataError`.
namespace Engine::Crypto {

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

// All with PKCS7 padding. An AES key has 16, 24 or 32 bytes and its vector 16; for DES both have 8.
std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);
/// Some whole blocks from the middle of what `AesCbcEncrypt` made, with the block before them as `iv`, or the first
/// ones with its own: a part of a large file is read without the rest. Padding is neither looked for nor taken off.
constexpr std::size_t AesBlockSize = 16;
std::string AesCbcDecryptBlocks(std::string_view cipher, std::string_view key, std::string_view iv);
std::string DesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string DesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);
std::string DesEcbEncrypt(std::string_view plain, std::string_view key);
std::string DesEcbDecrypt(std::string_view cipher, std::string_view key);

/// Encrypts so that any change shows (AES-256-GCM with a fresh nonce), under a secret of any length.
/// For formats of our own: prefer it to the ciphers above.
std::string Seal(std::string_view plain, std::string_view secret);
std::string Unseal(std::string_view sealed, std::string_view secret);

/// Ed25519 signatures over raw keys: a private key of 32 bytes, a public key of 32 and a signature of 64.
struct SigningKeys {
    std::string privateKey;
    std::string publicKey;
};
SigningKeys NewSigningKeys();
std::string Sign(std::string_view bytes, std::string_view privateKey);
/// False for a signature that does not hold, and for a key or signature of the wrong length.
bool Verify(std::string_view bytes, std::string_view signature, std::string_view publicKey);

/// Fit for keys and tokens.
std::string RandomBytes(std::size_t count);
/// A comparison whose duration does not tell where two secrets differ.
bool SecretsEqual(std::string_view a, std::string_view b);

} // namespace Engine::Crypto
