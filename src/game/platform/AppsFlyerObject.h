#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// The attribution package: it hands named events to the host for delivery. Features use `ThirdSDK::AFSendEvent`.
class AppsFlyerObject : public PersistentSingleton<AppsFlyerObject> {
public:
    /// Throws when the host refuses.
    void SendEvent(const std::string& name, const Dict<std::string, std::string>& values);
};

} // namespace Zandrel
