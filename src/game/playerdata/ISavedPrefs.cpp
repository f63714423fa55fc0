/*
 * Reads and writes settings in the main KeyValueStore and keeps a second copy of chosen device
 * keys in LocalStore. Each access first forms the key, and the text and integer methods then look
 * it up in the lists below to decide on sealing and mirroring. Credentials are sealed before
 * either store gets them and opened after either one is read. Flags go through the integer
 * methods.
 */
#include "game/playerdata/ISavedPrefs.h"

#include "engine/io/KeyValueStore.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/saves/DeviceSecret.h"
#include "game/playerdata/saves/LocalStore.h"

namespace Zandrel {
namespace {

using Keys = SavedPrefKeys;

// Handed to the store as its default, so that a missing key can be told from a stored number
// before the mirror is asked.
constexpr int AbsentInt = std::numeric_limits<int>::max();

constexpr std::array MirroredTexts{Keys::GuestUserName, Keys::GuestUserPwd,      Keys::FBAccountName,
                                   Keys::FBAccountPwd,  Keys::GoogleAccountName, Keys::GoogleAccountPwd,
                                   Keys::PhoneImei};
constexpr std::array MirroredInts{Keys::LoginType, Keys::GoogleGradeTime};
constexpr std::array Credentials{Keys::GuestUserPwd, Keys::FBAccountPwd, Keys::GoogleAccountPwd, Keys::AppleAccountPwd,
                                 Keys::AppleCode};

// The entries are const char*, but key is a std::string, so == compares the texts and not the
// pointers.
bool IsAmong(const std::string& key, const auto& keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string FormKey(std::string_view key, bool isUser) {
    return isUser ? Concat(key, UserData().m_iUserID) : std::string(key);
}

/// What a stored text stands for; empty for a credential that cannot be opened.
std::string Opened(const std::string& key, std::string stored) {
    if (!IsAmong(key, Credentials)) return stored;
    const auto plain = DeviceSecret::Unseal(stored);
    if (!plain) Log::Warning("The setting {} cannot be opened with this device's key", key);
    return plain.value_or("");
}

} // namespace

void ISavedPrefs::SetString(std::string_view key, std::string_view value, bool isUser) {
    const std::string formed = FormKey(key, isUser);
    const std::string stored = IsAmong(formed, Credentials) ? DeviceSecret::Seal(value) : std::string(value);
    KeyValueStore::Main().SetString(formed, stored);
    // The mirror gets the sealed form, since GetString passes what it loads from either store
    // through Opened.
    if (IsAmong(formed, MirroredTexts)) LocalStore::saveData(formed, stored);
}

std::string ISavedPrefs::GetString(std::string_view key, bool isUser) {
    const std::string formed = FormKey(key, isUser);
    std::string value = Opened(formed, KeyValueStore::Main().GetString(formed));
    // Empty covers both a missing text and a credential that does not open, so the mirror is tried
    // in either case.
    if (!value.empty() || !IsAmong(formed, MirroredTexts)) return value;
    return Opened(formed, LocalStore::loadData(formed).value_or(""));
}

void ISavedPrefs::SetInt(std::string_view key, int value, bool isUser) {
    const std::string formed = FormKey(key, isUser);
    KeyValueStore::Main().SetInt(formed, value);
    if (IsAmong(formed, MirroredInts)) LocalStore::saveData(formed, value);
}

int ISavedPrefs::GetInt(std::string_view key, int defaultV, bool isUser) {
    const std::string formed = FormKey(key, isUser);
    const int value = KeyValueStore::Main().GetInt(formed, AbsentInt);
    if (value != AbsentInt) return value;
    const auto mirrored = IsAmong(formed, MirroredInts) ? LocalStore::loadData(formed) : std::nullopt;
    // The default is for a key that neither store has. A mirrored text that is no number gives 0
    // instead.
    return mirrored ? Numbers::ParseInt(*mirrored).value_or(0) : defaultV;
}

void ISavedPrefs::SetBool(std::string_view key, bool isOn, bool isUser) {
    SetInt(key, isOn ? 1 : 0, isUser);
}

bool ISavedPrefs::GetBool(std::string_view key, bool defaultValue, bool isUser) {
    return GetInt(key, defaultValue ? 1 : 0, isUser) == 1;
}

void ISavedPrefs::RemoveItem(std::string_view key, bool isUser) {
    const std::string formed = FormKey(key, isUser);
    KeyValueStore::Main().Delete(formed);
    // The mirror cannot delete, so it is blanked. It keeps the login type.
    if (IsAmong(formed, MirroredTexts) || formed == GoogleGradeTime) LocalStore::saveData(formed, "");
}

} // namespace Zandrel
