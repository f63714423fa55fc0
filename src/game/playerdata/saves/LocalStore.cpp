/*
 * Keeps the account mirror in a map and passes each change on to the native host. Loading takes
 * two steps: `loadAllData` empties the map and asks the host, and `LoadSaveData` fills it when the
 * answer arrives. Until then `loadData` finds just what has been saved in between.
 */
#include "game/playerdata/saves/LocalStore.h"

#include "game/platform/NativeSender.h"

namespace Zandrel {
namespace {

constexpr auto DefaultRoot = "/sdcard";

/// Says what is wrong with a mirror without quoting it; empty when nothing is.
std::string_view FaultOf(const std::optional<Json>& mirror) {
    if (!mirror) return "not JSON";
    if (!mirror->IsObject()) return "not an object";
    for (const auto& [key, value] : mirror->AsObject())
        if (!value.IsString()) return "a member is not a text";
    return {};
}

} // namespace

std::string LocalStore::sdRootPath = DefaultRoot;
Dict<std::string, std::string> LocalStore::dict;
// Joins the reset phase, so a restart within the same process begins with the default path and no
// keys.
const bool LocalStore::s_forgetsOnReset = Loop::Join(EPhase::Reset, [] {
    sdRootPath = DefaultRoot;
    dict.clear();
});

void LocalStore::setSdRootPath(const std::string& path) {
    Log::Info("设置sd卡根路径:{}", path);
    if (!path.empty()) sdRootPath = path;
}

void LocalStore::saveData(const std::string& key, const std::string& value) {
    Log::Warning("本地保存key:{}", key);
    // The map is set first, so the value can be read back even when there is no sender.
    dict.Set(key, value);
    if (const auto sender = NativeSender::Get()) sender->SaveData(key, value);
}

void LocalStore::saveData(const std::string& key, int value) {
    saveData(key, Concat(value));
}

std::optional<std::string> LocalStore::loadData(const std::string& key) {
    Log::Warning("本地读取key:{}", key);
    const std::string* value = dict.Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

void LocalStore::loadAllData() {
    Log::Warning("本地读取sd文件{}", fileName);
    dict.clear();
    if (const auto sender = NativeSender::Get()) sender->loadSaveData();
}

void LocalStore::LoadSaveData(const std::string& str) {
    if (str.empty()) return;
    const auto mirror = Json::TryParse(str);
    if (const auto fault = FaultOf(mirror); !fault.empty()) {
        Log::Warning("读取{}{}{}失败:{}", sdRootPath, subPath, fileName, fault);
        return;
    }
    // Reached only after every member has proved to be a text, so the map is replaced whole or not
    // at all.
    dict.clear();
    for (const auto& [key, value] : mirror->AsObject()) dict.Set(key, value.AsString());
}

} // namespace Zandrel
