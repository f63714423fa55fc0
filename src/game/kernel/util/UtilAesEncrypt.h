#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// AES-CBC between text and Base64; without a key, under the service's. Nothing throws: a failure is logged and gives
/// an empty text, as an empty input does.
class UtilAesEncrypt {
public:
    static std::string AesEncrypt(std::string_view text);
    static std::string AesEncrypt(std::string_view text, std::string_view key, std::string_view iv);
    static std::string AesDecrypt(std::string_view text);
    static std::string AesDecrypt(std::string_view text, std::string_view key, std::string_view iv);
    /// Raw bytes, without Base64.
    static std::optional<std::string> AdsDecryptToBytes(std::string_view bytes, std::string_view key,
                                                        std::string_view iv);
    /// A text that does not decrypt passes through unchanged.
    static std::string AesDecrypt2(std::string_view text);
};

} // namespace Zandrel
