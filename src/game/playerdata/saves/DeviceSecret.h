#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Seals credentials under a random key of this device. The key lies outside the app's data and apart from the account
/// mirror: it outlives a wipe, and neither the settings nor the mirror alone gives a password away.
class DeviceSecret {
public:
    /// Printable text. The empty text stays empty.
    static std::string Seal(std::string_view plain);
    /// A text that was never sealed passes through; one that this device's key does not open gives nothing.
    static std::optional<std::string> Unseal(std::string_view stored);

    static std::string KeyPath();
};

} // namespace Zandrel
