#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// DES-CBC over bytes. A failure is logged and gives nothing.
class UtilCrypto {
public:
    /// The default key, and the vector.
    static std::string secret_key();
    static std::string Keys();

    static std::optional<std::string> EncryptDES(std::string_view bytes);
    /// Takes the first eight characters of the key.
    static std::optional<std::string> EncryptDES(std::string_view bytes, std::string_view key);
    static std::optional<std::string> DecryptDES(std::string_view bytes);
    /// The key must have exactly eight bytes.
    static std::optional<std::string> DecryptDES(std::string_view bytes, std::string_view key);
    static void EncryptFile(const std::string& sourcePath, const std::string& targetPath);
};

} // namespace Zandrel
