#include "game/platform/NativeReceiver.h"

namespace Zandrel {

// TODO(platform): idle.
bool NativeReceiver::Receive(const std::string& method, const std::string& text) {
    return false;
}

} // namespace Zandrel
