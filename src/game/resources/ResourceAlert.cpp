#include "game/resources/ResourceAlert.h"

namespace Zandrel {

bool ResourceAlert::Show() const {
    if (StandIn().HasListeners()) {
        StandIn()(*this);
        return true;
    }
    // TODO(ui): with UI::Get() and its UIAlertWindow, call ShowWindow with the title ^text_tips_title, message,
    // onConfirm, onCancel, no closing by a tap outside, the cancel button as showCancel says; and return true.
    return false;
}

Signal<const ResourceAlert&>& ResourceAlert::StandIn() {
    static Signal<const ResourceAlert&> s_standIn;
    return s_standIn;
}

} // namespace Zandrel
