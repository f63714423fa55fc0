/*
 * Puts a question to the player through the listeners of one shared signal, if it has any, and
 * otherwise through the dialog window.
 */
#include "game/resources/ResourceAlert.h"

#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {

bool ResourceAlert::Show() const {
    if (StandIn().HasListeners()) {
        StandIn()(*this);
        return true;
    }
    return Dialogs::Alert(message, onConfirm, onCancel, !showCancel);
}

Signal<const ResourceAlert&>& ResourceAlert::StandIn() {
    static Signal<const ResourceAlert&> s_standIn;
    return s_standIn;
}

} // namespace Zandrel
