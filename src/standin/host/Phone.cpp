#include "standin/host/Phone.h"

#include "engine/gfx/Screen.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/kernel/device/Hardware.h"

namespace Zandrel::StandIn {

namespace {

constexpr int IdBytes = 8;

const Dict<std::string, std::string> s_deviceFacts{
    {"systemVersion", "Android OS 10"},
    {"model", "Reader One"},
    {"brand", "Zandrel"},
    {"versionName", "3.1.2"},
    {"versionCode", "312"},
    {"uuid", ""},
    {"isp", "Loopback"},
    {"netType", "WIFI"},
    {"countryCode", "US"},
    {"languageCode", "en"},
    {"pixelRatio", "1"},
    {"appleLogin", "0"},
    {"platform", "ANDROID"},
    {"screenScale", "1"},
    {"keySign", ""},
    {"gaid", ""},
    {"cdnIP", ""},
    {"idfv", ""},
};

/// An empty figure stands for this machine's.
const Dict<std::string, std::string> s_otherFacts{
    {"processors", ""},   {"memory", ""},         {"videoMemory", ""}, {"freeSpace", ""}, {"notchTop", "0"},
    {"notchBottom", "0"}, {"notifications", "0"}, {"pushToken", ""},   {"googleId", ""},  {"facebookId", ""},
    {"appleId", ""},      {"packages", ""},       {"adPrivacy", "0"},
};

/// An unattended phone's figures for these, the same on any machine, so that a run does not hang on the one it runs on:
/// enough to be rated fast and never to run short of room.
const Dict<std::string, std::string> s_fixedMachine{
    {"processors", "8"}, {"memory", "16000"}, {"videoMemory", "8000"}, {"freeSpace", "64000"}};

/// These are made once for each phone.
const List<std::string> s_identifiers{"uuid", "gaid", "pushToken", "googleId", "facebookId", "appleId"};

const std::string& DefaultOf(std::string_view name) {
    if (s_deviceFacts.Contains(name)) return s_deviceFacts[name];
    if (s_otherFacts.Contains(name)) return s_otherFacts[name];
    throw Error(Format("the phone has no fact \"{}\"", name));
}

} // namespace

Phone::Phone(bool ofThisMachine)
    : m_ofThisMachine(ofThisMachine), m_changedFacts(Files::Join(Paths::Kept(), "phone.store")) {
    for (const std::string& name : s_identifiers)
        if (!m_changedFacts.Has(name)) m_changedFacts.SetString(name, Hex::Lower(Crypto::RandomBytes(IdBytes)));
    m_changedFacts.Commit();
    ApplyHardware();
}

std::string Phone::Fact(std::string_view name) const {
    if (!m_ofThisMachine && s_fixedMachine.Contains(name)) return m_changedFacts.GetString(name, s_fixedMachine[name]);
    return m_changedFacts.GetString(name, DefaultOf(name));
}

void Phone::SetFact(std::string_view name, std::string value) {
    if (Fact(name) == value) return;
    m_changedFacts.SetString(name, std::move(value));
    m_changedFacts.Flush();
    ApplyHardware();
}

void Phone::ApplyHardware() const {
    Hardware& hardware = Hardware::Current();
    hardware.processorCount = Numbers::ParseInt(Fact("processors")).value_or(hardware.processorCount);
    hardware.memory = Numbers::ParseInt(Fact("memory")).value_or(hardware.memory);
    hardware.videoMemory = Numbers::ParseInt(Fact("videoMemory")).value_or(hardware.videoMemory);
}

std::string Phone::DeviceInfo() const {
    Json info = Json::Object(
        {{"screenWidth", Numbers::Round(Screen::Size().x)}, {"screenHeight", Numbers::Round(Screen::Size().y)}});
    const List<std::string> numbers{"versionCode", "pixelRatio", "appleLogin", "screenScale"};
    for (const std::string& name : s_deviceFacts.Keys())
        info.Set(name, numbers.Contains(name) ? Json(Numbers::ParseInt(Fact(name)).value_or(0)) : Json(Fact(name)));
    return info.Dump();
}

std::string Phone::StorageRoot() const {
    return Paths::Kept();
}

std::string Phone::MirrorPath() const {
    return Files::Join(StorageRoot(), "w58_save/data.txt");
}

std::string Phone::ReadMirror() const {
    return Files::TryRead(MirrorPath()).value_or("{}");
}

void Phone::WriteMirror(std::string text) const {
    Files::WriteLater(MirrorPath(), std::move(text), {.ownerOnly = true});
}

void Phone::SaveToMirror(const std::string& key, const std::string& value) const {
    Json mirror = Json::TryParse(ReadMirror()).value_or(Json());
    if (!mirror.IsObject()) mirror = Json::Object();
    if (const Json* old = mirror.Find(key); old && *old == Json(value)) return;
    mirror.Set(key, value);
    WriteMirror(mirror.Dump());
}

} // namespace Zandrel::StandIn
