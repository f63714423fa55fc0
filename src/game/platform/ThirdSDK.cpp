#include "game/platform/ThirdSDK.h"

namespace Zandrel {

void ThirdSDK::AFSendEvent(const std::string& name, const List<std::string>& values) {}

void ThirdSDK::FBLoginout() {}

} // namespace Zandrel
