#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The account mirror: a copy of the sign-in keys that the host keeps outside the app's data, so that an account is
/// found again after a reinstall. Only `ISavedPrefs` reads and writes it. No value is ever logged.
class LocalStore {
public:
    /// Only the log shows the path. An empty one is ignored.
    static void setSdRootPath(const std::string& path);
    static void saveData(const std::string& key, const std::string& value);
    static void saveData(const std::string& key, int value);
    static std::optional<std::string> loadData(const std::string& key);
    /// Asks the host for the whole mirror. Call it once the bridge is up, before any account key is read.
    static void loadAllData();
    /// Takes the host's answer, a JSON object of texts. Anything else leaves the map as it is.
    static void LoadSaveData(const std::string& str);

    static std::string sdRootPath;
    static constexpr auto subPath = "/w58_save";
    static constexpr auto fileName = "/data.txt";

private:
    static Dict<std::string, std::string> dict;
    static const bool s_forgetsOnReset;
};

} // namespace Zandrel
