#pragma once

#include <string>
#include <string_view>

#include "engine/core/Error.h"

namespace Engine {

/// Bytes that are not what they claim to be: bad Base64, a wrong key, a damaged or oversized archive.
/// The message never quotes them.
class DataError : public Error {
public:
    using Error::Error;
};

/// The standard alphabet, with padding.
namespace Base64 {
std::string Encode(std::string_view bytes);
/// Passes over white space; throws `DataError` for anything else that does not belong.
std::string Decode(std::string_view text);
} // namespace Base64

namespace Hex {
std::string Lower(std::string_view bytes);
std::string Upper(std::string_view bytes);
/// Takes either case; throws `DataError`.
std::string Decode(std::string_view text);
} // namespace Hex

/// The %XX escapes of addresses.
namespace Percent {
/// Escapes all but letters, digits, "-._~" and the characters of `alsoKept`.
std::string Encode(std::string_view text, std::string_view alsoKept = {});
/// A malformed escape stays as written, and so does "+".
std::string Decode(std::string_view text);
} // namespace Percent

} // namespace Engine
