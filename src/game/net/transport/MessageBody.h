#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {
struct ReqHeadDef;
}

/// How a message travels in either direction: JSON, gzip, Base64, AES-128-CBC under the service's key, Base64.
namespace Zandrel::MessageBody {

/// Fills the head from the signed-in user and the device, with the service's clock now.
void FillHead(ReqHeadDef& head, int msgType);

std::string Encode(std::string_view json);
/// The form that carries a request. `times` counts its sends from 1.
std::string RequestForm(std::string_view json, int times, int64_t serverMilliseconds);

/// The two steps of reading a reply; each gives nothing for input that is not what it should be.
std::optional<std::string> Decrypt(std::string_view body);
std::optional<std::string> Decompress(std::string_view decrypted);

} // namespace Zandrel::MessageBody
