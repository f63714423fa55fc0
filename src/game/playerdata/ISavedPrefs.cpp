#include "game/playerdata/ISavedPrefs.h"

#include "engine/io/KeyValueStore.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {
namespace {

std::string FormKey(std::string_view key, bool isUser) {
    return isUser ? Concat(key, DataCenter::Get()->m_dataCenterUser->m_iUserID) : std::string(key);
}

} // namespace

void ISavedPrefs::SetString(std::string_view key, std::string_view value, bool isUser) {
    KeyValueStore::Main().SetString(FormKey(key, isUser), std::string(value));
}

std::string ISavedPrefs::GetString(std::string_view key, bool isUser) {
    return KeyValueStore::Main().GetString(FormKey(key, isUser));
}

void ISavedPrefs::SetInt(std::string_view key, int value, bool isUser) {
    KeyValueStore::Main().SetInt(FormKey(key, isUser), value);
}

int ISavedPrefs::GetInt(std::string_view key, int defaultV, bool isUser) {
    return KeyValueStore::Main().GetInt(FormKey(key, isUser), defaultV);
}

void ISavedPrefs::SetBool(std::string_view key, bool isOn, bool isUser) {
    SetInt(key, isOn ? 1 : 0, isUser);
}

bool ISavedPrefs::GetBool(std::string_view key, bool defaultValue, bool isUser) {
    return GetInt(key, defaultValue ? 1 : 0, isUser) == 1;
}

void ISavedPrefs::RemoveItem(std::string_view key, bool isUser) {
    KeyValueStore::Main().Delete(FormKey(key, isUser));
}

} // namespace Zandrel
