/*
 * Turns each request into a call of its own signal, a local static made on first use, so listeners
 * may connect during static initialisation.
 */
#include "engine/scene/Shell.h"

namespace Engine::Shell {

void OpenAddress(const std::string& address) {
    OnOpenAddress()(address);
}

Signal<const std::string&>& OnOpenAddress() {
    static Signal<const std::string&> signal;
    return signal;
}

void SetOrientation(EScreenOrientation orientation) {
    OnSetOrientation()(orientation);
}

Signal<EScreenOrientation>& OnSetOrientation() {
    static Signal<EScreenOrientation> signal;
    return signal;
}

} // namespace Engine::Shell
