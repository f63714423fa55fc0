#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"

namespace Zandrel::StandIn {

/// What a person sees in place of the phone's own sign-in, share and permission screens. It lies over the whole game.
class HostSheet : public Component {
public:
    /// The answer is true for accept.
    static void Ask(const std::string& question, Action<bool> answer);

private:
    Ref<Label> m_question;
    Ref<Button> m_accept;
    Ref<Button> m_cancel;
    FIELDS(HostSheet, m_question, m_accept, m_cancel)
};

} // namespace Zandrel::StandIn
