#pragma once

#include "engine/io/Crypto.h"
#include "engine/io/Settings.h"

namespace Zandrel {

/// The key that the host hands out with a social identity, and by which the local service knows it is genuine.
inline std::string SocialProof(std::string_view identity) {
    return Engine::Hex::Lower(Engine::Crypto::HmacSha256(Engine::Settings::Text("identityKey"), identity));
}

} // namespace Zandrel
