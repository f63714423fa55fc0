#pragma once

#include "engine/io/KeyValueStore.h"
#include "game/kernel/Prelude.h"

namespace Zandrel::StandIn {

/// The facts of the phone that the host poses as, and its shared storage. Both outlive a wipe of the app's data.
class Phone {
public:
    /// Of this machine, the processors, memory and free space are its own unless set; else fixed figures.
    explicit Phone(bool ofThisMachine);

    /// Throws for a name that is no fact; docs/host.md lists them.
    std::string Fact(std::string_view name) const;
    void SetFact(std::string_view name, std::string value);
    /// As the game's `DataPhone`.
    std::string DeviceInfo() const;

    std::string StorageRoot() const;
    /// The account mirror: a JSON object of texts, in a file that only its owner can read.
    std::string ReadMirror() const;
    void WriteMirror(std::string text) const;
    void SaveToMirror(const std::string& key, const std::string& value) const;

private:
    std::string MirrorPath() const;
    void ApplyHardware() const;

    const bool m_ofThisMachine;
    KeyValueStore m_changedFacts;
};

} // namespace Zandrel::StandIn
