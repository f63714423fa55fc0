#include "game/playerdata/saves/DeviceSecret.h"

#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace Zandrel {
namespace {

constexpr std::string_view SealedMark = "sealed:";
constexpr std::size_t KeySize = 32;

std::string KeyOrNewKey() {
    const std::string path = DeviceSecret::KeyPath();
    // A key that is there but cannot be read throws: a new one would lock out all that the old one sealed.
    if (Files::Size(path) > 0) return Files::Read(path);
    std::string key = Crypto::RandomBytes(KeySize);
    Files::WriteLater(path, key, {.ownerOnly = true});
    Files::Flush(path);
    return key;
}

} // namespace

std::string DeviceSecret::Seal(std::string_view plain) {
    return plain.empty() ? "" : Concat(SealedMark, Base64::Encode(Crypto::Seal(plain, KeyOrNewKey())));
}

std::optional<std::string> DeviceSecret::Unseal(std::string_view stored) {
    if (!stored.starts_with(SealedMark)) return std::string(stored);
    const auto key = Files::TryRead(KeyPath());
    if (!key) return std::nullopt;
    try {
        return Crypto::Unseal(Base64::Decode(stored.substr(SealedMark.size())), *key);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

std::string DeviceSecret::KeyPath() {
    return Files::Join(Paths::Kept(), "keystore/device.key");
}

} // namespace Zandrel
