#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The way to the persisted settings, and the names of their keys. With `isUser` the key is the signed-in player's own.
// TODO(playerdata): the other keys, and the account mirror.
class ISavedPrefs {
public:
    static void SetString(std::string_view key, std::string_view value, bool isUser);
    /// Empty when nothing is stored.
    static std::string GetString(std::string_view key, bool isUser);
    static void SetInt(std::string_view key, int value, bool isUser);
    static int GetInt(std::string_view key, int defaultV, bool isUser);
    /// A flag is the integer 1 or 0; only 1 reads as true.
    static void SetBool(std::string_view key, bool isOn, bool isUser);
    static bool GetBool(std::string_view key, bool defaultValue, bool isUser);
    static void RemoveItem(std::string_view key, bool isUser);

    static constexpr auto MusicSwitch = "musicSwitch";
    static constexpr auto SoundSwitch = "soundSwitch";
    static constexpr auto SystemVersion = "system_version";
    static constexpr auto FileSystemKey = "FileSystem_";
    static constexpr auto perfLevel = "perfLevel";
    static constexpr auto reslobbyFirstDownload = "reslobbyFirstDownload";

    static constexpr auto GameLanguage = "game_lang";
    static constexpr auto NoticeKey = "noticeKey";
    static constexpr auto LoginLoadingKey = "LoginLoadingKey";
    static constexpr auto ActBannerKey = "ActBannerKey";
    static constexpr auto LobbyBannerKey = "lobby_banner_key_";
    static constexpr auto CustomActivityKey = "customActivityKey";
    static constexpr auto SlapFaceKey = "slapFaceKey";
    static constexpr auto OpenBookUpdateTime = "openBookUpdateTime";
};

} // namespace Zandrel
