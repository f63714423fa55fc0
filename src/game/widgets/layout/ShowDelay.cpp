/*
 * Alternates between hiding the node and a timed return, with `m_bFlag` telling `OnActivated`
 * which showings to act on.
 */
#include "game/widgets/layout/ShowDelay.h"

namespace Zandrel {

namespace Widgets {

REGISTER_COMPONENT(Delay)

void Delay::OnStarted() {
    InvokeDelayFunc1();
}

void Delay::OnActivated() {
    if (std::exchange(m_bFlag, false)) Engine::Delay::After(0, {this, &Delay::InvokeDelayFunc1});
}

void Delay::InvokeDelayFunc1() {
    Engine::Delay::After(delayTime, {this, &Delay::DelayFunc});
    SetActive(false);
}

void Delay::DelayFunc() {
    // Comes before the flag is set: an `OnActivated` run by this call must find it false, or the
    // node would be hidden again.
    SetActive(true);
    m_bFlag = true;
}

} // namespace Widgets

} // namespace Zandrel
