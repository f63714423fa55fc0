#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// One face for sign-in, sharing and attribution.
// TODO(platform): idle.
class ThirdSDK : public SingletonObject<ThirdSDK> {
public:
    void AFSendEvent(const std::string& name, const List<std::string>& values = {});
    void FBLoginout();
};

} // namespace Zandrel
