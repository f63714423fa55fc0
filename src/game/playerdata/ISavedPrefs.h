#pragma once

#include "game/kernel/Prelude.h"
#include "game/playerdata/SavedPrefKeys.h"

namespace Zandrel {

/// The way to the persisted settings. With `isUser` the key is that of the player signed in at the time of the call.
///
/// The device's account keys are also written to `LocalStore`, and read from there when the store has lost them.
/// Passwords and open keys are sealed in both.
class ISavedPrefs : public SavedPrefKeys {
public:
    static void SetString(std::string_view key, std::string_view value, bool isUser);
    /// An absent value leaves the setting as it is.
    template <std::same_as<std::string> Text>
    static void SetString(std::string_view key, const std::optional<Text>& value, bool isUser) {
        if (value) SetString(key, *value, isUser);
    }
    /// Empty when nothing is stored.
    static std::string GetString(std::string_view key, bool isUser);
    static void SetInt(std::string_view key, int value, bool isUser);
    /// A stored 2147483647 counts as absent.
    static int GetInt(std::string_view key, int defaultV, bool isUser);
    /// A flag is the integer 1 or 0; only 1 reads as true.
    static void SetBool(std::string_view key, bool isOn, bool isUser);
    static bool GetBool(std::string_view key, bool defaultValue, bool isUser);
    static void RemoveItem(std::string_view key, bool isUser);
};

} // namespace Zandrel
