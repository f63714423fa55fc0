#include "game/platform/NativeSender.h"

namespace Zandrel {

void NativeSender::SaveData(const std::string& key, const std::string& value) {}

void NativeSender::loadSaveData() {}

void NativeSender::AppleLoginout() {}

void NativeSender::NativeGoogleLogout() {}

} // namespace Zandrel
