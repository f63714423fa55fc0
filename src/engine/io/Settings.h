#pragma once

#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace Engine {

/// Its message names the file and the key.
class SettingsError : public Error {
public:
    using Error::Error;
};

/// Deployment settings: addresses, cipher keys and ids. config/settings.json lists every key with its local value,
/// and the file given with `--settings` overlays it. Usable from any thread; failures throw `SettingsError`.
namespace Settings {

/// Reads and checks both files; without it, the first use reads the local values alone. An overlaid value keeps the
/// type of the local one. A key's ending says what else must hold: "Url" is an HTTP(S) address, "Port" a port number,
/// "File" empty or an existing file, and "Iv" has 16 bytes (8 for DES), as has the "Key" of the same name.
void Load(const std::string& overlayPath = {});

bool Has(std::string_view key);
std::string Text(std::string_view key);
int Int(std::string_view key);
bool Bool(std::string_view key);
Json Value(std::string_view key);

/// Overrides one value, unchecked, until the next `Load` or `Forget`.
void Set(std::string_view key, Json value);
/// Back to the state before any use.
void Forget();

} // namespace Settings
} // namespace Engine
