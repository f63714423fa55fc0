#include "engine/io/Settings.h"

#include <mutex>

#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace Engine::Settings {
namespace {

struct Setting {
    Json value;
    std::string file;
};
using Table = Dict<std::string, Setting>;

constexpr int HighestPort = 65535;

std::mutex s_mutex;
std::optional<Table> s_table;

std::string LocalPath() {
    return Files::Join(Paths::Installation(), "config/settings.json");
}

void Require(bool holds, std::string_view file, std::string_view key, std::string_view otherwise) {
    if (!holds) throw SettingsError(Format("{}: the setting \"{}\" {}", file, key, otherwise));
}

std::string_view KindOf(const Json& value) {
    if (value.IsString()) return "a text";
    if (value.IsNumber()) return "a number";
    if (value.IsBool()) return "true or false";
    return value.IsArray() ? "a list" : "an object";
}

Json::Members ReadMembers(const std::string& path) {
    try {
        return Json::Parse(Files::Read(path)).AsObject();
    } catch (const Error& error) {
        throw SettingsError(Format("{}: no settings can be read from it. {}", path, error.what()));
    }
}

void Overlay(Table& table, const std::string& path) {
    for (const auto& [key, value] : ReadMembers(path)) {
        Require(!value.IsNull(), path, key, "is missing its value");
        if (const Setting* local = table.Find(key))
            Require(KindOf(value) == KindOf(local->value), path, key, Concat("must be ", KindOf(local->value)));
        table.Set(key, {value, path});
    }
}

const Setting& Present(const Table& table, std::string_view key) {
    const Setting* setting = table.Find(key);
    if (!setting) Require(false, LocalPath(), key, "is missing");
    return *setting;
}

const std::string& TextIn(const Table& table, std::string_view key) {
    const auto& [value, file] = Present(table, key);
    Require(value.IsString(), file, key, "must be a text");
    return value.AsString();
}

int IntIn(const Table& table, std::string_view key) {
    const auto& [value, file] = Present(table, key);
    Require(value.Type() == Json::EType::Integer && std::in_range<int>(value.AsInt64()), file, key,
            "must be a whole number");
    return value.AsInt();
}

void CheckCipher(const Table& table, const std::string& name) {
    const std::size_t length = name.starts_with("des") ? 8 : 16;
    for (const std::string& key : {name + "Key", name + "Iv"}) {
        const std::string& text = TextIn(table, key);
        Require(text.size() == length, table[key].file, key, Format("must be {} bytes long", length));
    }
}

void Check(const Table& table, const std::string& key) {
    const std::string& file = table[key].file;
    if (key.ends_with("Url")) {
        const std::string& url = TextIn(table, key);
        Require(url.empty() || url.starts_with("https://") || url.starts_with("http://"), file, key,
                "must begin with https:// or http://");
    } else if (key.ends_with("Port")) {
        Require(IntIn(table, key) >= 0 && IntIn(table, key) <= HighestPort, file, key, "must be a port number");
    } else if (key.ends_with("File")) {
        const std::string& path = TextIn(table, key);
        Require(path.empty() || Files::Exists(path), file, key, "names a file that is not there");
    } else if (key.ends_with("Iv")) {
        CheckCipher(table, key.substr(0, key.size() - 2));
    }
}

Table ReadTable(const std::string& overlayPath) {
    Table table;
    Overlay(table, LocalPath());
    const Table local = table;
    if (!overlayPath.empty()) Overlay(table, overlayPath);
    for (const auto& [key, setting] : table) {
        const bool wasEmptied = setting.value == Json("") && local.Contains(key) && local[key].value != Json("");
        Require(!(wasEmptied && key.ends_with("Url")), setting.file, key, "is missing its value");
        Check(table, key);
    }
    return table;
}

/// The caller holds the mutex.
Table& Current() {
    if (!s_table) s_table = ReadTable({});
    return *s_table;
}

} // namespace

void Load(const std::string& overlayPath) {
    Table table = ReadTable(overlayPath);
    const std::lock_guard lock(s_mutex);
    s_table = std::move(table);
}

bool Has(std::string_view key) {
    const std::lock_guard lock(s_mutex);
    return Current().Contains(key);
}

std::string Text(std::string_view key) {
    const std::lock_guard lock(s_mutex);
    return TextIn(Current(), key);
}

int Int(std::string_view key) {
    const std::lock_guard lock(s_mutex);
    return IntIn(Current(), key);
}

bool Bool(std::string_view key) {
    const std::lock_guard lock(s_mutex);
    const auto& [value, file] = Present(Current(), key);
    Require(value.IsBool(), file, key, "must be true or false");
    return value.AsBool();
}

Json Value(std::string_view key) {
    const std::lock_guard lock(s_mutex);
    return Present(Current(), key).value;
}

void Set(std::string_view key, Json value) {
    const std::lock_guard lock(s_mutex);
    Current().Set(key, {std::move(value), "(set by the program)"});
}

void Forget() {
    const std::lock_guard lock(s_mutex);
    s_table.reset();
}

} // namespace Engine::Settings
