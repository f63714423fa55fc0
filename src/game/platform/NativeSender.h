#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// Calls into the host.
// TODO(platform): idle.
class NativeSender : public SingletonObject<NativeSender> {
public:
    void SaveData(const std::string& key, const std::string& value);
    void loadSaveData();
    void AppleLoginout();
    void NativeGoogleLogout();
};

} // namespace Zandrel
