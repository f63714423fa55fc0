#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"

namespace Zandrel::StandIn {

/// What a person sees in place of the phone's own sign-in, share and permission screens. It lies over the whole game.
class HostSheet : public Component {
public:
    /// The answer is true for accept.
    /// The back key answers the sheet on top as a cancel, before the game can hear it.
    static void Ask(const std::string& question, Action<bool> answer);
    /// Closes the sheet with that answer; only its first answer counts.
    void Answer(bool accepted);

private:
    Action<bool> m_answer;
    bool m_answered = false;
    Ref<Label> m_question;
    Ref<Button> m_accept;
    Ref<Button> m_cancel;
    FIELDS(HostSheet, m_question, m_accept, m_cancel)
};

} // namespace Zandrel::StandIn
